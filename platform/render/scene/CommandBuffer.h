#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/OrthoCamera.h"
#include "platform/scene/Object.h"

namespace Engine {

class Material;
class RenderDevice;
class Renderer;
class Texture;

/// The moments of a camera's drawing at which command lists run. The numbers are those
/// that stored settings use.
enum class CameraEvent : std::int32_t {
    /// After the camera's clear, before its renderers.
    BeforeRenderers = 16,
    /// After all of the camera's renderers, the transparent ones included.
    AfterRenderers = 17,
};

/// A list of drawing commands that a camera runs at one of its events: temporary render
/// targets, clears, single renderers drawn with a given material, and blits through a
/// material onto the camera's image. Its owner builds it and attaches it to a camera; the
/// camera runs it in every frame it draws until it is detached.
///
/// A temporary target has the size asked for and counts pixels from the camera viewport's
/// top left, so a renderer drawn into a target of the camera's pixel size lands where the
/// camera shows it. Targets start transparent; the renderer knows no depth, so a depth
/// buffer asked for is accepted and has no effect.
class CommandBuffer : public Object {
public:
    enum class FilterMode : std::uint8_t { Point, Bilinear };
    enum class RenderTextureFormat : std::uint8_t { ARGB32 };

    /// Where a command draws: a temporary target by property id, or the camera's own image.
    struct Target {
        static Target Camera() { return Target{}; }
        static Target Temporary(int id) { return Target{id}; }
        int id = 0;
        bool IsCamera() const { return id == 0; }
    };

    explicit CommandBuffer(std::string name = {});
    ~CommandBuffer() override;

    const std::string& GetName() const override { return name; }
    std::string name;

    void Clear();
    std::size_t CommandCount() const { return commands.size(); }

    /// A target of `width` × `height` pixels under `id` (not 0); -1 for either size takes the
    /// camera's pixel size.
    void GetTemporaryRT(int id, int width, int height, int depthBuffer = 0,
                        FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::ARGB32);
    void ReleaseTemporaryRT(int id);
    void SetRenderTarget(Target target);
    /// Fills the current target with `colour` (alpha included) when `clearColour`.
    void ClearRenderTarget(bool clearDepth, bool clearColour, const Color& colour);
    /// Draws the renderer as the camera would, with `material`'s blend and effect in place of
    /// its own. A renderer destroyed by then is skipped.
    void DrawRenderer(Renderer& renderer, Material& material);
    /// Draws a temporary target over the whole of `destination` through `material`'s effect
    /// (with its blend), or copies it unchanged, alpha included, without a material.
    void Blit(int sourceId, Target destination, const Material* material = nullptr);

    /// What running needs to know of the camera.
    struct Context {
        OrthoCamera view;
        int outputWidth = 0;
        int outputHeight = 0;
        std::int32_t cameraOrder = 0;
    };
    /// Runs the commands on `device`, whose current target is the camera's image. Targets
    /// still held at the end are released.
    void Execute(RenderDevice& device, const Context& context) const;

private:
    struct Command {
        enum class Kind : std::uint8_t { GetTemporary, Release, SetTarget, ClearTarget, DrawRenderer, Blit };
        Kind kind = Kind::SetTarget;
        int id = 0;
        int width = 0;
        int height = 0;
        bool flag = false;
        Color colour;
        Ref<Renderer> renderer;
        Ref<Material> material;
        bool hasMaterial = false;
    };
    static Command Make(Command::Kind kind) {
        Command command;
        command.kind = kind;
        return command;
    }
    std::vector<Command> commands;
};

}  // namespace Engine
