#pragma once

#include <cstdint>

#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// How a camera is fitted to its reference sprite: the sprite's width fills the screen
/// (`Vertical`), its height does (`Horizontal`), or the whole sprite stays visible (`Entire`).
enum class FitMode : std::int32_t { Vertical = 0, Horizontal = 1, Entire = 2 };
/// When the fit is made: as the component is created, or at its start step.
enum class StartMode : std::int32_t { WhenCreated = 0, WhenStarted = 1 };

/// Sizes an orthographic camera so that a reference sprite fills the screen as `fitMode`
/// says, once. A missing sprite or camera is a set-up error of the scene.
class ViewportSpriteBoundFit : public Engine::Component {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("cameraBoundSprite", &ViewportSpriteBoundFit::cameraBoundSprite);
        fields.Add("cam", &ViewportSpriteBoundFit::cam);
        fields.Add("fitMode", &ViewportSpriteBoundFit::fitMode);
        fields.Add("startMode", &ViewportSpriteBoundFit::startMode);
    }

    Engine::Ref<Engine::SpriteRenderer> cameraBoundSprite;
    Engine::Ref<Engine::Camera> cam;
    FitMode fitMode = FitMode::Entire;
    StartMode startMode = StartMode::WhenStarted;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

protected:
    void DoFit();
    virtual void DoVerticalFit();
    virtual void DoHorizontalFit();
    virtual void DoEntireFit();

    /// The screen's size in pixels and the sprite's world size.
    float ScreenAspect() const;
    glm::vec2 Bounds() const;
};

/// The same fit for a camera that would look with a perspective: the entire fit sets the
/// field of view (the sprite's height × `perspectiveRatio`, widened for narrow screens);
/// the vertical and horizontal fits set the orthographic size as the plain fit does.
class ViewportSpriteBoundFitPerspective final : public ViewportSpriteBoundFit {
public:
    static void Describe(Engine::Fields<ViewportSpriteBoundFitPerspective>& fields) {
        ViewportSpriteBoundFit::Describe(fields);
        fields.Add("perspectiveRatio", &ViewportSpriteBoundFitPerspective::perspectiveRatio);
    }

    float perspectiveRatio = 23.88f;

protected:
    void DoEntireFit() override;
};

}  // namespace Korvo

namespace Engine {
template <>
struct EnumNames<Korvo::FitMode> {
    static const std::vector<std::pair<std::string_view, Korvo::FitMode>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::FitMode>> table = {
            {"Vertical", Korvo::FitMode::Vertical},
            {"Horizontal", Korvo::FitMode::Horizontal},
            {"Entire", Korvo::FitMode::Entire}};
        return &table;
    }
};
template <>
struct EnumNames<Korvo::StartMode> {
    static const std::vector<std::pair<std::string_view, Korvo::StartMode>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::StartMode>> table = {
            {"WhenCreated", Korvo::StartMode::WhenCreated}, {"WhenStarted", Korvo::StartMode::WhenStarted}};
        return &table;
    }
};
}  // namespace Engine
