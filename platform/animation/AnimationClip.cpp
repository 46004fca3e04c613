/*
 * Holds a clip's data records and derives its short name, length and playable curves from them.
 * The playable curves are built from the keys on first use, so code here that reads them calls
 * Prepare first.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/animation/ClipBinding.h"
#include "platform/animation/ClipTimeline.h"

namespace Engine {

ENGINE_ASSET(AnimationClip);

void ClipCurve::Describe(Fields<ClipCurve>& fields) {
    fields.Add("path", &ClipCurve::path);
    fields.Add("component", &ClipCurve::component);
    fields.Add("property", &ClipCurve::property);
    fields.Add("keys", &ClipCurve::keys);
}

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Add("time", &ClipEvent::time);
    fields.Add("function", &ClipEvent::functionName);
    fields.Add("argument", &ClipEvent::argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length);
    fields.Add("frameRate", &AnimationClip::frameRate);
    fields.Add("wrapMode", &AnimationClip::wrapMode);
    fields.Add("curves", &AnimationClip::curves);
    fields.Add("events", &AnimationClip::events);
}

std::string AnimationClip::ClipName() const {
    auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void AnimationClip::Prepare() const {
    // Equal sizes count as up to date, so code that edits an existing curve's keys has to clear
    // the prepared list itself.
    if (prepared.size() == curves.size())
        return;
    prepared.clear();
    for (const auto& curve : curves)
        prepared.emplace_back(curve.keys);
}

float AnimationClip::Length() const {
    // A set length wins over the keys: with length 1 and a last key at 1.5 the result is 1.
    if (length > 0.0f)
        return length;
    Prepare();
    float end = 0.0f;
    for (const auto& curve : prepared)
        end = std::max(end, curve.EndTime());
    return end;
}

const AnimationCurve& AnimationClip::Curve(std::size_t index) const {
    Prepare();
    if (index >= prepared.size())
        throw std::out_of_range("clip " + name + " has no curve " + std::to_string(index));
    return prepared[index];
}

void AnimationClip::AddCurve(ClipCurve curve) {
    curves.push_back(std::move(curve));
    // Ends the life of curves that Curve() returned by reference.
    prepared.clear();
}

void AnimationClip::SampleAnimation(Entity& root, float time) const {
    // Binds anew on each call, which suits a single pose more than one every frame.
    ClipBinding(*this, root)
        .Apply(ClipTimeline::WrapTime(time, Length(), ResolveWrapMode(wrapMode, wrapMode)));
}

}  // namespace Engine
