// How a tween moves along its time: delays, passes, sequences, completion and the controls
// that move it.

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/tween/TweenCore.h"

namespace Engine::TweenDetail {
namespace {

// The full duration of an endless tween. Clamping to it leaves the target unbounded, and a
// comparison such as position >= full stays false for a finite position.
constexpr double infinity = std::numeric_limits<double>::infinity();
// A huge step over a short endless tween would cross passes without end; only the last
// ones run their pass callbacks.
constexpr double maxCrossings = 1000.0;

struct Place {
    double loop;  // the pass, from 0
    double pos;   // seconds into it
};

// The last pass of a finite tween keeps its own end instead of opening another pass. With duration
// 2 and 3 loops, x = 6 gives floor 3, which is cut to pass 2, so pos is 6 - 4 = 2. An endless
// tween at x = 6 is at pass 3, pos 0.
Place PlaceOf(const TweenCore& rec, double x) {
    const double d = rec.duration;
    if (d <= 0.0)
        return {rec.loops > 0 ? rec.loops - 1.0 : 0.0, 0.0};
    double k = std::max(0.0, std::floor(x / d));
    if (rec.loops > 0 && k > rec.loops - 1.0)
        k = rec.loops - 1.0;
    return {k, x - k * d};
}

bool OddPass(double loop) {
    return std::fmod(loop, 2.0) != 0.0;
}

float EaseAt(const TweenCore& rec, float fraction) {
    if (rec.ease == Ease::InternalCustom && !rec.curve.Empty())
        return rec.curve.Evaluate(fraction);
    return Easing::Evaluate(rec.ease, fraction, rec.overshoot, rec.period);
}

// A link that was never assigned does not count as lost; only one that was set and has since gone
// does.
bool LinkLost(const TweenCore& rec) {
    return rec.link.WasAssigned() && !rec.link;
}

// A running move keeps the serial it began with and stops when it differs. The members are bumped
// as well, so a member whose callback moved or killed the whole sequence also stops.
void BumpSerial(TweenCore& rec) {
    ++rec.serial;
    for (const Entry& entry : rec.entries)
        if (entry.record != none)
            BumpSerial(At(entry.record));
}

void RenderAt(TweenCore& rec, double target, bool fire);
void RenderEntries(TweenCore& seq, double time, bool fire);

// Takes the start values the first time the tween is reached; false once it is dead.
bool EnsureStarted(TweenCore& rec, bool fire) {
    if (rec.started)
        return !rec.killed;
    // Set before any callback runs, so that an onStart which moves the tween does not capture
    // values or fire onStart a second time.
    rec.started = true;
    if ((rec.kind == Kind::Value || rec.kind == Kind::Shake) && !CaptureValues(rec))
        return false;
    // Until this point the duration field of a speed-based tween holds its speed. A distance of 10
    // at speed 5 becomes 2 seconds. It has to follow CaptureValues, which computes the change that
    // Distance measures.
    if (rec.speedBased && rec.kind == Kind::Value) {
        const double speed = rec.duration;
        rec.duration = speed > 0.0 ? Distance(rec) / speed : 0.0;
    }
    if (fire)
        Fire(rec, &TweenCore::onStart);
    return !rec.killed;
}

// Puts a member back where it was before the sequence first reached it.
void ResetToStart(TweenCore& rec) {
    if (!rec.started)
        return;
    // Time -1 lies before an entry placed at 0 or later, so the members are reset in turn, in
    // reverse order and without callbacks.
    if (rec.kind == Kind::Sequence)
        RenderEntries(rec, -1.0, false);
    else if (rec.rendered && rec.kind != Kind::Call)
        WriteValue(rec, 0.0, EaseAt(rec, 0.0f));
    // The start values stay captured, since started is left set. Clearing rendered makes the next
    // RenderAt write even when its target is 0 again.
    rec.position = 0.0;
    rec.rendered = false;
}

void RenderMember(TweenCore& member, double local, bool fire) {
    const double t = local - member.delay;
    if (t < 0.0) {
        if (member.rendered)
            ResetToStart(member);
        return;
    }
    RenderAt(member, std::min(t, FullDuration(member)), fire);
}

// The callback is moved out while it runs, so assigning a new one from inside does not destroy the
// function being executed. A replacement set meanwhile is kept; otherwise the old one goes back
// for the next pass.
void RunEntryCallback(Entry& entry) {
    TweenCallback running = std::move(entry.callback);
    entry.callback = nullptr;
    Guarded(running);
    if (!entry.callback)
        entry.callback = std::move(running);
}

// Brings every member to timeline time `time`. Moving forward, members go in timeline order
// and placed callbacks run as they are passed; moving back, members go in reverse order, so
// that members driving the same value leave the earliest one's value behind.
void RenderEntriesOnce(TweenCore& seq, double time, bool fire) {
    const double last = seq.seqTime;
    const std::uint32_t serial = seq.serial;
    const bool forward = time >= last;
    // Stored before any member is rendered, so that a callback which moves the sequence starts
    // from the new time.
    seq.seqTime = time;
    const std::size_t count = seq.entries.size();
    for (std::size_t j = 0; j < count; ++j) {
        Entry& entry = seq.entries[forward ? j : count - 1 - j];
        if (entry.record == none) {
            // The interval is open at the old time and closed at the new one, so two steps that
            // meet at a callback run it once. After a reset to -1, a callback placed at 0 is
            // passed again.
            if (fire && forward && last < entry.start && entry.start <= time)
                RunEntryCallback(entry);
        } else {
            TweenCore& member = At(entry.record);
            if (!member.killed) {
                if (LinkLost(member))
                    KillCore(member, false);
                else
                    RenderMember(member, time - entry.start, fire);
            }
        }
        // A callback may have killed or moved the sequence; going on would put the remaining
        // members at an outdated time.
        if (seq.killed || seq.serial != serial)
            return;
    }
}

// Moving forward with callbacks, the timeline stops at every member start, member end and
// callback on the way, so that a long step (or a completion) runs them in time order.
void RenderEntries(TweenCore& seq, double time, bool fire) {
    if (!fire || time <= seq.seqTime) {
        RenderEntriesOnce(seq, time, fire);
        return;
    }
    const std::uint32_t serial = seq.serial;
    for (;;) {
        const double from = seq.seqTime;
        double next = time;
        // Finds the nearest stop after the current time. A member placed at 1 with delay 0.5 and
        // duration 2 gives stops at 1.5 and 3.5, so a step from 0 to 5 renders at 1.5, 3.5 and 5.
        // Members are measured again for every stop because a speed-based one gets its real
        // duration only when it starts.
        for (const Entry& entry : seq.entries) {
            double begin = entry.start;
            double end = entry.start;
            if (entry.record != none) {
                const TweenCore& member = At(entry.record);
                begin += member.delay;
                end += Span(member);
            }
            if (begin > from && begin < next)
                next = begin;
            if (end > from && end < next)
                next = end;
        }
        RenderEntriesOnce(seq, next, true);
        if (seq.killed || seq.serial != serial || next >= time)
            return;
    }
}

// Shows the tween at `pos` seconds into pass `loop`.
void ApplyPass(TweenCore& rec, double loop, double pos, bool fire) {
    // Odd yoyo passes run from the end to the start: with duration 4, pos 1 of pass 1 shows what 3
    // seconds shows in pass 0.
    const bool mirrored = rec.loopType == LoopType::Yoyo && OddPass(loop);
    const double d = rec.duration;
    if (rec.kind == Kind::Sequence) {
        double p = mirrored ? d - pos : pos;
        // The ease of a sequence bends its time as a whole, on top of the eases its members have.
        if (rec.ease != Ease::Linear && d > 0.0)
            p = d * static_cast<double>(EaseAt(rec, static_cast<float>(p / d)));
        RenderEntries(rec, p, fire);
        return;
    }
    if (rec.kind == Kind::Call)
        return;
    // A tween without length goes straight to its end value.
    float fraction = d > 0.0 ? static_cast<float>(pos / d) : 1.0f;
    if (mirrored)
        fraction = 1.0f - fraction;
    WriteValue(rec, rec.loopType == LoopType::Incremental ? loop : 0.0, EaseAt(rec, fraction));
}

// Moves the tween to `target` seconds over all its passes. With `fire`, the callbacks on the
// way run: the end of every pass crossed, the update and, at the end, the completion. Any
// callback may kill or move the tween; the move then stops where it is.
void RenderAt(TweenCore& rec, double target, bool fire) {
    if (!EnsureStarted(rec, fire))
        return;
    const std::uint32_t serial = rec.serial;
    auto interrupted = [&rec, serial] { return rec.killed || rec.serial != serial; };
    const double full = FullDuration(rec);
    target = std::clamp(target, 0.0, full);
    const double prev = rec.position;
    const bool first = !rec.rendered;
    // The first render goes through even at position 0, since the value has not been written yet
    // and a zero-length tween still has to complete.
    if (!first && target == prev)
        return;
    rec.rendered = true;
    const double d = rec.duration;
    if (fire && target > prev && d > 0.0) {
        const double to = PlaceOf(rec, target).loop;
        const double from = std::max(PlaceOf(rec, prev).loop, to - maxCrossings);
        // Each crossed pass is shown at its end before the next begins. With duration 1, going
        // from 0.5 to 2.5 ends pass 0 and pass 1 here, and the code below then shows pass 2 at
        // 0.5. The end of a finite tween's last pass is not crossed here, because PlaceOf keeps it
        // in that pass.
        for (double k = from + 1.0; k <= to; k += 1.0) {
            rec.position = k * d;
            ApplyPass(rec, k - 1.0, d, true);
            if (interrupted())
                return;
            Fire(rec, &TweenCore::onStepComplete);
            if (interrupted())
                return;
            // A restarting sequence is put back before its start so that its members and callbacks
            // run again. A yoyo sequence turns round where it is and needs no reset.
            if (rec.kind == Kind::Sequence && rec.loopType != LoopType::Yoyo) {
                RenderEntries(rec, -1.0, false);
                if (interrupted())
                    return;
            }
        }
    }
    rec.position = target;
    const Place place = PlaceOf(rec, target);
    ApplyPass(rec, place.loop, place.pos, fire);
    if (interrupted() || !fire)
        return;
    Fire(rec, &TweenCore::onUpdate);
    if (interrupted())
        return;
    // Completion is reported on arrival only, so a tween already at its end does not report it
    // again.
    if (target >= full && (first || prev < full)) {
        Fire(rec, &TweenCore::call);
        if (interrupted())
            return;
        Fire(rec, &TweenCore::onStepComplete);
        if (interrupted())
            return;
        Fire(rec, &TweenCore::onComplete);
    }
}

void Finish(TweenCore& rec) {
    rec.complete = true;
    rec.playing = false;
    if (rec.autoKill)
        KillCore(rec, false);
}

}  // namespace

// Zero length wins over endless looping: such a tween has a full duration of 0 and can complete.
double FullDuration(const TweenCore& rec) {
    if (rec.duration <= 0.0)
        return 0.0;
    if (rec.loops < 0)
        return infinity;
    return rec.duration * rec.loops;
}

double Span(const TweenCore& rec) {
    return rec.delay + FullDuration(rec);
}

double PositionInPass(const TweenCore& rec) {
    return PlaceOf(rec, rec.position).pos;
}

// Unlike PlaceOf, this counts the last pass once it is over: duration 2, 3 loops and position 6
// give 3.
int CompletedLoopsOf(const TweenCore& rec) {
    if (!rec.rendered)
        return 0;
    if (rec.duration <= 0.0)
        return std::max(rec.loops, 0);
    double k = std::floor(rec.position / rec.duration);
    if (rec.loops > 0)
        k = std::min(k, static_cast<double>(rec.loops));
    return static_cast<int>(std::min(k, static_cast<double>(INT_MAX)));
}

bool CompleteState(const TweenCore& rec) {
    if (rec.parent == none)
        return rec.complete;
    // A member's completion is read from its position. The rendered test matters for a zero-length
    // member, whose position 0 already equals its full duration before it is reached.
    return rec.rendered && rec.position >= FullDuration(rec);
}

void Step(TweenCore& rec, float scaledDelta, float unscaledDelta) {
    if (LinkLost(rec)) {
        KillCore(rec, false);
        return;
    }
    if (!rec.playing)
        return;
    if (rec.playPending) {
        rec.playPending = false;
        Fire(rec, &TweenCore::onPlay);
        if (rec.killed || !rec.playing)
            return;
    }
    double dt = rec.ignoreTimeScale ? unscaledDelta : scaledDelta;
    // Written as a negated test so that NaN also becomes 0; a negative or infinite delta does too.
    if (!(dt > 0.0) || !std::isfinite(dt))
        dt = 0.0;
    if (!rec.delayDone) {
        rec.delayElapsed += dt;
        if (rec.delayElapsed < rec.delay)
            return;
        // Time beyond the delay goes into the tween: with delay 1, 0.9 elapsed and a delta of 0.3,
        // it advances by 0.2 in this same step.
        dt = rec.delayElapsed - rec.delay;
        rec.delayElapsed = rec.delay;
        rec.delayDone = true;
    }
    if (!EnsureStarted(rec, true) || !rec.playing)
        return;
    const std::uint32_t serial = rec.serial;
    RenderAt(rec, rec.backwards ? rec.position - dt : rec.position + dt, true);
    if (rec.killed || rec.serial != serial)
        return;
    if (!rec.backwards && rec.position >= FullDuration(rec))
        Finish(rec);
    else if (rec.backwards && rec.position <= 0.0)
        rec.playing = false;
}

void KillCore(TweenCore& rec, bool complete) {
    if (rec.killed)
        return;
    // Completing an auto-kill tween already kills it, hence the second check; without it onKill
    // and the hooks would run twice.
    if (complete && rec.parent == none && !rec.complete) {
        CompleteCore(rec);
        if (rec.killed)
            return;
    }
    rec.killed = true;
    rec.playing = false;
    BumpSerial(rec);
    for (const Entry& entry : rec.entries)
        if (entry.record != none)
            KillCore(At(entry.record), false);
    const bool completed = CompleteState(rec);
    Fire(rec, &TweenCore::onKill);
    // The hooks are moved to a local list, so one that touches killHooks cannot disturb this loop.
    auto hooks = std::move(rec.killHooks);
    rec.killHooks.clear();
    for (auto& hook : hooks)
        Guarded([&hook, completed] { hook(completed); });
}

void CompleteCore(TweenCore& rec) {
    if (rec.killed || rec.parent != none || rec.complete)
        return;
    BumpSerial(rec);
    rec.delayDone = true;
    rec.delayElapsed = rec.delay;
    rec.backwards = false;
    if (!EnsureStarted(rec, true))
        return;
    if (rec.loops < 0) {
        // An endless tween completes at the end of the pass it is in.
        const double pass = PlaceOf(rec, rec.position).loop + 1.0;
        rec.loops = static_cast<int>(std::min(pass, static_cast<double>(INT_MAX)));
    }
    const std::uint32_t serial = rec.serial;
    RenderAt(rec, FullDuration(rec), true);
    if (rec.killed || rec.serial != serial)
        return;
    Finish(rec);
}

void RewindCore(TweenCore& rec, bool includeDelay) {
    if (rec.killed || rec.parent != none)
        return;
    BumpSerial(rec);
    ResetToStart(rec);
    rec.complete = false;
    rec.playing = false;
    rec.backwards = false;
    // Without includeDelay the delay keeps its progress, so one that has already run out is not
    // waited for again.
    if (includeDelay && rec.delay > 0.0f) {
        rec.delayDone = false;
        rec.delayElapsed = 0.0;
    }
}

void GotoCore(TweenCore& rec, double seconds, bool andPlay) {
    if (rec.killed || rec.parent != none)
        return;
    BumpSerial(rec);
    rec.delayDone = true;
    rec.delayElapsed = rec.delay;
    if (!EnsureStarted(rec, false))
        return;
    const double full = FullDuration(rec);
    const double to = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, full);
    rec.complete = false;
    // The jump itself runs no callbacks on the way; only arriving at the end is reported, below.
    RenderAt(rec, to, false);
    if (rec.killed)
        return;
    if (to >= full) {
        const std::uint32_t serial = rec.serial;
        Fire(rec, &TweenCore::call);
        if (rec.killed || rec.serial != serial)
            return;
        Fire(rec, &TweenCore::onComplete);
        if (rec.killed || rec.serial != serial)
            return;
        Finish(rec);
        return;
    }
    if (andPlay) {
        // onPlay is left to the next Step, and only when the tween was not playing already.
        if (!rec.playing)
            rec.playPending = true;
        rec.playing = true;
    } else {
        rec.playing = false;
    }
}

void PlayCore(TweenCore& rec) {
    // A completed tween can only be played again backwards, or after a rewind or goto has cleared
    // its complete flag.
    if (rec.killed || rec.parent != none || (rec.complete && !rec.backwards))
        return;
    if (!rec.playing) {
        rec.playing = true;
        rec.playPending = true;
    }
}

void PauseCore(TweenCore& rec) {
    if (!rec.killed && rec.parent == none)
        rec.playing = false;
}

}  // namespace Engine::TweenDetail
