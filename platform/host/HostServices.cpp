/*
 * Brings the shared services up in the order they depend on each other and takes them down again.
 * A caller must go on only when Start answers true; Stop then ends the pause notices and the
 * scenes before it closes the store they may write to.
 */
#include <cstdio>
#include <exception>
#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/device/Clock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/host/Host.h"
#include "platform/host/Screen.h"
#include "platform/input/ApplicationEvents.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// Held outside Start so that Stop can end the connection.
Subscription pauseNotices;

}  // namespace

bool HostServices::Start(const HostOptions& options) {
    // The override comes before the store opens, since the store's path is resolved through
    // DataFolder.
    if (!options.dataFolder.empty())
        DataFolder::SetOverride(options.dataFolder);
    if (!options.locale.empty() && !DeviceLocale::SetLocale(options.locale))
        Log::Warning("not a locale: " + options.locale);
    Random::InitState(options.seed);
    // Two failures part here: a store held by another copy ends the start, before sound or pause
    // notices are set up, while any other failure is logged and the game goes on.
    if (!Preferences::Open(DataFolder::File("preferences.db").string())) {
        if (Preferences::HeldByAnotherCopy()) {
            std::fprintf(stderr, "tallyplunk: another copy of the game is already running on %s\n",
                         DataFolder::Path().string().c_str());
            return false;
        }
        Log::Error("the saved data cannot be opened; progress made now will not be kept");
    }
    AudioManager::Options audio;
    audio.resourceRoot = Resources::Root();
    audio.openDevice = options.sound;
    try {
        AudioManager::Init(audio);
    } catch (const std::exception& error) {
        // Sound is optional: without its table the game runs silently.
        Log::Error(std::string("the sound table cannot be read; the game runs without sound: ") +
                   error.what());
    }
    // The application's pause and resume notices reach every active component; a pause is a
    // calm moment for the store to bring what it saved to the disk.
    pauseNotices = ApplicationEvents::OnPause().Connect(Delegate<void(bool)>::From(+[](bool paused) {
        SceneManager::NotifyApplicationPause(paused);
        if (paused)
            Preferences::RequestCheckpoint();
    }));
    return true;
}

void HostServices::Stop() {
    pauseNotices.Disconnect();
    // Whatever the scenes save while they are reset still reaches the commit below, which in turn
    // must precede Close.
    SceneManager::ResetActive();
    Preferences::CommitFrame();
    Preferences::Close();
    World::Reset();
    Screen::Reset();
}

void HostServices::DrawScenes(RenderDevice& device, bool force) {
    SceneRenderer::DrawFrame(device, force);
}

void HostServices::BuildScenes(int width, int height) {
    SceneRenderer::BuildFrame(width, height);
}

}  // namespace Engine
