#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "platform/render/Texture.h"
#include "platform/widgets/core/UIWidget.h"

namespace Engine {

/// A widget that shows a whole texture of its own (a downloaded picture, a render
/// target) rather than art from the atlas: the texture set by code, or the PNG at the
/// resource path `texturePath`. `uvRect` picks the part shown (x, y, width, height in
/// shares of the texture, from its bottom left).
class UITexture : public UIWidget {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIWidget::Describe(fields);
        fields.Add("texturePath", &UITexture::texturePath);
        fields.Add("uvRect", &UITexture::uvRect);
    }

    std::string texturePath;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// The texture shown: the one set by code, else the one loaded from `texturePath`.
    Texture* mainTexture();
    /// Shows a texture owned elsewhere; it must outlive its use or be replaced.
    void SetTexture(Texture* texture);
    /// Sizes the widget to the texture's pixels.
    void MakePixelPerfect() override;

protected:
    void DrawWidget(UIDrawContext& context) override;

private:
    Ref<Texture> shown;
    std::vector<Quad> quads;
    std::unique_ptr<Texture> loaded;
    std::string loadedPath;
};

}  // namespace Engine
