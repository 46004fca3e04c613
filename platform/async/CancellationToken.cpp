#include "platform/async/CancellationToken.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/device/Log.h"

namespace Engine {
namespace {

struct Callback {
    std::uint64_t id;
    Delegate<void()> call;
};

// One cancellation state. Sources and tokens both count as references; the state is given
// back when the last of them goes, so that a token never outlives what it reads.
struct State {
    std::uint32_t refs = 0;
    bool cancelled = false;
    bool inUse = false;
    bool watching = false;
    Ref<Object> watched;
    std::vector<CancellationToken> parents;
    std::vector<CancellationRegistration> parentLinks;
    std::vector<Callback> callbacks;
    std::uint64_t nextId = 1;
};

struct Registry {
    std::deque<State> states;  // a deque keeps references stable while states are added
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> watches;
    std::vector<std::uint32_t> scratch;
    std::size_t live = 0;

    Registry() { states.emplace_back(); }  // state 0 is the token that is never cancelled
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

std::uint32_t NewState() {
    auto& reg = Reg();
    std::uint32_t index;
    if (reg.free.empty()) {
        index = static_cast<std::uint32_t>(reg.states.size());
        reg.states.emplace_back();
    } else {
        index = reg.free.back();
        reg.free.pop_back();
    }
    State& state = reg.states[index];
    state.inUse = true;
    state.refs = 1;
    ++reg.live;
    return index;
}

void AddRef(std::uint32_t index) {
    if (index != 0)
        ++Reg().states[index].refs;
}

void Release(std::uint32_t index) {
    if (index == 0)
        return;
    auto& reg = Reg();
    State& state = reg.states[index];
    if (--state.refs != 0)
        return;
    // Take everything out before letting go: dropping parent tokens may free further states.
    auto parents = std::move(state.parents);
    auto links = std::move(state.parentLinks);
    auto callbacks = std::move(state.callbacks);
    state = State{};
    reg.free.push_back(index);
    --reg.live;
    links.clear();
    parents.clear();
}

void Cancel(std::uint32_t index) {
    if (index == 0)
        return;
    auto& reg = Reg();
    if (reg.states[index].cancelled)
        return;
    AddRef(index);  // a callback may drop the last token of this state
    reg.states[index].cancelled = true;
    auto callbacks = std::move(reg.states[index].callbacks);
    reg.states[index].callbacks.clear();
    for (auto& callback : callbacks) {
        auto call = callback.call;
        try {
            call();
        } catch (const std::exception& error) {
            Log::Exception(error.what(), "cancellation callback");
        } catch (...) {
            Log::Exception("unknown exception", "cancellation callback");
        }
    }
    Release(index);
}

bool IsCancelled(std::uint32_t index) {
    if (index == 0)
        return false;
    auto& reg = Reg();
    State& state = reg.states[index];
    if (state.cancelled)
        return true;
    bool cancel = state.watching && !state.watched;
    for (std::size_t i = 0; !cancel && i < state.parents.size(); ++i)
        cancel = reg.states[index].parents[i].IsCancellationRequested();
    if (cancel)
        Cancel(index);
    return cancel;
}

}  // namespace

CancellationToken::CancellationToken(std::uint32_t stateIndex) : state(stateIndex) {
    AddRef(state);
}
CancellationToken::CancellationToken(const CancellationToken& other) : state(other.state) {
    AddRef(state);
}
CancellationToken::CancellationToken(CancellationToken&& other) noexcept
    : state(std::exchange(other.state, 0)) {}
CancellationToken& CancellationToken::operator=(const CancellationToken& other) {
    if (this != &other) {
        AddRef(other.state);
        Release(state);
        state = other.state;
    }
    return *this;
}
CancellationToken& CancellationToken::operator=(CancellationToken&& other) noexcept {
    if (this != &other) {
        Release(state);
        state = std::exchange(other.state, 0);
    }
    return *this;
}
CancellationToken::~CancellationToken() {
    Release(state);
}

bool CancellationToken::IsCancellationRequested() const {
    return IsCancelled(state);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(Delegate<void()> callback) const {
    if (state == 0)
        return {};
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    State& entry = Reg().states[state];
    std::uint64_t id = entry.nextId++;
    entry.callbacks.push_back(Callback{id, std::move(callback)});
    return CancellationRegistration(*this, id);
}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : token(std::move(other.token)), id(std::exchange(other.id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        token = std::move(other.token);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (id != 0 && token.state != 0) {
        auto& callbacks = Reg().states[token.state].callbacks;
        for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
            if (it->id == id) {
                callbacks.erase(it);
                break;
            }
        }
    }
    id = 0;
    token = CancellationToken();
}

CancellationSource::CancellationSource() : state(NewState()) {}
CancellationSource::CancellationSource(CancellationSource&& other) noexcept
    : state(std::exchange(other.state, 0)) {}
CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    if (this != &other) {
        Release(state);
        state = std::exchange(other.state, 0);
    }
    return *this;
}
CancellationSource::~CancellationSource() {
    Release(state);
}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    std::uint32_t index = source.state;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled())
            continue;
        Reg().states[index].parents.push_back(token);
        // The link is removed together with this state, so the index it captures stays valid.
        auto link = token.Register(Delegate<void()>::Lambda([index] { Engine::Cancel(index); }));
        Reg().states[index].parentLinks.push_back(std::move(link));
    }
    return source;
}

CancellationToken CancellationSource::Token() const {
    return CancellationToken(state);
}

bool CancellationSource::IsCancellationRequested() const {
    return IsCancelled(state);
}

void CancellationSource::Cancel() {
    Engine::Cancel(state);
}

void CancellationSource::CancelWhenDestroyed(Ref<Object> object) {
    if (state == 0)
        return;
    State& entry = Reg().states[state];
    entry.watched = object;
    if (!entry.watching) {
        entry.watching = true;
        Reg().watches.push_back(state);
        AddRef(state);  // the watch list holds the state until the watch has fired
    }
    IsCancelled(state);
}

namespace detail {

void PollCancellationWatches() {
    auto& reg = Reg();
    if (reg.watches.empty())
        return;
    // Swap rather than move, so that both lists keep their capacity from frame to frame.
    std::swap(reg.watches, reg.scratch);
    reg.watches.clear();
    for (std::uint32_t index : reg.scratch) {
        if (!IsCancelled(index) && reg.states[index].refs > 1) {
            reg.watches.push_back(index);
            continue;
        }
        // Cancelled, or nobody but the watch list holds it any more.
        Release(index);
    }
    reg.scratch.clear();
}

std::size_t LiveCancellationStates() {
    return Reg().live;
}

}  // namespace detail
}  // namespace Engine
