/*
 * Records drawing commands as plain entries and replays them in order on a render device. The
 * recording methods touch no device; sizes, targets and object references are resolved only in
 * Execute, which leaves the list unchanged so that it can run again in the next frame. Execute
 * owns the temporary textures for one run, and onCamera follows the current target so that clears
 * and renderers use the right pixel origin. The camera's image is the target again when the run
 * ends.
 */
#include "platform/render/scene/CommandBuffer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/Renderer.h"
#include "platform/scene/Entity.h"

namespace Engine {

// Inside the initialiser the parameter hides the member of the same name, so it is the argument
// that is moved from.
CommandBuffer::CommandBuffer(std::string name) : name(std::move(name)) {}
CommandBuffer::~CommandBuffer() = default;

void CommandBuffer::Clear() {
    commands.clear();
}

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int, FilterMode, RenderTextureFormat) {
    // Id 0 stands for the camera's own image in Target, so a temporary under it could not be
    // selected.
    if (id == 0)
        throw std::invalid_argument("a temporary target needs an id other than 0");
    Command command = Make(Command::Kind::GetTemporary);
    command.id = id;
    // Sizes are stored as given, because the viewport that replaces a size of 0 or less is known
    // only in Execute.
    command.width = width;
    command.height = height;
    commands.push_back(command);
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
    Command command = Make(Command::Kind::Release);
    command.id = id;
    commands.push_back(command);
}

void CommandBuffer::SetRenderTarget(Target target) {
    Command command = Make(Command::Kind::SetTarget);
    command.id = target.id;
    commands.push_back(command);
}

void CommandBuffer::ClearRenderTarget(bool, bool clearColour, const Color& colour) {
    Command command = Make(Command::Kind::ClearTarget);
    command.flag = clearColour;
    command.colour = colour;
    commands.push_back(command);
}

void CommandBuffer::DrawRenderer(Renderer& renderer, Material& material) {
    Command command = Make(Command::Kind::DrawRenderer);
    command.renderer = &renderer;
    command.material = &material;
    command.hasMaterial = true;
    commands.push_back(command);
}

void CommandBuffer::Blit(int sourceId, Target destination, const Material* material) {
    Command command = Make(Command::Kind::Blit);
    command.id = sourceId;
    // For a blit the width field carries the destination id, with 0 for the camera's image.
    command.width = destination.id;
    // The reference type holds a non-const Material; Execute reads it back through a const
    // pointer.
    command.material = const_cast<Material*>(material);
    // Records that a material was asked for. Without this, one destroyed before the run would look
    // like a plain copy.
    command.hasMaterial = material != nullptr;
    commands.push_back(command);
}

namespace {

struct Temporary {
    int id;
    std::unique_ptr<Texture> texture;
};

// The pointer stays valid while the vector grows, since each texture is owned through its own
// unique_ptr. It ends when that entry is erased.
Texture* FindTemporary(std::vector<Temporary>& temporaries, int id) {
    for (Temporary& temporary : temporaries)
        if (temporary.id == id)
            return temporary.texture.get();
    return nullptr;
}

}  // namespace

void CommandBuffer::Execute(RenderDevice& device, const Context& context) const {
    const RectI viewport = context.view.PixelViewport(context.outputWidth, context.outputHeight);
    // Taken before any command changes the target, as this is what every return to the camera goes
    // back to.
    Texture* cameraImage = device.Target();
    std::vector<Temporary> temporaries;
    // Must change together with each lasting change of target, or clears and renderers would use
    // the wrong origin.
    bool onCamera = true;
    // A temporary target counts pixels from the viewport's corner; the camera image from the output's.
    const auto passFor = [&](DrawList& list, bool camera) {
        // With the viewport at x 270, a point that falls on output pixel 300 lands on pixel 30 of
        // a temporary target.
        Affine2D map = context.view.WorldToOutput(context.outputWidth, context.outputHeight);
        if (!camera) {
            map.tx -= static_cast<float>(viewport.x);
            map.ty -= static_cast<float>(viewport.y);
        }
        return RenderPass{list,
                          context.view,
                          map,
                          context.view.PixelsPerUnit(context.outputWidth, context.outputHeight),
                          context.outputWidth,
                          context.outputHeight,
                          context.cameraOrder,
                          nullptr};
    };
    for (const Command& command : commands) {
        switch (command.kind) {
            case Command::Kind::GetTemporary: {
                const int width = command.width > 0 ? command.width : viewport.w;
                const int height = command.height > 0 ? command.height : viewport.h;
                if (width <= 0 || height <= 0)
                    break;
                std::erase_if(temporaries, [&](const Temporary& t) { return t.id == command.id; });
                auto texture =
                    Texture::CreateTarget(device, width, height, "temporary " + std::to_string(command.id));
                // Clearing needs the new texture as target, so the current one is put back
                // afterwards: asking for a temporary does not redirect later commands.
                Texture* previous = device.Target();
                device.SetTarget(texture.get());
                device.Clear(Color::Clear());
                device.SetTarget(previous);
                temporaries.push_back({command.id, std::move(texture)});
                break;
            }
            case Command::Kind::Release:
                // A texture must not be destroyed while it is the device's target, so drawing
                // returns to the camera's image before the entry is erased.
                if (device.Target() == FindTemporary(temporaries, command.id)) {
                    device.SetTarget(cameraImage);
                    onCamera = true;
                }
                std::erase_if(temporaries, [&](const Temporary& t) { return t.id == command.id; });
                break;
            case Command::Kind::SetTarget:
                if (command.id == 0) {
                    device.SetTarget(cameraImage);
                    onCamera = true;
                } else if (Texture* target = FindTemporary(temporaries, command.id)) {
                    device.SetTarget(target);
                    onCamera = false;
                }
                break;
            case Command::Kind::ClearTarget:
                if (command.flag) {
                    const RectI area = viewport;
                    // On the camera's image the clear is limited to the viewport, which spares the
                    // areas of other cameras. A temporary is cleared whole.
                    device.SetClip(onCamera ? &area : nullptr);
                    device.Clear(command.colour);
                    device.SetClip(nullptr);
                }
                break;
            case Command::Kind::DrawRenderer: {
                // References are looked up at run time, and a renderer or material that is gone
                // skips only this command.
                Renderer* renderer = command.renderer.Get();
                const Material* material = command.material.Get();
                if (renderer == nullptr || material == nullptr || !renderer->entity().activeInHierarchy())
                    break;
                // The renderer fills a list of its own, so its materials can be replaced before
                // anything reaches the device.
                DrawList list;
                RenderPass pass = passFor(list, onCamera);
                try {
                    renderer->Draw(pass);
                } catch (const std::exception& error) {
                    Log::Exception(error.what(), renderer->entity().Path());
                    // Leaves the switch before Submit: the half-filled list is dropped and the
                    // remaining commands still run.
                    break;
                }
                list.OverrideMaterials(material->ToDraw());
                list.Submit(device);
                break;
            }
            case Command::Kind::Blit: {
                Texture* source = FindTemporary(temporaries, command.id);
                if (source == nullptr)
                    break;
                const bool toCamera = command.width == 0;
                Texture* destination = toCamera ? cameraImage : FindTemporary(temporaries, command.width);
                if (!toCamera && destination == nullptr)
                    break;
                // Pixel effects work on CPU pixels: the target is read back for them.
                std::unique_ptr<Texture> readBack;
                Texture* drawn = source;
                DrawMaterial draw;
                // Without a material the source overwrites the destination, alpha included,
                // instead of blending with it.
                draw.blend = BlendMode::Opaque;
                const Material* material = command.hasMaterial ? command.material.Get() : nullptr;
                // The material was asked for but no longer exists, so the blit is skipped rather
                // than turned into a plain copy.
                if (command.hasMaterial && material == nullptr)
                    break;
                if (material != nullptr) {
                    draw = material->ToDraw();
                    if (draw.effect != 0) {
                        // ReadPixels reads the current target, so the source is bound for it; the
                        // destination is bound only afterwards.
                        device.SetTarget(source);
                        readBack = Texture::FromImage(device.ReadPixels(), source->GetName());
                        drawn = readBack.get();
                    }
                }
                device.SetTarget(destination);
                // A blit to the camera fills its viewport, not the whole output, while a temporary
                // is filled from its own origin.
                const RectF area = toCamera
                                       ? RectF{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                                               static_cast<float>(viewport.w), static_cast<float>(viewport.h)}
                                       : RectF{0.0f, 0.0f, static_cast<float>(destination->Width()),
                                               static_cast<float>(destination->Height())};
                const Quad quad = Quad::Axis(area, {0.0f, 0.0f, 1.0f, 1.0f}, ToRgba8(draw.tint));
                std::vector<Vertex> vertices(quad.corners, quad.corners + 4);
                // Two triangles that share the diagonal from corner 0 to corner 2.
                const std::vector<int> indices{0, 1, 2, 0, 2, 3};
                PixelEffects::Draw(device, drawn, draw, vertices, indices);
                // As after any blit, the destination stays the current target.
                onCamera = toCamera;
                break;
            }
        }
    }
    // Has to come before the temporaries go out of scope, so that the device is not left with a
    // destroyed texture as target.
    device.SetTarget(cameraImage);
}

}  // namespace Engine
