#include "platform/scene/FrameLoop.h"

#include <array>
#include <deque>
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
    bool removed = false;
};

// Hooks live in deques, whose elements stay in place when hooks are added at the end; a hook
// removed while hooks run is only marked, and erased once no phase is running. So a phase runs
// its hooks where they stand instead of copying the list every frame.
struct Hooks {
    std::array<std::deque<Hook>, static_cast<std::size_t>(FrameLoop::Phase::Count)> phases;
    int next = 1;
    int running = 0;
    bool anyRemoved = false;
};

Hooks& AllHooks() {
    static Hooks hooks;
    return hooks;
}

void RunHooks(FrameLoop::Phase phase) {
    // A hook may add or remove hooks; run the ones that were there when the phase began and
    // are still there.
    Hooks& hooks = AllHooks();
    std::deque<Hook>& list = hooks.phases[static_cast<std::size_t>(phase)];
    const std::size_t count = list.size();
    ++hooks.running;
    for (std::size_t i = 0; i < count; ++i)
        if (!list[i].removed)
            FrameLoop::Guard("frame hook", list[i].run);
    if (--hooks.running == 0 && hooks.anyRemoved) {
        hooks.anyRemoved = false;
        for (auto& each : hooks.phases)
            std::erase_if(each, [](const Hook& hook) { return hook.removed; });
    }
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
    Hooks& hooks = AllHooks();
    for (auto& phase : hooks.phases) {
        if (hooks.running == 0) {
            std::erase_if(phase, [id](const Hook& hook) { return hook.id == id; });
            continue;
        }
        for (Hook& hook : phase) {
            if (hook.id == id) {
                hook.removed = true;
                hooks.anyRemoved = true;
            }
        }
    }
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
    Guard("scene load", [&loading] { loading = SceneRuntime::ApplyPendingLoad(); });
    if (loading)
        RunHooks(Phase::AfterSceneLoad);
}

}  // namespace Engine
