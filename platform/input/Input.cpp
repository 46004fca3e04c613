/*
 * Queues raw events as they are pushed and turns them into one consistent picture per frame.
 * BeginFrame retires finished touches, clears the one-frame key and wheel values, and offers each
 * queued event to an Intake, which applies it or leaves it for the next frame. Then it raises the
 * overlay touch phase, the touch phase, the gestures and the pause notices, in that order, so a
 * claim made in an earlier stage is seen by the later ones. The getters read the state left by the
 * latest BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <variant>

#include <glm/geometric.hpp>

#include "platform/input/ApplicationEvents.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

struct KeyEvent {
    Key key;
    bool down;
};
struct WheelEvent {
    float dy;
};
struct AccelerationEvent {
    glm::vec3 value;
};
using Event = std::variant<PointerEvent, KeyEvent, WheelEvent, AccelerationEvent>;

constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

struct InputState {
    // Holds new events and those an earlier frame put off; the older ones stay in front.
    std::deque<Event> queue;
    std::array<bool, keyCount> held{};
    std::array<bool, keyCount> down{};
    std::array<bool, keyCount> up{};
    float wheel = 0.0f;
    glm::vec3 acceleration{0.0f, 0.0f, -1.0f};
    glm::vec2 pointer{0.0f};
    std::vector<Touch> touches;
    // Ids of touches in the list above; a claim is dropped together with its touch.
    std::vector<std::uint32_t> claimed;
    std::uint32_t lastTouchId = 0;
    Signal<void()> overlayTouchPhase;
    Signal<void()> touchPhase;
};

InputState& State() {
    return WorldState<InputState>::Get();
}

std::size_t Index(Key key) {
    auto index = static_cast<std::size_t>(key);
    // Any value out of range becomes keyCount, which callers must test for before they index the
    // key arrays.
    return index < keyCount ? index : keyCount;
}

bool IsActive(const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

Touch* ActiveTouch(InputState& state, int pointerId) {
    for (auto& touch : state.touches) {
        // A finished touch stays listed until the next frame, so matching the pointer alone could
        // find one that is already over.
        if (touch.pointerId == pointerId && IsActive(touch))
            return &touch;
    }
    return nullptr;
}

// Keeps the touches that are still down, as stationary until an event says otherwise.
void RetireTouches(InputState& state) {
    // Ended and canceled touches have been visible for one whole frame by now.
    std::erase_if(state.touches, [&state](const Touch& touch) {
        if (IsActive(touch))
            return false;
        std::erase(state.claimed, touch.touchId);
        return true;
    });
    for (auto& touch : state.touches) {
        // Restarts the frame's movement from zero; without this, a delta would keep growing from
        // an older position.
        touch.previousPosition = touch.position;
        touch.phase = TouchPhase::Stationary;
    }
}

void MoveTouch(Touch& touch, glm::vec2 position, double time) {
    touch.position = position;
    touch.time = time;
    // Never shrinks, so a finger that returns to its start still counts as having strayed.
    touch.maxDistance = std::max(touch.maxDistance, glm::distance(position, touch.startPosition));
}

// What one frame takes in: per finger either a run of moves or a single press, release or
// cancel; per key a single change. Everything after that waits for the next frame, in order.
class Intake {
public:
    explicit Intake(InputState& state) : state(state) {}

    // False when the event must wait for the next frame.
    bool Apply(const Event& event) {
        return std::visit([this](const auto& e) { return Take(e); }, event);
    }

private:
    bool Take(const PointerEvent& event) {
        const int id = event.pointerId;
        // Once one event of a finger waits, its later ones must wait as well, or a release could
        // overtake its press.
        if (Contains(blockedPointers, id))
            return false;
        const glm::vec2 position{event.x, event.y};
        // A negative timestamp stands for the current unscaled time.
        const double time = event.timestamp < 0.0 ? Time::unscaledTime() : event.timestamp;
        Touch* touch = ActiveTouch(state, id);
        // Down, Move and Up queued together spread over three frames: the first takes the press,
        // the second the move, and the third the release.
        if (event.phase != PointerPhase::Move && Contains(movedPointers, id))
            return Block(id);
        state.pointer = position;
        switch (event.phase) {
            case PointerPhase::Move:
                if (touch != nullptr) {
                    MoveTouch(*touch, position, time);
                    // Compared with the position at the frame's start, so a run of moves that
                    // comes back to it counts as stationary.
                    touch->phase = touch->position == touch->previousPosition ? TouchPhase::Stationary
                                                                              : TouchPhase::Moved;
                    // Noted only for a pressed finger; a pointer moving without a touch does not
                    // delay a press in the same frame.
                    movedPointers.push_back(id);
                }
                return true;
            case PointerPhase::Down:
                if (touch != nullptr) {
                    // A press without a release before it: the old touch ends as canceled and
                    // the new one begins next frame.
                    touch->phase = TouchPhase::Canceled;
                    // The press stays queued, and the next frame removes the canceled touch before
                    // it offers the press again.
                    return Block(id);
                }
                Begin(id, position, time);
                blockedPointers.push_back(id);
                return true;
            case PointerPhase::Up:
            case PointerPhase::Cancel:
                if (touch != nullptr) {
                    MoveTouch(*touch, position, time);
                    touch->phase = event.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    blockedPointers.push_back(id);
                }
                // A release without an active touch is used up here rather than kept waiting
                // forever.
                return true;
        }
        return true;
    }

    bool Take(const KeyEvent& event) {
        const std::size_t key = Index(event.key);
        if (key >= keyCount)
            return true;
        // A press and release arriving together show as down in one frame and up in the next, so a
        // quick key stroke is not lost.
        if (blockedKeys[key])
            return false;
        if (event.down == state.held[key])
            return true;  // a repeat, or a release of a key that is not held
        state.held[key] = event.down;
        (event.down ? state.down : state.up)[key] = true;
        blockedKeys[key] = true;
        return true;
    }

    bool Take(const WheelEvent& event) {
        // Wheel steps add up within a frame, whereas for acceleration the last value wins.
        state.wheel += event.dy;
        return true;
    }

    bool Take(const AccelerationEvent& event) {
        state.acceleration = event.value;
        return true;
    }

    void Begin(int pointerId, glm::vec2 position, double time) {
        Touch touch;
        touch.touchId = ++state.lastTouchId;
        if (touch.touchId == 0)
            touch.touchId = ++state.lastTouchId;  // 0 stays "no touch" after wrapping round
        touch.pointerId = pointerId;
        touch.phase = TouchPhase::Began;
        touch.position = touch.startPosition = touch.previousPosition = position;
        touch.startTime = touch.time = time;
        state.touches.push_back(touch);
    }

    bool Block(int pointerId) {
        // Also holds back the finger's remaining events this frame, which keeps their order.
        blockedPointers.push_back(pointerId);
        return false;
    }

    static bool Contains(const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    // An Intake lives for one BeginFrame, so its block lists start empty each frame.
    InputState& state;
    std::vector<int> blockedPointers;
    std::vector<int> movedPointers;
    std::array<bool, keyCount> blockedKeys{};
};

}  // namespace

void Input::PushPointer(const PointerEvent& event) {
    State().queue.emplace_back(event);
}

void Input::PushKey(Key key, bool down) {
    State().queue.emplace_back(KeyEvent{key, down});
}

void Input::PushWheel(float dy) {
    State().queue.emplace_back(WheelEvent{dy});
}

void Input::PushAcceleration(glm::vec3 value) {
    State().queue.emplace_back(AccelerationEvent{value});
}

void Input::BeginFrame() {
    auto& state = State();
    // Must come before the intake, which would otherwise have its new phases overwritten with
    // stationary.
    RetireTouches(state);
    state.down.fill(false);
    state.up.fill(false);
    state.wheel = 0.0f;

    // Events that cannot apply yet move to the front and wait, in order, for the next frame;
    // compacting in place keeps the queue's storage from one frame to the next.
    Intake intake(state);
    // Marks where the next waiting event goes. Of A, B, C, D with B and D waiting, B moves to the
    // first place and D to the second, and the erase drops the rest.
    auto kept = state.queue.begin();
    for (auto event = state.queue.begin(); event != state.queue.end(); ++event) {
        if (!intake.Apply(*event)) {
            if (kept != event)
                *kept = *event;
            ++kept;
        }
    }
    state.queue.erase(kept, state.queue.end());

    // Handlers run after the queue has been walked, so an event they push waits for the next frame
    // and cannot upset the iteration.
    state.overlayTouchPhase.Raise();
    state.touchPhase.Raise();
    Gestures::Dispatch();
    ApplicationEvents::DeliverPending();
}

bool Input::GetKeyDown(Key key) {
    std::size_t index = Index(key);
    return index < keyCount && State().down[index];
}

bool Input::GetKey(Key key) {
    std::size_t index = Index(key);
    return index < keyCount && State().held[index];
}

bool Input::GetKeyUp(Key key) {
    std::size_t index = Index(key);
    return index < keyCount && State().up[index];
}

void Input::ConsumeKey(Key key) {
    std::size_t index = Index(key);
    if (index >= keyCount)
        return;
    // Clears only the one-frame changes; `held` stays, so GetKey still answers true while the key
    // is down.
    State().down[index] = false;
    State().up[index] = false;
}

glm::vec2 Input::PointerPosition() {
    return State().pointer;
}

bool Input::IsPointerDown() {
    const auto& touches = State().touches;
    return std::any_of(touches.begin(), touches.end(), IsActive);
}

float Input::WheelDelta() {
    return State().wheel;
}

glm::vec3 Input::Acceleration() {
    return State().acceleration;
}

const std::vector<Touch>& Input::Touches() {
    // The list itself, not a copy: the next BeginFrame changes it, and pointers from FindTouch
    // into it may then no longer hold.
    return State().touches;
}

const Touch* Input::FindTouch(std::uint32_t touchId) {
    for (const auto& touch : State().touches) {
        if (touch.touchId == touchId)
            return &touch;
    }
    return nullptr;
}

void Input::ClaimTouch(std::uint32_t touchId) {
    auto& state = State();
    // Unknown ids are ignored, since no touch would ever retire their claim, and a second claim
    // adds nothing.
    if (FindTouch(touchId) != nullptr && !IsClaimed(touchId))
        state.claimed.push_back(touchId);
}

bool Input::IsClaimed(std::uint32_t touchId) {
    const auto& claimed = State().claimed;
    return std::find(claimed.begin(), claimed.end(), touchId) != claimed.end();
}

Signal<void()>& Input::OnTouchPhase() {
    return State().touchPhase;
}

Signal<void()>& Input::OnOverlayTouchPhase() {
    return State().overlayTouchPhase;
}

std::size_t Input::PendingEventCount() {
    // After BeginFrame this counts the events put off to the next frame, plus any that handlers
    // pushed.
    return State().queue.size();
}

}  // namespace Engine
