/*
 * Compares each accelerometer reading with its running average and calls the subscribers when the
 * two lie far enough apart. Subscribers are kept in the world's state and not in the detector, so
 * they can be added before one exists. `Start` derives the filter factor and the squared threshold
 * once, so later changes to the settings behind them have no effect.
 */
#include "framework/ui/input/ShakeDetector.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Korvo {

ENGINE_COMPONENT(ShakeDetector);

namespace {

struct Subscription {
    std::vector<ShakeDetector::ShakeDetectedHandler> handlers;
};

std::vector<ShakeDetector::ShakeDetectedHandler>& Subscribers() {
    return Engine::WorldState<Subscription>::Get().handlers;
}

std::string VectorText(glm::vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

void ShakeDetector::Describe(Engine::Fields<ShakeDetector>& fields) {
    fields.Add("accelerometerUpdateInterval", &ShakeDetector::accelerometerUpdateInterval);
    fields.Add("lowPassKernelWidthInSeconds", &ShakeDetector::lowPassKernelWidthInSeconds);
    fields.Add("shakeDetectionThreshold", &ShakeDetector::shakeDetectionThreshold);
    fields.Add("repeatDelay", &ShakeDetector::repeatDelay);
}

void ShakeDetector::AddOnShakeDetected(ShakeDetectedHandler handler) {
    Subscribers().push_back(std::move(handler));
}

void ShakeDetector::RemoveOnShakeDetected(const ShakeDetectedHandler& handler) {
    auto& list = Subscribers();
    // Searches from the back, so of several equal subscriptions the latest goes, and just that
    // one.
    for (auto at = list.end(); at != list.begin();) {
        --at;
        if (*at == handler) {
            list.erase(at);
            return;
        }
    }
}

std::size_t ShakeDetector::SubscriberCount() {
    return Subscribers().size();
}

void ShakeDetector::Start() {
    filterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Squared to match the squared length in `Update`, which saves a root: 2 g is stored as 4.
    threshold = shakeDetectionThreshold * shakeDetectionThreshold;
    // Starting from zero, gravity itself would count as a departure.
    lowPass = Engine::Input::Acceleration();
    deadTime = 0.0f;
}

void ShakeDetector::Update() {
    if (deadTime > 0.0f) {
        deadTime -= Engine::Time::deltaTime();
        return;
    }
    reading = Engine::Input::Acceleration();
    lowPass += (reading - lowPass) * std::clamp(filterFactor, 0.0f, 1.0f);
    // Taken after the average has moved: with a factor of 1/60, a jump of 2 g leaves about 1.97
    // and stays below a threshold of 2.
    delta = reading - lowPass;
    if (glm::dot(delta, delta) >= threshold) {
        deadTime = repeatDelay;
        // A copy: a handler may subscribe or leave while the event runs.
        const auto handlers = Subscribers();
        // A handler removed during this loop is still called in this round.
        for (const auto& handler : handlers)
            if (handler)
                handler();
    }
}

void ShakeDetector::OnDestroy() {
    Subscribers().clear();
}

std::string ShakeDetector::ToString() const {
    return "[ShakeDetector]\n  lowPassValue=" + VectorText(lowPass) +
           "\n  deltaAcceleration=" + VectorText(delta);
}

}  // namespace Korvo
