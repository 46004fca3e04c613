#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/async/CancellationToken.h"

namespace Engine::detail {

enum class WaitPhase : std::uint8_t { Update, EndOfFrame };

inline constexpr std::uint32_t noRoutine = 0xFFFFFFFFu;

/// One suspended coroutine and the condition it waits for, as the scheduler sees it.
///
/// Every awaiter that goes through the scheduler derives from this. It lives inside the
/// suspended coroutine's frame, so waiting allocates nothing; when that frame is destroyed
/// while suspended, the destructor takes the wait out of the scheduler's list.
class PendingWait {
public:
    PendingWait() = default;
    explicit PendingWait(CancellationToken token) : token(token) {}
    PendingWait(const PendingWait&) = delete;
    PendingWait& operator=(const PendingWait&) = delete;
    virtual ~PendingWait();

    /// Asked by the scheduler once per step in which the wait may end. A failure of the
    /// condition itself is kept and thrown into the coroutine when it resumes.
    bool Poll() {
        if (token.IsCancellationRequested()) {
            cancelled = true;
            return true;
        }
        try {
            return Done();
        } catch (...) {
            error = std::current_exception();
            return true;
        }
    }

    CancellationToken token;
    std::coroutine_handle<> handle;
    std::uint32_t routine = noRoutine;  // the routine slot this wait belongs to, if any
    std::int32_t index = -1;            // the position in the scheduler's list while registered
    std::int64_t frame = 0;             // the frame in which the wait began
    WaitPhase phase = WaitPhase::Update;
    bool begunAtEnd = false;  // began while the scheduler was running end-of-frame waits

protected:
    virtual bool Done() = 0;

    /// Checks the token before suspending; true when the await must end at once.
    bool CancelledAlready() {
        cancelled = token.IsCancellationRequested();
        return cancelled;
    }
    /// Throws what ended the wait other than its condition.
    void ThrowIfFailed() const {
        if (error)
            std::rethrow_exception(error);
        if (cancelled)
            throw OperationCanceled();
    }

private:
    bool cancelled = false;
    std::exception_ptr error;
};

/// Adds a suspended wait to the scheduler's list for its phase (set `handle`, `routine` and
/// `phase` first).
void Register(PendingWait& wait);
void Unregister(PendingWait& wait);

inline PendingWait::~PendingWait() {
    if (index >= 0)
        Unregister(*this);
}

}  // namespace Engine::detail
