/*
 * Builds a sequence's timeline: a list of entries kept sorted by start time, each naming a member
 * tween's record or holding a callback. Append, Join and Insert choose a start time and go through
 * Place, which checks and claims the member; callbacks go straight to AddEntry. Two running values
 * steer later calls: `duration` is the current end, and `lastPlaced` is the start of the newest
 * entry.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/tween/TweenCore.h"

namespace Engine {

using namespace TweenDetail;

namespace {

// The sequence, when it may still be built; nullptr for a dead handle.
TweenCore* Building(std::uint32_t index, std::uint32_t generation) {
    TweenCore* seq = Find(index, generation);
    if (seq == nullptr)
        return nullptr;
    if (seq->started)
        throw std::logic_error("a sequence cannot change once it has started");
    if (seq->parent != none)
        throw std::logic_error("a sequence cannot change once it is inside another sequence");
    return seq;
}

double Seconds(float seconds) {
    return std::isnan(seconds) ? 0.0 : std::max(0.0, static_cast<double>(seconds));
}

// upper_bound puts the entry behind those with an equal start, which keeps them in the order
// added. The end can only grow: in a sequence 2 long, a member spanning 1 placed at 0.5 ends at
// 1.5, so the next Append still starts at 2, while a Join starts at 0.5.
void AddEntry(TweenCore& seq, Entry entry) {
    auto at = std::upper_bound(seq.entries.begin(), seq.entries.end(), entry.start,
                               [](double start, const Entry& e) { return start < e.start; });
    const double end = entry.record == none ? entry.start : entry.start + Span(At(entry.record));
    seq.lastPlaced = entry.start;
    seq.duration = std::max(seq.duration, end);
    seq.entries.insert(at, std::move(entry));
}

}  // namespace

Sequence& Sequence::Place(double start, const Tween& tween) {
    TweenCore* seq = Building(index, generation);
    TweenCore* member = Find(tween.index, tween.generation);
    if (seq == nullptr || member == nullptr)
        return *this;
    if (member == seq)
        throw std::logic_error("a sequence cannot contain itself");
    if (member->parent != none)
        throw std::logic_error("the tween is already inside a sequence");
    if (member->started)
        throw std::logic_error("a tween that has started cannot join a sequence");
    if (member->loops < 0)
        throw std::logic_error("a tween with endless loops cannot join a sequence");
    if (member->speedBased)
        throw std::logic_error("a speed-based tween cannot join a sequence");
    // The checks all come before this first write, so a throw leaves both tweens as they were. The
    // parent link bars the member from a second sequence and freezes its timing settings.
    member->parent = seq->index;
    member->playing = false;
    member->playPending = false;
    AddEntry(*seq, Entry{member->index, start, nullptr});
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    TweenCore* seq = Building(index, generation);
    return seq == nullptr ? *this : Place(seq->duration, tween);
}

Sequence& Sequence::Join(Tween tween) {
    TweenCore* seq = Building(index, generation);
    return seq == nullptr ? *this : Place(seq->lastPlaced, tween);
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    return Place(Seconds(seconds), tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // `lastPlaced` stays put, so a Join after the gap still lines up with the entry before it.
    if (TweenCore* seq = Building(index, generation))
        seq->duration += Seconds(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* seq = Building(index, generation)) {
        const double shift = Seconds(seconds);
        // Moving all starts by the same amount keeps the list sorted.
        for (Entry& entry : seq->entries)
            entry.start += shift;
        seq->lastPlaced += shift;
        seq->duration += shift;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    TweenCore* seq = Building(index, generation);
    // Building has already run, so even an empty callback throws on a started sequence. A callback
    // takes no time but counts as last placed, so a following Join starts with it.
    if (seq != nullptr && callback)
        AddEntry(*seq, Entry{none, seq->duration, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, TweenCallback callback) {
    if (TweenCore* seq = Building(index, generation); seq != nullptr && callback)
        AddEntry(*seq, Entry{none, Seconds(seconds), std::move(callback)});
    return *this;
}

}  // namespace Engine
