#pragma once

namespace Korvo {

/// A countdown driven by its owner, who calls `Update` with the elapsed seconds (once a
/// frame, say): it waits `delay` seconds and then reports by the rule of its kind. A timer
/// is running after construction or `Reset`, ignores updates between `Pause` and `Resume`,
/// and is over after it ends by itself or by `Kill`; only `Reset` makes it run again.
/// A timer never fails; a negative delta simply lowers the accumulated time.
class TimerBase {
public:
    virtual ~TimerBase() = default;

    float delay() const { return delaySeconds; }
    float delayTimer() const { return delayElapsed; }
    bool isOver() const { return over; }
    bool isPause() const { return paused; }

    /// 0 when over; else the time left before the delay has passed, never below 0.
    float remain() const;
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void Kill() { over = true; }
    /// Every accumulated time back to 0, running and not paused.
    virtual void Reset();
    /// Adds `deltaTime` (unless over or paused) and answers whether the timer fires now.
    virtual bool Update(float deltaTime) = 0;

protected:
    explicit TimerBase(float delay) : delaySeconds(delay) {}
    /// False when over or paused; else adds the delta to the delay counter.
    bool Advance(float deltaTime);
    bool DelayPassed() const { return delayElapsed > delaySeconds; }

private:
    float delaySeconds;
    float delayElapsed = 0.0f;
    bool over = false;
    bool paused = false;
};

/// Fires once, on the first update that takes it strictly past its delay, and ends.
class OnceTimer final : public TimerBase {
public:
    explicit OnceTimer(float delay) : TimerBase(delay) {}
    bool Update(float deltaTime) override;
};

/// Fires on every update after its delay, until killed.
class ForeverTimer final : public TimerBase {
public:
    explicit ForeverTimer(float delay) : TimerBase(delay) {}
    bool Update(float deltaTime) override;
};

/// After its delay, fires each time its own counter passes `repeat`; the counter then starts
/// from 0 again (the excess is dropped, not carried over).
class RepeatTimer final : public TimerBase {
public:
    RepeatTimer(float delay, float repeat) : TimerBase(delay), repeatSeconds(repeat) {}
    float repeat() const { return repeatSeconds; }
    float repeatTimer() const { return repeatElapsed; }
    void Reset() override;
    bool Update(float deltaTime) override;

private:
    float repeatSeconds;
    float repeatElapsed = 0.0f;
};

/// After its delay, fires on every update while its own counter stays within `duration`;
/// the update that takes it beyond ends the timer without firing.
class DurationTimer final : public TimerBase {
public:
    DurationTimer(float delay, float duration) : TimerBase(delay), durationSeconds(duration) {}
    float duration() const { return durationSeconds; }
    float durationTimer() const { return durationElapsed; }
    void Reset() override;
    bool Update(float deltaTime) override;

private:
    float durationSeconds;
    float durationElapsed = 0.0f;
};

}  // namespace Korvo
