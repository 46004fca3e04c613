/*
 * Draws one texture as a single quad, preferring a texture set by code to the PNG named by a path,
 * which is loaded when first needed.
 */
#include "platform/widgets/visual/UITexture.h"

#include "platform/scene/Resources.h"

namespace Engine {

ENGINE_COMPONENT(UITexture);

Texture* UITexture::mainTexture() {
    // When the reference is empty, the texture from the path takes over.
    if (Texture* set = shown.Get())
        return set;
    if (texturePath.empty())
        return nullptr;
    if (texturePath != loadedPath) {
        // Remembered before the load, so a path without a PNG is not looked up again until it
        // changes.
        loadedPath = texturePath;
        loaded.reset();
        if (auto file = Resources::Locate(texturePath, ".png"))
            loaded = Texture::FromFile(file->string());
    }
    return loaded.get();
}

void UITexture::SetTexture(Texture* texture) {
    shown = Ref<Texture>(texture);
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    // A texture 512 wide with a uvRect width of 0.5 makes the widget 256 wide.
    if (Texture* texture = mainTexture())
        SetDimensions(static_cast<float>(texture->Width()) * uvRect.z,
                      static_cast<float>(texture->Height()) * uvRect.w);
}

void UITexture::DrawWidget(UIDrawContext& context) {
    Texture* texture = mainTexture();
    if (texture == nullptr)
        return;
    const RectF r = LocalRect();
    Quad quad;
    // Corners run from the top left clockwise. A uvRect with y 0 and height 0.25 shows the bottom
    // quarter: v is 0.75 at the top and 1 at the bottom.
    const float xs[4] = {r.x, r.Right(), r.Right(), r.x};
    const float ys[4] = {r.Bottom(), r.Bottom(), r.y, r.y};
    const float us[4] = {uvRect.x, uvRect.x + uvRect.z, uvRect.x + uvRect.z, uvRect.x};
    // Texture rows run downwards from the top.
    const float vs[4] = {1.0f - (uvRect.y + uvRect.w), 1.0f - (uvRect.y + uvRect.w), 1.0f - uvRect.y,
                         1.0f - uvRect.y};
    for (int i = 0; i < 4; ++i) {
        Vertex& corner = quad.corners[i];
        context.toOutput.Apply(xs[i], ys[i], corner.x, corner.y);
        corner.colour = ToRgba8(context.colour);
        corner.u = us[i];
        corner.v = vs[i];
    }
    if (context.soft) {
        // ApplySoftClip takes a list, so the quad goes through the reused vector.
        quads.assign(1, quad);
        ApplySoftClip(quads, context.softClip);
        context.pass.list.AddQuads(texture, DrawState(), context.key, quads, context.clip);
        return;
    }
    context.pass.list.AddQuad(texture, DrawState(), context.key, quad, context.clip);
}

}  // namespace Engine
