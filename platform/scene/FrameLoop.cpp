#include "platform/scene/FrameLoop.h"

#include <array>
#include <exception>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Time.h"
#include "platform/tween/TweenManager.h"

namespace Engine {
namespace {

struct Hook {
    int id;
    std::function<void()> run;
};

struct Hooks {
    std::array<std::vector<Hook>, static_cast<std::size_t>(FrameLoop::Phase::Count)> phases;
    int next = 1;
};

Hooks& AllHooks() {
    static Hooks hooks;
    return hooks;
}

void RunHooks(FrameLoop::Phase phase) {
    // A hook may add or remove hooks; run the ones that were there when the phase began.
    auto hooks = AllHooks().phases[static_cast<std::size_t>(phase)];
    for (auto& hook : hooks)
        FrameLoop::Guard("frame hook", hook.run);
}

}  // namespace

void FrameLoop::Guard(const char* where, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Exception(error.what(), where);
    } catch (...) {
        Log::Exception("unknown exception", where);
    }
}

int FrameLoop::AddPhaseHook(Phase phase, std::function<void()> hook) {
    auto& hooks = AllHooks();
    int id = hooks.next++;
    hooks.phases[static_cast<std::size_t>(phase)].push_back(Hook{id, std::move(hook)});
    return id;
}

void FrameLoop::RemovePhaseHook(int id) {
    for (auto& phase : AllHooks().phases)
        std::erase_if(phase, [id](const Hook& hook) { return hook.id == id; });
}

void FrameLoop::RunFrame(float realDelta) {
    Time::BeginFrame(realDelta);
    Guard("input", [] { Input::BeginFrame(); });
    RunHooks(Phase::Input);
    SceneRuntime::RunFixedUpdates();
    SceneRuntime::RunStarts();
    SceneRuntime::RunUpdates();
    Guard("tweens", [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Routines);
    SceneRuntime::RunLateUpdates();
    RunHooks(Phase::Draw);
    RunHooks(Phase::EndOfFrame);
    Guard("sound", [] { AudioManager::Update(); });
    Guard("saving", [] { Preferences::CommitFrame(); });
    SceneRuntime::FlushDestroyed();
    bool loading = false;
    Guard("scene load", [&loading] {
        loading = true;
        SceneRuntime::ApplyPendingLoad();
    });
    if (loading)
        RunHooks(Phase::AfterSceneLoad);
}

}  // namespace Engine
