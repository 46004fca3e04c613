/*
 * Keeps tween records in a pool of slots and steps or controls them through one list of slot
 * indices in creation order. A creation call takes a slot through `Acquire`, fills in the record
 * and returns a handle of slot and generation, which `Find` later checks. A killed record keeps
 * its slot until `Compact` runs at the start or end of `Update`, so callbacks can kill tweens
 * while a loop is walking the list. A busy counter makes an `Update` called from inside such a
 * loop return at once. A world reset empties the pool, but the generation counter runs on.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "platform/device/Log.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenCore.h"

namespace Engine {
namespace TweenDetail {
namespace {

void DropEverything();

// Kept apart from `Reg` so that `At` and `Find` can look up records without registering the reset
// hook.
Registry& Storage() {
    static Registry registry;
    return registry;
}

// Gives a dead record's slot back. Its members go with it: they are owned by it alone.
void Recycle(TweenCore& rec) {
    // Members must be recycled before `Clear`, which empties `entries`. The recursion also covers
    // sequences nested in sequences.
    for (const Entry& entry : rec.entries)
        if (entry.record != none)
            Recycle(At(entry.record));
    rec.Clear();
    rec.pooled = true;
    Reg().freeSlots.push_back(rec.index);
}

// The safe point: dead records leave the active list and return to the pool, and members
// that joined a sequence leave it too. Only `Update` calls it, outside every iteration.
void Compact() {
    auto& reg = Reg();
    // `remove_if` keeps the order of the survivors, so the list stays in creation order.
    auto kept = std::remove_if(reg.active.begin(), reg.active.end(), [](std::uint32_t index) {
        TweenCore& rec = At(index);
        // The `pooled` test stops a slot from being freed twice. If a dead sequence is recycled
        // while its member still sits later in this list, the member has already been cleared: its
        // `parent` is none and `killed` is true, so without this test it would be recycled again
        // and two new tweens could share one slot.
        if (rec.pooled || rec.parent != none)
            return true;
        if (!rec.killed)
            return false;
        Recycle(rec);
        return true;
    });
    reg.active.erase(kept, reg.active.end());
}

// Runs no callbacks and leaves `nextGeneration` alone. With `hooked` false, the next call of `Reg`
// registers the hook again.
void DropEverything() {
    auto& reg = Reg();
    reg.records.clear();
    reg.freeSlots.clear();
    reg.active.clear();
    reg.busy = 0;
    reg.hooked = false;
}

// Applies `action` to the live top-level records that pass `filter` and returns how many there
// were, whether or not the action changed anything in them. The raised `busy` keeps a nested
// `Update` from compacting the list, which would shift the indices under this loop.
template <class Filter, class Action>
int ForEachTopLevel(Filter filter, Action action) {
    auto& reg = Reg();
    ++reg.busy;
    int touched = 0;
    // The count is fixed up front, so tweens that callbacks append are left out. The loop goes by
    // index because appending may reallocate `active`; the records themselves are held by pointer
    // and do not move.
    const std::size_t count = reg.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& rec = At(reg.active[i]);
        if (rec.killed || rec.parent != none || !filter(rec))
            continue;
        action(rec);
        ++touched;
    }
    --reg.busy;
    return touched;
}

// A null target matches the records that have no target set.
auto ByTarget(const void* target) {
    return [target](const TweenCore& rec) { return rec.target == target; };
}
// An id of 0 matches the records that were given no id.
auto ById(std::int64_t id) {
    return [id](const TweenCore& rec) { return rec.id == id; };
}
bool Any(const TweenCore&) {
    return true;
}
auto Killer(bool complete) {
    return [complete](TweenCore& rec) { KillCore(rec, complete); };
}

template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T value, float duration,
                bool from) {
    glm::vec4 current{0.0f};
    if (from) {
        // Read and write before taking a record, so that a failing accessor leaves nothing behind.
        current = Pack<T>(getter());
        // The getter must run before this write, or `current` would hold the start value instead
        // of the end.
        setter(value);
    }
    TweenCore& rec = Acquire(Kind::Value);
    rec.access = Access<T>{std::move(getter), std::move(setter)};
    // A negative duration becomes 0.
    rec.duration = std::max(0.0f, duration);
    rec.raw = Pack<T>(value);
    rec.isFrom = from;
    // With a current value of 5 and a `From` value of 0, `start` is 0 and `end` is 5, and 0 has
    // already been written. A `To` tween keeps only `raw` here, since its start value is read
    // later.
    if (from) {
        rec.start = rec.raw;
        rec.end = current;
    }
    return HandleAccess::Handle(rec);
}

template <class T>
Tween MakeShake(std::function<T()> getter, std::function<void(T)> setter, float duration, glm::vec3 strength,
                int vibrato, float randomness, bool fadeOut) {
    TweenCore& rec = Acquire(Kind::Shake);
    rec.access = Access<T>{std::move(getter), std::move(setter)};
    rec.duration = std::max(0.0f, duration);
    rec.ease = Ease::Linear;
    // `T` is deduced from the accessors, so this is true just for the quaternion shake.
    rec.shakeRotation = std::is_same_v<T, glm::quat>;
    DrawShake(rec, strength, vibrato, randomness, fadeOut);
    return HandleAccess::Handle(rec);
}

}  // namespace

// Returns the record to its defaults, dead and without a parent, and lets go of the accessors,
// callbacks and link it held. `index`, `generation`, `serial` and `pooled` are left as they are. A
// new field needs a line here, or its value leaks into the next tween that reuses the slot.
void TweenCore::Clear() {
    kind = Kind::Value;
    duration = 0.0;
    delay = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    overshoot = Easing::defaultOvershoot;
    period = 0.0f;
    curve = EaseCurve();
    relative = speedBased = snapping = ignoreTimeScale = isFrom = false;
    autoKill = true;
    id = 0;
    target = nullptr;
    link.Reset();
    access = std::monostate{};
    raw = start = end = change = glm::vec4(0.0f);
    shakePoints.clear();
    shakeRotation = false;
    killed = true;
    started = rendered = delayDone = playing = playPending = backwards = complete = false;
    delayElapsed = position = 0.0;
    seqTime = -1.0;
    parent = none;
    entries.clear();
    lastPlaced = 0.0;
    onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = call = nullptr;
    killHooks.clear();
}

Registry& Reg() {
    Registry& reg = Storage();
    if (!reg.hooked) {
        reg.hooked = true;
        World::AddResetHook([] { DropEverything(); });
    }
    return reg;
}

TweenCore& At(std::uint32_t index) {
    return *Storage().records[index];
}

TweenCore* Find(std::uint32_t index, std::uint32_t generation) {
    auto& records = Storage().records;
    // The bounds test matters after a reset, when an old handle's index may lie past the end of
    // the emptied pool.
    if (generation == 0 || index >= records.size())
        return nullptr;
    TweenCore& rec = *records[index];
    // A killed record still has its generation until the slot is reused, so `killed` is tested as
    // well.
    if (rec.killed || rec.generation != generation)
        return nullptr;
    return &rec;
}

TweenCore& Acquire(Kind kind) {
    auto& reg = Reg();
    std::uint32_t index;
    // The slot freed last is reused first; the pool grows only when no slot is free.
    if (reg.freeSlots.empty()) {
        index = static_cast<std::uint32_t>(reg.records.size());
        reg.records.push_back(std::make_unique<TweenCore>());
    } else {
        index = reg.freeSlots.back();
        reg.freeSlots.pop_back();
    }
    TweenCore& rec = *reg.records[index];
    rec.Clear();
    rec.pooled = false;
    rec.index = index;
    // Generations come from one counter that a reset does not rewind, so no handle from
    // before a reset can match a record made after it; 0 is never issued.
    rec.generation = reg.nextGeneration++;
    // The unsigned counter wraps to 0 after its largest value, and 0 belongs to empty handles.
    if (reg.nextGeneration == 0)
        reg.nextGeneration = 1;
    rec.kind = kind;
    // These must follow `Clear`, which leaves the record killed and not playing.
    rec.killed = false;
    rec.playing = true;
    rec.playPending = true;
    reg.active.push_back(index);
    return rec;
}

void Guarded(const TweenCallback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error.what(), "tween callback");
    } catch (...) {
        Log::Exception("unknown exception", "tween callback");
    }
}

void Fire(TweenCore& rec, TweenCallback TweenCore::*slot) {
    if (!(rec.*slot))
        return;
    // Move the callback out while it runs: it may replace itself, and a std::function must
    // not be reassigned while it executes. Moving does not allocate.
    TweenCallback running = std::move(rec.*slot);
    // A moved-from `std::function` has an unspecified state, so the slot is emptied explicitly.
    // While the callback runs, a nested `Fire` of the same slot finds it empty and does nothing,
    // unless a new callback has been set.
    rec.*slot = nullptr;
    Guarded(running);
    // A callback set during the call stays; otherwise the old one goes back for the next time.
    if (!(rec.*slot))
        rec.*slot = std::move(running);
}

}  // namespace TweenDetail

using namespace TweenDetail;

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    auto& reg = Reg();
    if (reg.busy > 0)
        return;
    ++reg.busy;
    // Clears out tweens that were killed or joined a sequence since the last update, before the
    // count is taken.
    Compact();
    // Tweens made during this update are appended past `count` and wait for the next one.
    const std::size_t count = reg.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& rec = At(reg.active[i]);
        // Checked at each step, because an earlier tween's callback may have killed this one or
        // put it into a sequence.
        if (!rec.killed && rec.parent == none)
            Step(rec, scaledDelta, unscaledDelta);
    }
    // Frees the slots of tweens that died during this update, now that the loop no longer uses
    // their indices.
    Compact();
    --reg.busy;
}

Tween TweenManager::Make(std::function<float()> g, std::function<void(float)> s, float v, float d,
                         bool from) {
    return MakeValue<float>(std::move(g), std::move(s), v, d, from);
}
Tween TweenManager::Make(std::function<int()> g, std::function<void(int)> s, int v, float d, bool from) {
    return MakeValue<int>(std::move(g), std::move(s), v, d, from);
}
Tween TweenManager::Make(std::function<glm::vec2()> g, std::function<void(glm::vec2)> s, glm::vec2 v, float d,
                         bool from) {
    return MakeValue<glm::vec2>(std::move(g), std::move(s), v, d, from);
}
Tween TweenManager::Make(std::function<glm::vec3()> g, std::function<void(glm::vec3)> s, glm::vec3 v, float d,
                         bool from) {
    return MakeValue<glm::vec3>(std::move(g), std::move(s), v, d, from);
}
Tween TweenManager::Make(std::function<glm::vec4()> g, std::function<void(glm::vec4)> s, glm::vec4 v, float d,
                         bool from) {
    return MakeValue<glm::vec4>(std::move(g), std::move(s), v, d, from);
}
Tween TweenManager::Make(std::function<glm::quat()> g, std::function<void(glm::quat)> s, glm::quat v, float d,
                         bool from) {
    return MakeValue<glm::quat>(std::move(g), std::move(s), v, d, from);
}

Sequence TweenManager::NewSequence() {
    TweenCore& rec = Acquire(Kind::Sequence);
    // Replaces the out-quad default that `Clear` sets.
    rec.ease = Ease::Linear;
    return HandleAccess::SequenceHandle(rec);
}

// The duration stays 0, so the wait lies wholly in `delay`; a negative delay counts as 0.
Tween TweenManager::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    TweenCore& rec = Acquire(Kind::Call);
    rec.delay = std::max(0.0f, delay);
    rec.ease = Ease::Linear;
    rec.ignoreTimeScale = ignoreTimeScale;
    rec.call = std::move(callback);
    return HandleAccess::Handle(rec);
}

Tween TweenManager::ShakePosition(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                  float duration, glm::vec3 strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
    Tween shake =
        MakeShake(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, fadeOut);
    shake.SetSnapping(snapping);
    return shake;
}

Tween TweenManager::ShakeScale(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                               float duration, glm::vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    return MakeShake(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, fadeOut);
}

Tween TweenManager::ShakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                  float duration, glm::vec3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return MakeShake(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, fadeOut);
}

int TweenManager::KillAll(bool complete) {
    return ForEachTopLevel(Any, Killer(complete));
}
// A call with an object pointer picks this overload, since C++ ranks a conversion to `const void*`
// above one to `bool`.
int TweenManager::KillAll(const void* target, bool complete) {
    return ForEachTopLevel(ByTarget(target), Killer(complete));
}
int TweenManager::KillById(std::int64_t id, bool complete) {
    return ForEachTopLevel(ById(id), Killer(complete));
}

int TweenManager::PauseAll() {
    return ForEachTopLevel(Any, PauseCore);
}
int TweenManager::PauseAll(const void* target) {
    return ForEachTopLevel(ByTarget(target), PauseCore);
}
int TweenManager::PauseById(std::int64_t id) {
    return ForEachTopLevel(ById(id), PauseCore);
}

int TweenManager::PlayAll() {
    return ForEachTopLevel(Any, PlayCore);
}
int TweenManager::PlayAll(const void* target) {
    return ForEachTopLevel(ByTarget(target), PlayCore);
}
int TweenManager::PlayById(std::int64_t id) {
    return ForEachTopLevel(ById(id), PlayCore);
}

int TweenManager::CompleteAll() {
    return ForEachTopLevel(Any, CompleteCore);
}
int TweenManager::CompleteAll(const void* target) {
    return ForEachTopLevel(ByTarget(target), CompleteCore);
}
int TweenManager::CompleteById(std::int64_t id) {
    return ForEachTopLevel(ById(id), CompleteCore);
}

// Paused tweens count too, as do complete ones that have not been killed.
bool TweenManager::IsTweening(const void* target) {
    for (std::uint32_t index : Reg().active) {
        const TweenCore& rec = At(index);
        if (!rec.killed && rec.parent == none && rec.target == target)
            return true;
    }
    return false;
}

// Counts by walking the list, because `active` may still hold killed records and sequence members
// until the next `Compact`.
std::size_t TweenManager::ActiveCount() {
    std::size_t count = 0;
    for (std::uint32_t index : Reg().active) {
        const TweenCore& rec = At(index);
        if (!rec.killed && rec.parent == none)
            ++count;
    }
    return count;
}

// Grows to the largest number of records held at once and falls only when a world reset drops the
// pool.
std::size_t TweenManager::PoolSize() {
    return Reg().records.size();
}

}  // namespace Engine
