/*
 * Keeps every cancellation state in one registry, where sources, tokens and registrations refer to
 * it by index and generation and reach it through `Find`. Cancelling marks a state once and runs
 * its callbacks; closing a source cancels first and then frees the slot for reuse. Linked sources
 * hear of a parent's cancellation through a callback and also ask the parents when queried.
 * Watched objects are noticed when someone asks or when `PollCancellationWatches` runs. No lock
 * guards the registry, so its use must stay on one thread at a time.
 */
#include "platform/async/CancellationToken.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/device/Log.h"

namespace Engine {
namespace {

struct Callback {
    // Identifies the entry for `Dispose`, since positions in the list shift when others are
    // erased.
    std::uint64_t id;
    Delegate<void()> call;
};

// One cancellation state, owned by its source. A token names it by index and generation;
// once the source has gone the generation moves on and the token reads as cancelled.
struct State {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool cancelled = false;
    // Tells a state that never watched anything from one whose object is gone; `watched` is null
    // in both.
    bool watching = false;
    Ref<Object> watched;
    std::vector<CancellationToken> parents;
    std::vector<CancellationRegistration> parentLinks;
    std::vector<Callback> callbacks;
    // Starts at 1 because an id of 0 marks an empty registration.
    std::uint64_t nextId = 1;
};

// Holds index and generation, not a pointer, because the slot may be freed and taken by another
// source before the next poll.
struct Watch {
    std::uint32_t state;
    std::uint32_t generation;
};

struct Registry {
    std::deque<State> states;  // a deque keeps references stable while states are added
    std::vector<std::uint32_t> free;
    std::vector<Watch> watches;
    std::vector<Watch> scratch;
    std::size_t live = 0;

    Registry() { states.emplace_back(); }  // state 0 is the token that is never cancelled
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

// Null for state 0, a freed slot or one with a new owner. If slot 3 is freed at generation 1 it
// moves to 2, so a token for slot 3, generation 1 finds nothing.
State* Find(std::uint32_t index, std::uint32_t generation) {
    auto& reg = Reg();
    if (index == 0 || index >= reg.states.size())
        return nullptr;
    State& state = reg.states[index];
    return state.inUse && state.generation == generation ? &state : nullptr;
}

std::uint32_t NewState() {
    auto& reg = Reg();
    std::uint32_t index;
    if (reg.free.empty()) {
        index = static_cast<std::uint32_t>(reg.states.size());
        reg.states.emplace_back();
    } else {
        // A reused slot keeps the generation that `Free` gave it, which sets its new tokens apart
        // from the old ones.
        index = reg.free.back();
        reg.free.pop_back();
    }
    reg.states[index].inUse = true;
    ++reg.live;
    return index;
}

void Cancel(std::uint32_t index, std::uint32_t generation) {
    State* state = Find(index, generation);
    if (state == nullptr || state->cancelled)
        return;
    // Set before the callbacks run, so that a callback which cancels again returns at once and one
    // which asks sees the cancellation.
    state->cancelled = true;
    // Callbacks may register, dispose or even destroy the source; work on a copy.
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    // From here on `state` may have been freed, so the loop touches only the local list. A
    // callback disposed by an earlier one in this round still runs, because `Dispose` searches the
    // state's own list.
    for (auto& callback : callbacks) {
        auto call = callback.call;
        // Each call has its own guard, so one that throws does not keep the rest from running.
        try {
            call();
        } catch (const std::exception& error) {
            Log::Exception(error.what(), "cancellation callback");
        } catch (...) {
            Log::Exception("unknown exception", "cancellation callback");
        }
    }
}

// Asking can itself cancel: if the watched object has gone or a parent is cancelled, the callbacks
// run inside this query. A state that cannot be found counts as cancelled, since its source has
// closed.
bool IsCancelled(std::uint32_t index, std::uint32_t generation) {
    if (index == 0)
        return false;
    State* state = Find(index, generation);
    if (state == nullptr || state->cancelled)
        return true;
    bool cancel = state->watching && !state->watched;
    for (std::size_t i = 0; !cancel && i < state->parents.size(); ++i)
        cancel = state->parents[i].IsCancellationRequested();
    if (cancel)
        Cancel(index, generation);
    return cancel;
}

void Free(std::uint32_t index) {
    auto& reg = Reg();
    State& state = reg.states[index];
    // Take everything out first: removing the links to parents runs code on other states.
    auto links = std::move(state.parentLinks);
    // Kept until the function returns, so that whatever the delegates hold is released after the
    // slot is consistent again.
    auto callbacks = std::move(state.callbacks);
    std::uint32_t generation = state.generation;
    // The reset also puts the generation back to its initial 1, hence the saved copy; without it
    // an old token could match the slot's next owner.
    state = State{};
    state.generation = generation + 1;
    reg.free.push_back(index);
    --reg.live;
    links.clear();
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return IsCancelled(state, generation);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(Delegate<void()> callback) const {
    if (state == 0)
        return {};
    // Too late to wait for the event, so the callback runs now in the caller. Unlike in `Cancel`,
    // an exception from it reaches the caller.
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    // Never null here: the check above answers false for a state other than 0 only if that state
    // exists.
    State* entry = Find(state, generation);
    std::uint64_t id = entry->nextId++;
    entry->callbacks.push_back(Callback{id, std::move(callback)});
    return CancellationRegistration(*this, id);
}

// Zeroing the other's id leaves one owner, so the callback is not removed when the emptied object
// is disposed.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : token(other.token), id(std::exchange(other.id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The registration held so far is withdrawn before the new one is taken over; otherwise
        // its callback would stay with nothing left to remove it.
        Dispose();
        token = other.token;
        id = std::exchange(other.id, 0);
    }
    return *this;
}

// May be called repeatedly. Once the state is freed or its callbacks have been taken for a
// cancellation there is nothing to erase, and only the fields are reset.
void CancellationRegistration::Dispose() {
    if (id != 0) {
        if (State* state = Find(token.state, token.generation)) {
            auto& callbacks = state->callbacks;
            for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
                if (it->id == id) {
                    callbacks.erase(it);
                    break;
                }
            }
        }
    }
    id = 0;
    token = CancellationToken();
}

CancellationSource::CancellationSource() : state(NewState()) {
    generation = Reg().states[state].generation;
}

// The emptied source has state 0: it closes without effect and reads as not cancelled.
CancellationSource::CancellationSource(CancellationSource&& other) noexcept
    : state(std::exchange(other.state, 0)), generation(other.generation) {}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    if (this != &other) {
        Close();
        state = std::exchange(other.state, 0);
        generation = other.generation;
    }
    return *this;
}

CancellationSource::~CancellationSource() {
    Close();
}

void CancellationSource::Close() {
    if (state == 0)
        return;
    Engine::Cancel(state, generation);
    // Looked up again because a callback may have closed this source already; freeing twice would
    // put the slot on the free list twice.
    if (Find(state, generation) != nullptr)
        Free(state);
    state = 0;
}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    // The callback captures these numbers rather than the source, whose address may change when it
    // is returned or moved.
    const std::uint32_t index = source.state;
    const std::uint32_t generation = source.generation;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled())
            continue;
        // The callback alone would miss a parent whose watched object has gone unnoticed; through
        // this list, asking the child also asks the parent.
        Reg().states[index].parents.push_back(token);
        // The link is removed together with this state, and checks the generation anyway.
        auto link = token.Register(
            Delegate<void()>::Lambda([index, generation] { Engine::Cancel(index, generation); }));
        // If the token was already cancelled, `Register` has run the callback at once, so the new
        // source is returned cancelled and the link is empty.
        if (State* state = Find(index, generation))
            state->parentLinks.push_back(std::move(link));
    }
    return source;
}

CancellationToken CancellationSource::Token() const {
    return CancellationToken(state, generation);
}

bool CancellationSource::IsCancellationRequested() const {
    return IsCancelled(state, generation);
}

void CancellationSource::Cancel() {
    Engine::Cancel(state, generation);
}

void CancellationSource::CancelWhenDestroyed(Ref<Object> object) {
    State* entry = Find(state, generation);
    if (entry == nullptr)
        return;
    // A source watches one object at a time; a later call replaces it and reuses the entry in the
    // watch list.
    entry->watched = object;
    if (!entry->watching) {
        entry->watching = true;
        Reg().watches.push_back(Watch{state, generation});
    }
    // Called for its effect: an object that is already gone cancels the source now instead of at
    // the next poll.
    IsCancelled(state, generation);
}

namespace detail {

void PollCancellationWatches() {
    auto& reg = Reg();
    if (reg.watches.empty())
        return;
    // Swap rather than move, so that both lists keep their capacity from frame to frame.
    std::swap(reg.watches, reg.scratch);
    reg.watches.clear();
    // Callbacks run by the check may add watches. These go to the other list, so this loop's list
    // does not change under it.
    for (const Watch& watch : reg.scratch) {
        State* state = Find(watch.state, watch.generation);
        // Cancellation is final, so cancelled states leave the list along with freed ones.
        if (state != nullptr && !IsCancelled(watch.state, watch.generation))
            reg.watches.push_back(watch);
    }
    reg.scratch.clear();
}

std::size_t LiveCancellationStates() {
    // State 0 is not counted, as the registry adds it without `NewState`.
    return Reg().live;
}

}  // namespace detail
}  // namespace Engine
