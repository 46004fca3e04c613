/*
 * Implements the tween handle, which holds no tween state itself: each public call looks the
 * record up again by index and generation. When the handle is dead, queries return a neutral
 * value, setters do nothing but still return the handle for chaining, and controls are ignored.
 * Setters fall into two groups: timing settings pass through Adjustable and are fixed once the
 * tween starts or joins a sequence, while the others need only a live record. The control methods
 * ask Controllable first and leave the work to the shared core functions.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenCore.h"

namespace Engine {

using namespace TweenDetail;

namespace {

// Timing settings are fixed once a tween has started or joined a sequence.
bool Adjustable(const TweenCore* rec) {
    // A sequence works out a member's end from its span at the moment it is placed, so a later
    // change of delay or loops would leave the timeline wrong. Null is refused here, which lets
    // callers use the record without a test of their own.
    return rec != nullptr && !rec->started && rec->parent == none;
}

const TweenCore& Root(const TweenCore& rec) {
    // Sequences can be nested, so this climbs parent by parent until it reaches a record that has
    // none.
    const TweenCore* root = &rec;
    while (root->parent != none)
        root = &At(root->parent);
    return *root;
}

}  // namespace

bool Tween::IsActive() const {
    return Find(index, generation) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* rec = Find(index, generation);
    if (rec == nullptr)
        return false;
    const TweenCore& root = Root(*rec);
    // Joining a sequence clears the member's own `playing` flag, so the outermost sequence has to
    // answer for it. A member that has finished reports false even while that sequence runs on.
    return root.playing && !root.complete && !CompleteState(*rec);
}

bool Tween::IsComplete() const {
    const TweenCore* rec = Find(index, generation);
    return rec != nullptr && CompleteState(*rec);
}

bool Tween::IsBackwards() const {
    const TweenCore* rec = Find(index, generation);
    return rec != nullptr && rec->backwards;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* rec = Find(index, generation);
    if (rec == nullptr)
        return 0.0f;
    return static_cast<float>(includeLoops ? rec->position : PositionInPass(*rec));
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* rec = Find(index, generation);
    if (rec == nullptr)
        return 0.0f;
    return static_cast<float>(includeLoops ? FullDuration(*rec) : rec->duration);
}

float Tween::Progress(bool includeLoops) const {
    const TweenCore* rec = Find(index, generation);
    if (rec == nullptr)
        return 0.0f;
    const double full = FullDuration(*rec);
    // An endless tween has no finite total, so its progress falls through to that of the current
    // pass. With a full duration of 6 and a position of 3, the result here is 0.5.
    if (includeLoops && std::isfinite(full) && full > 0.0)
        return static_cast<float>(rec->position / full);
    if (rec->duration > 0.0)
        return static_cast<float>(PositionInPass(*rec) / rec->duration);
    // With no duration there is nothing to divide by: progress is 0 until the tween has been
    // rendered, then 1.
    return rec->rendered ? 1.0f : 0.0f;
}

int Tween::CompletedLoops() const {
    const TweenCore* rec = Find(index, generation);
    return rec == nullptr ? 0 : CompletedLoopsOf(*rec);
}

std::int64_t Tween::Id() const {
    const TweenCore* rec = Find(index, generation);
    // A dead handle gives 0, the same as a live tween whose id is 0; IsActive tells them apart.
    return rec == nullptr ? 0 : rec->id;
}

const void* Tween::Target() const {
    const TweenCore* rec = Find(index, generation);
    return rec == nullptr ? nullptr : rec->target;
}

Tween& Tween::SetDelay(float seconds) {
    TweenCore* rec = Find(index, generation);
    // NaN and negative delays become 0.
    if (Adjustable(rec))
        rec->delay = std::isnan(seconds) ? 0.0f : std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenCore* rec = Find(index, generation);
    if (Adjustable(rec)) {
        // Any negative count is stored as -1, for endless, and 0 becomes 1: -5 gives -1, 0 gives
        // 1, 3 stays 3. Place refuses a member whose count is negative.
        rec->loops = loops < 0 ? -1 : std::max(loops, 1);
        rec->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* rec = Find(index, generation)) {
        rec->ease = ease;
        rec->overshoot = overshootOrAmplitude;
        rec->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const EaseCurve& curve) {
    if (TweenCore* rec = Find(index, generation)) {
        // This value marks the tween as following `curve`. The other overload replaces the mark
        // but leaves the stored curve in place.
        rec->ease = Ease::InternalCustom;
        rec->curve = curve;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenCore* rec = Find(index, generation);
    // The test for a real change matters for "from" tweens: setting the same value twice must not
    // run ApplyRelativeFrom twice. The flag is written first, so that function sees the new
    // setting.
    if (Adjustable(rec) && (rec->kind == Kind::Value) && rec->relative != relative) {
        rec->relative = relative;
        if (rec->isFrom)
            ApplyRelativeFrom(*rec);
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    TweenCore* rec = Find(index, generation);
    // Place refuses a speed-based tween, and Adjustable refuses one that is already a member, so
    // neither order of calls gets a speed-based tween into a sequence.
    if (Adjustable(rec) && rec->kind == Kind::Value)
        rec->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (TweenCore* rec = Find(index, generation))
        rec->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenCore* rec = Find(index, generation))
        rec->snapping = snapping;
    return *this;
}

Tween& Tween::SetId(std::int64_t id) {
    if (TweenCore* rec = Find(index, generation))
        rec->id = id;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenCore* rec = Find(index, generation))
        rec->target = target;
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    if (TweenCore* rec = Find(index, generation)) {
        // The reference is built from a non-const pointer, hence the cast; nothing here changes
        // the object.
        rec->link = Ref<Object>(const_cast<Object*>(&object));
        // The linked object serves as target only when none is set. A target chosen earlier is
        // kept, and a later SetTarget replaces this one.
        if (rec->target == nullptr)
            rec->target = &object;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* rec = Find(index, generation))
        rec->autoKill = autoKill;
    return *this;
}

namespace {

// Shared body of the callback setters; `slot` says which member of the record to fill. A slot
// holds one callback, so a second call replaces the first, and an empty callback clears it.
Tween& SetSlot(Tween& self, TweenCore* rec, TweenCallback TweenCore::*slot, TweenCallback callback) {
    if (rec != nullptr)
        rec->*slot = std::move(callback);
    return self;
}

}  // namespace

Tween& Tween::OnStart(TweenCallback callback) {
    return SetSlot(*this, Find(index, generation), &TweenCore::onStart, std::move(callback));
}
Tween& Tween::OnPlay(TweenCallback callback) {
    return SetSlot(*this, Find(index, generation), &TweenCore::onPlay, std::move(callback));
}
Tween& Tween::OnUpdate(TweenCallback callback) {
    return SetSlot(*this, Find(index, generation), &TweenCore::onUpdate, std::move(callback));
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
    return SetSlot(*this, Find(index, generation), &TweenCore::onStepComplete, std::move(callback));
}
Tween& Tween::OnComplete(TweenCallback callback) {
    return SetSlot(*this, Find(index, generation), &TweenCore::onComplete, std::move(callback));
}
Tween& Tween::OnKill(TweenCallback callback) {
    return SetSlot(*this, Find(index, generation), &TweenCore::onKill, std::move(callback));
}

Tween& Tween::AddKillHook(std::function<void(bool completed)> hook) {
    // Unlike the OnKill slot, hooks add up: each call appends one more and leaves the earlier ones
    // in place. An empty hook is dropped here.
    if (TweenCore* rec = Find(index, generation); rec != nullptr && hook)
        rec->killHooks.push_back(std::move(hook));
    return *this;
}

void Tween::Play() {
    // The lookup result goes to Controllable untested, so Controllable has to refuse null before
    // the record is dereferenced. The other controls below rely on the same.
    if (TweenCore* rec = Find(index, generation); Controllable(rec))
        PlayCore(*rec);
}

void Tween::Pause() {
    if (TweenCore* rec = Find(index, generation); Controllable(rec))
        PauseCore(*rec);
}

void Tween::TogglePause() {
    if (TweenCore* rec = Find(index, generation); Controllable(rec)) {
        if (rec->playing)
            PauseCore(*rec);
        else
            PlayCore(*rec);
    }
}

void Tween::Restart(bool includeDelay) {
    if (TweenCore* rec = Find(index, generation); Controllable(rec)) {
        // The rewind comes first so that play begins from the rewound position. Rewind on its own
        // makes no call to PlayCore.
        RewindCore(*rec, includeDelay);
        PlayCore(*rec);
    }
}

void Tween::Rewind(bool includeDelay) {
    if (TweenCore* rec = Find(index, generation); Controllable(rec))
        RewindCore(*rec, includeDelay);
}

void Tween::Complete() {
    if (TweenCore* rec = Find(index, generation); Controllable(rec))
        CompleteCore(*rec);
}

void Tween::Kill(bool complete) {
    if (TweenCore* rec = Find(index, generation); Controllable(rec))
        KillCore(*rec, complete);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (TweenCore* rec = Find(index, generation); Controllable(rec))
        GotoCore(*rec, seconds, andPlay);
}

void Tween::PlayForward() {
    if (TweenCore* rec = Find(index, generation); Controllable(rec)) {
        // The direction is set before PlayCore, so that it already sees the new one.
        rec->backwards = false;
        PlayCore(*rec);
    }
}

void Tween::PlayBackwards() {
    if (TweenCore* rec = Find(index, generation); Controllable(rec)) {
        rec->backwards = true;
        // A finished tween must lose its `complete` mark to run back, since IsPlaying reports
        // false while the root has it. PlayForward leaves the mark alone.
        rec->complete = false;
        PlayCore(*rec);
    }
}

}  // namespace Engine
