#include "platform/animation/ClipTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClip.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"

namespace Engine {
namespace {

// A pathological speed could cross a tiny clip millions of times in one frame; nobody can
// see more than this many passes a frame.
constexpr int maximumPasses = 1000;

bool Inside(double at, double from, double to, bool forward, bool includeStart) {
    if (forward)
        return (at > from || (includeStart && at == from)) && at <= to;
    return at >= to && at < from;
}

struct Instant {
    double at;
    // The pass the instant belongs to, so that what meets at one instant keeps the order of
    // the passes: the end of one pass before the start of the next.
    double pass;
};

// The instants of a point of the clip on the unbounded timeline between `lo` and `hi`.
void Instants(double point, double length, WrapMode mode, double lo, double hi, std::vector<Instant>& out) {
    if (mode == WrapMode::Once || mode == WrapMode::ClampForever || length <= 0.0) {
        out.push_back({point, 0.0});
        return;
    }
    double period = mode == WrapMode::PingPong ? 2.0 * length : length;
    auto first = static_cast<long long>(std::floor((lo - point) / period)) - 1;
    auto last = static_cast<long long>(std::ceil((hi + point) / period)) + 1;
    last = std::min(last, first + maximumPasses);
    for (long long k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * period;
        if (mode == WrapMode::Loop) {
            out.push_back({base + point, static_cast<double>(k)});
        } else {
            // A ping-pong period is a pass forward and a pass back, which meets the point mirrored.
            out.push_back({base + point, 2.0 * static_cast<double>(k)});
            out.push_back({base - point, 2.0 * static_cast<double>(k) - 1.0});
        }
    }
}

}  // namespace

float ClipTimeline::WrapTime(double time, float length, WrapMode mode) {
    double l = length;
    if (l <= 0.0)
        return 0.0f;
    switch (mode) {
        case WrapMode::Loop: {
            double wrapped = std::fmod(time, l);
            if (wrapped < 0.0)
                wrapped += l;
            return static_cast<float>(wrapped);
        }
        case WrapMode::PingPong: {
            double wrapped = std::fmod(std::fabs(time), 2.0 * l);
            return static_cast<float>(wrapped <= l ? wrapped : 2.0 * l - wrapped);
        }
        default:
            return static_cast<float>(std::clamp(time, 0.0, l));
    }
}

bool ClipTimeline::ReachedEnd(double to, float length, float speed) {
    if (speed > 0.0f)
        return to >= static_cast<double>(length);
    if (speed < 0.0f)
        return to <= 0.0;
    return false;
}

std::vector<ClipTimeline::Crossing> ClipTimeline::Collect(const std::vector<ClipEvent>& events, float length,
                                                          WrapMode mode, double from, double to,
                                                          bool freshStart) {
    std::vector<Crossing> found;
    Collect(events, length, mode, from, to, freshStart, found);
    return found;
}

void ClipTimeline::Collect(const std::vector<ClipEvent>& events, float length, WrapMode mode, double from,
                           double to, bool freshStart, std::vector<Crossing>& found) {
    found.clear();
    if (from == to)
        return;
    bool forward = to > from;
    double l = length;
    double lo = std::min(from, to), hi = std::max(from, to);
    bool clamped = mode == WrapMode::Once || mode == WrapMode::ClampForever || l <= 0.0;
    // A clamped clip's time stands still outside [0, length]: only the part inside counts.
    double a = from, b = to;
    if (clamped) {
        a = std::clamp(from, 0.0, std::max(l, 0.0));
        b = std::clamp(to, 0.0, std::max(l, 0.0));
        if (a == b && !(freshStart && forward && a == 0.0))
            return;
    }
    bool includeStart = freshStart && forward && from == 0.0;
    struct Found {
        Crossing crossing;
        double pass;
    };
    // Scratch lists kept from call to call: clips are advanced every frame.
    thread_local std::vector<Found> met;
    thread_local std::vector<Instant> instants;
    met.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        instants.clear();
        Instants(static_cast<double>(events[i].time), l, mode, lo, hi, instants);
        for (const Instant& instant : instants) {
            // A fresh start meets only what begins its own pass, not the end of the one before.
            bool before = includeStart && instant.at == a && instant.pass < 0.0;
            if (!before && Inside(instant.at, a, b, forward, includeStart))
                met.push_back({Crossing{instant.at, static_cast<int>(i)}, instant.pass});
        }
    }
    // The ends of passes: the clip's end going forward, its start going back, and for
    // repeating modes every multiple of the length. The starting point is never an end.
    if (clamped) {
        double end = forward ? l : 0.0;
        if (Inside(end, a, b, forward, false))
            met.push_back({Crossing{end, -1}, forward ? 0.5 : -0.5});
    } else {
        auto first = static_cast<long long>(std::floor(lo / l));
        auto last = std::min(static_cast<long long>(std::ceil(hi / l)), first + maximumPasses);
        for (long long k = first; k <= last; ++k) {
            double at = static_cast<double>(k) * l;
            if (Inside(at, a, b, forward, false))
                met.push_back({Crossing{at, -1}, static_cast<double>(k) - 0.5});
        }
    }
    // The order is total (entries equal in every key are alike), so an unstable sort gives the
    // same list without a scratch buffer.
    std::sort(met.begin(), met.end(), [forward](const Found& x, const Found& y) {
        if (x.crossing.at != y.crossing.at)
            return forward ? x.crossing.at < y.crossing.at : x.crossing.at > y.crossing.at;
        if (x.pass != y.pass)
            return forward ? x.pass < y.pass : x.pass > y.pass;
        return x.crossing.event < y.crossing.event;
    });
    // A ping-pong turn meets its point from both passes: it counts once, in the first.
    for (const Found& item : met) {
        bool seen = item.crossing.event >= 0 &&
                    std::any_of(found.begin(), found.end(), [&item](const Crossing& earlier) {
                        return earlier.event == item.crossing.event && earlier.at == item.crossing.at;
                    });
        if (!seen)
            found.push_back(item.crossing);
    }
}

namespace {
const AnimationEvents::Fired* current = nullptr;
}

void AnimationEvents::Send(Entity& entity, const AnimationClip& clip, const std::string& stateName,
                           const ClipEvent& event) {
    std::vector<std::string> arguments;
    if (event.argument)
        arguments.push_back(*event.argument);
    else if (Object* object = event.objectArgument.Get())
        arguments.push_back(object->GetName());
    // The receivers may add or remove components: call those that were there.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : entity.Components())
        receivers.emplace_back(component.get());
    Fired fired{&clip, stateName, &event};
    const Fired* outer = current;
    current = &fired;
    bool received = false;
    for (auto& receiver : receivers) {
        Component* component = receiver.Get();
        if (component == nullptr || component->IsBeingDestroyed())
            continue;
        const ComponentType* type = component->Type();
        if (type == nullptr || type->fields == nullptr ||
            type->fields->FindMethod(event.functionName) == nullptr)
            continue;
        received = true;
        FrameLoop::Guard("animation event", [&] { component->SendMessage(event.functionName, arguments); });
    }
    current = outer;
    if (!received)
        Log::Error("animation event \"" + event.functionName + "\" of clip \"" + clip.name + "\" on \"" +
                   entity.Path() + "\" has no receiver");
}

const AnimationEvents::Fired* AnimationEvents::Current() {
    return current;
}

}  // namespace Engine
