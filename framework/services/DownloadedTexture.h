#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Engine {
class Texture;
class UITexture;
}  // namespace Engine

namespace Korvo {

/// Keeps a downloaded texture alive for the texture widget on its entity, which only refers
/// to what it shows. Added by the download calls that target a widget; a newer texture
/// replaces the one held, and the texture goes with the entity.
class DownloadedTexture : public Engine::Component {
public:
    DownloadedTexture();
    ~DownloadedTexture() override;

    /// Shows `texture` on `widget` and holds it on the widget's entity.
    static void Show(Engine::UITexture& widget, std::unique_ptr<Engine::Texture> texture);

    Engine::Texture* texture() const { return held.get(); }
    bool WantsUpdates() const override { return false; }

private:
    std::unique_ptr<Engine::Texture> held;
};

}  // namespace Korvo
