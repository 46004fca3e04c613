#include "framework/services/DownloadedTexture.h"

#include "platform/render/Texture.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/visual/UITexture.h"

namespace Korvo {

ENGINE_COMPONENT(DownloadedTexture);

DownloadedTexture::DownloadedTexture() = default;
DownloadedTexture::~DownloadedTexture() = default;

void DownloadedTexture::Show(Engine::UITexture& widget, std::unique_ptr<Engine::Texture> texture) {
    DownloadedTexture* holder = widget.GetComponent<DownloadedTexture>();
    if (holder == nullptr)
        holder = &widget.entity().AddComponent<DownloadedTexture>();
    // The widget moves to the new texture before the old one goes.
    widget.SetTexture(texture.get());
    holder->held = std::move(texture);
}

}  // namespace Korvo
