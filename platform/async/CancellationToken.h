#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <type_traits>

#include "platform/scene/Delegate.h"
#include "platform/scene/Object.h"

namespace Engine {

/// Thrown into a task or routine whose await was cancelled through its token.
/// A cancellation that escapes a routine or a forgotten task ends it without a log line:
/// cancelling is an expected way to stop work, unlike a failure.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

class CancellationRegistration;

/// A read-only view of a cancellation state, handed to the awaits that should honour it.
///
/// Tokens are plain values (trivially copyable and destructible, so they can travel inside any
/// awaitable). A token reads as cancelled once its source has been cancelled or destroyed:
/// a source that is gone can never let the waiting go on, and whatever waits on it usually
/// does so for an owner that is gone too. The default token is never cancelled. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;

    /// The token that is never cancelled.
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    /// False for the default token: nothing can ever cancel it.
    bool CanBeCanceled() const { return state != 0; }
    /// Throws `OperationCanceled` once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` when cancellation is requested, or at once when it already was.
    /// The callback stays registered while the returned registration lives.
    [[nodiscard]] CancellationRegistration Register(Delegate<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a.state == b.state && a.generation == b.generation;
    }

private:
    friend class CancellationSource;
    friend class CancellationRegistration;
    CancellationToken(std::uint32_t state, std::uint32_t generation) : state(state), generation(generation) {}

    std::uint32_t state = 0;
    std::uint32_t generation = 0;
};

/// Keeps a callback registered with a token; destroying or disposing it removes the callback.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(CancellationToken token, std::uint64_t id) : token(token), id(id) {}

    CancellationToken token;
    std::uint64_t id = 0;
};

/// The side that cancels: owns a cancellation state and hands out its tokens.
///
/// Cancelling runs the registered callbacks at once, in the order they were added; awaits
/// that honour the token end with `OperationCanceled` at the scheduler's next step.
/// Destroying a source cancels it first.
/// A source can be linked to other tokens (it is cancelled with any of them) and can watch an
/// object (it is cancelled when that object is destroyed). Main thread only.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(CancellationSource&& other) noexcept;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource();

    /// A source that is cancelled as soon as any of `tokens` is.
    static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    /// Requests cancellation; a second call does nothing.
    void Cancel();
    /// Cancels this source once `object` has been destroyed. The check is made whenever a
    /// token is asked and at every scheduler update, so callbacks run at the latest then.
    void CancelWhenDestroyed(Ref<Object> object);

private:
    void Close();

    std::uint32_t state = 0;
    std::uint32_t generation = 0;
};

static_assert(std::is_trivially_destructible_v<CancellationToken>);

namespace detail {
/// Cancels the sources whose watched object has gone; called by the scheduler every update.
void PollCancellationWatches();
/// States alive now, for leak checks in tests.
std::size_t LiveCancellationStates();
}  // namespace detail

}  // namespace Engine
