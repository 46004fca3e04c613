/*
 * Looks up a named piece of art and turns it into textured quads when the widget is drawn.
 * DrawWidget resolves the sprite, picks a raster for its height on screen, and lets OnFill write
 * corners in the widget's local space, with shares of the image as texture coordinates. It then
 * maps both to output positions and atlas coordinates. The fill routines share one layout: four
 * corners a quad, bottom left first and then clockwise. Nine-slice borders reach the atlas the
 * first time a sprite is resolved, from a table cached per folder.
 */
#include "platform/widgets/visual/UISprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/render/atlas/SpriteGeometry.h"
#include "platform/render/scene/Graphics.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"
#include "platform/widgets/core/UIState.h"

namespace Engine {

ENGINE_COMPONENT(UISprite);

namespace {

// Each folder's "slices" table as read the first time a sprite of the folder is drawn (null
// when it has none or it is not JSON), so that the file is read once and not once per sprite.
struct SliceTables {
    std::map<std::string, nlohmann::json, std::less<>> byFolder;
};

// The returned reference stays valid while other folders are added, because a std::map does not
// move its nodes. Parsing runs with exceptions off: malformed text gives a discarded value, which
// fails is_object() in Apply just as null does.
const nlohmann::json& SliceTableOf(const std::string& folder) {
    auto& tables = WorldState<SliceTables>::Get().byFolder;
    auto found = tables.find(folder);
    if (found == tables.end()) {
        nlohmann::json table;
        // A folder without a table is cached as well, so the existence check is not repeated for
        // its other sprites.
        if (Resources::Exists(folder + "/slices"))
            table = nlohmann::json::parse(Resources::ReadText(folder + "/slices"), nullptr, false);
        found = tables.emplace(folder, std::move(table)).first;
    }
    return found->second;
}

}  // namespace

void UISliceTable::Apply(Sprite& sprite) {
    auto& seen = UIState::Get().slicedSprites;
    const std::string& path = sprite.GetName();
    if (seen.contains(path))
        return;
    // Marked before the early returns below, so a sprite with no folder, table or entry is settled
    // after one attempt too.
    seen[path] = true;
    // "Art/UI/btn_primary" splits into the folder "Art/UI" and the entry "btn_primary". A name
    // without a slash has no folder and so no table.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return;
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    const nlohmann::json& table = SliceTableOf(folder);
    if (!table.is_object() || !table.contains(name))
        return;
    const auto& entry = table[name];
    SpriteBorder border;
    // A side left out of the entry counts as 0. The entry itself has to be an object and its sides
    // numbers, since value() throws on other types.
    border.left = entry.value("left", 0.0f);
    border.bottom = entry.value("bottom", 0.0f);
    border.right = entry.value("right", 0.0f);
    border.top = entry.value("top", 0.0f);
    const SpriteInfo& info = sprite.Info();
    // The pivot and the pixels per unit are handed back as they were, so that only the border is
    // new.
    Graphics::GetAtlas().Describe(sprite.Id(), info.pivot, border, info.pixelsPerUnit);
}

// The length test comes first: it keeps the index of the slash in range, and with it the prefix,
// the slash and the suffix cover the whole path. "Art/UI" and "btn" match only a path of 6 + 1 + 3
// = 10 characters.
Sprite* UISprite::sprite() const {
    if (spriteName.empty())
        return nullptr;
    // Drawn every frame: compare with the resolved path piecewise and build it only on a change.
    const bool samePath = atlas.empty()
                              ? resolvedPath == spriteName
                              : resolvedPath.size() == atlas.size() + 1 + spriteName.size() &&
                                    resolvedPath.starts_with(atlas) && resolvedPath[atlas.size()] == '/' &&
                                    resolvedPath.ends_with(spriteName);
    // The second condition covers a reference that was assigned but no longer leads to a sprite:
    // the name is unchanged, yet the art has to be loaded again.
    if (!samePath || (!resolved && resolved.WasAssigned())) {
        const std::string path = atlas.empty() ? spriteName : atlas + "/" + spriteName;
        // Stored before the load and kept if it fails, so that a missing name does not count as a
        // changed path on the next call.
        resolvedPath = path;
        Sprite* found = Graphics::LoadSprite(path);
        if (found != nullptr)
            UISliceTable::Apply(*found);
        else
            Log::Error("UISprite: no sprite \"" + path + "\" for " + entity().Path());
        resolved = Ref<Sprite>(found);
    }
    return resolved.Get();
}

// Only looks for a file, as SVG or PNG. It loads nothing and leaves the resolved sprite alone, so
// it can be asked about names that are not shown.
bool UISprite::HasSprite(const std::string& name) const {
    if (name.empty())
        return false;
    const std::string path = atlas.empty() ? name : atlas + "/" + name;
    return Resources::Locate(path, ".svg").has_value() || Resources::Locate(path, ".png").has_value();
}

// The new name is not resolved here but at the next call of sprite(), which notices that the path
// differs.
void UISprite::SetSpriteName(const std::string& name) {
    if (name != spriteName) {
        spriteName = name;
        MarkAsChanged();
    }
}

void UISprite::SetFillAmount(float value) {
    // Clamped before the comparison, so that setting 1.5 on a full widget compares equal to 1 and
    // does not mark it as changed.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value != fillAmount) {
        fillAmount = value;
        MarkAsChanged();
    }
}

SpriteBorder UISprite::border() const {
    const Sprite* shown = sprite();
    return shown != nullptr ? shown->Info().border : SpriteBorder{};
}

void UISprite::MakePixelPerfect() {
    if (const Sprite* shown = sprite()) {
        const SpriteInfo& info = shown->Info();
        // Sliced and tiled widgets keep their dimensions, since their art is laid out to suit
        // whatever size the widget has.
        if (type == Type::Simple || type == Type::Filled)
            SetDimensions(info.width, info.height);
    }
}

void UISprite::FillSimple(UIGeometry& out, const RectF& r) const {
    out.AddQuad(r.x, r.y, r.Right(), r.Bottom(), 0.0f, 0.0f, 1.0f, 1.0f, drawingColour);
}

// Needs a resolved sprite, which DrawWidget has checked before filling. Without a border, or
// without a positive source size to divide by, the art is stretched as one quad.
void UISprite::FillSliced(UIGeometry& out, const RectF& r) const {
    const Sprite* shown = sprite();
    const SpriteInfo& info = shown->Info();
    const SpriteBorder b = info.border;
    if (b.IsZero() || !(info.width > 0.0f) || !(info.height > 0.0f)) {
        FillSimple(out, r);
        return;
    }
    // Art is drawn at one design unit per source unit.
    const SliceGrid grid = MakeSliceGrid(r, b.left, b.bottom, b.right, b.top);
    const float* xs = grid.xs;
    const float* ys = grid.ys;
    // The cuts are shares of the source image: art 100 wide with a left border of 20 and a right
    // border of 30 is cut at 0, 0.2, 0.7 and 1.
    const float us[4] = {0.0f, b.left / info.width, 1.0f - b.right / info.width, 1.0f};
    const float vs[4] = {0.0f, b.bottom / info.height, 1.0f - b.top / info.height, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Row 1, column 1 is the middle cell; leaving it out draws just the frame.
            if (row == 1 && column == 1 && !fillCenter)
                continue;
            // A side without a border makes a column or row of no extent, which would add only
            // empty quads.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            out.AddQuad(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row], us[column + 1],
                        vs[row + 1], drawingColour);
        }
}

// Lays tiles from the bottom left and cuts the last column and row to fit. A width of 250 with
// tiles of 100 gives two whole tiles and one 50 wide, whose u ends at 0.5. Needs a resolved
// sprite, as FillSliced does.
void UISprite::FillTiled(UIGeometry& out, const RectF& r) const {
    const SpriteInfo& info = sprite()->Info();
    const float tileW = info.width, tileH = info.height;
    // Bounds the quads one widget can add: 64 by 64 tiles is exactly 4096 and still drawn, while
    // 100 by 41 is 4100 and draws nothing.
    if (!(tileW > 0.0f) || !(tileH > 0.0f) || std::ceil(r.w / tileW) * std::ceil(r.h / tileH) > 4096.0f)
        return;
    // The small margin keeps rounding in the repeated addition from starting a sliver of a tile at
    // the far edge.
    for (float y = r.y; y < r.Bottom() - 1e-4f; y += tileH) {
        const float top = std::min(y + tileH, r.Bottom());
        for (float x = r.x; x < r.Right() - 1e-4f; x += tileW) {
            const float right = std::min(x + tileW, r.Right());
            out.AddQuad(x, y, right, top, 0.0f, 0.0f, (right - x) / tileW, (top - y) / tileH, drawingColour);
        }
    }
}

namespace {

/// Where a ray from `centre` (inside or on the unit square) leaves the square.
glm::vec2 SquareExit(glm::vec2 centre, float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    float t = 1e30f;
    // The thresholds skip sides the ray runs along. At angle pi the float sine is slightly below
    // zero, so from (0.5, 0) an exact comparison with 0 would find the bottom side at distance 0
    // and return the centre itself.
    if (d.x > 1e-6f)
        t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, -centre.y / d.y);
    return centre + d * t;
}

}  // namespace

// Straight fills cut one quad and its texture coordinates together. Radial fills collect the
// points where the sweep starts and ends on the unit square's rim, add the corners passed between
// them, and draw a fan from the centre. Angles are measured in the unit square, so on an oblong
// widget the sweep is stretched with the image.
void UISprite::FillFilled(UIGeometry& out, const RectF& r) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    auto place = [&r](glm::vec2 n) { return glm::vec2{r.x + n.x * r.w, r.y + n.y * r.h}; };
    if (fillDirection == FillDirection::Horizontal || fillDirection == FillDirection::Vertical) {
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
        // The references choose the axis, so both directions share the cut. A horizontal fill of
        // 0.25 covers u from 0 to 0.25, or from 0.75 to 1 when inverted.
        float& from = fillDirection == FillDirection::Horizontal ? u0 : v0;
        float& to = fillDirection == FillDirection::Horizontal ? u1 : v1;
        if (invert)
            from = 1.0f - amount;
        else
            to = amount;
        const glm::vec2 a = place({u0, v0}), b = place({u1, v1});
        out.AddQuad(a.x, a.y, b.x, b.y, u0, v0, u1, v1, drawingColour);
        return;
    }
    constexpr float pi = 3.14159265358979f;
    glm::vec2 centre{0.5f, 0.5f};
    // The full circle starts at the top middle. The half circle turns about the bottom middle from
    // the left, the quarter about the bottom left from straight up; inverted, both start from the
    // right.
    float start = pi * 0.5f, sweep = 2.0f * pi;
    if (fillDirection == FillDirection::Radial180) {
        centre = {0.5f, 0.0f};
        start = invert ? 0.0f : pi;
        sweep = pi;
    } else if (fillDirection == FillDirection::Radial90) {
        centre = {0.0f, 0.0f};
        start = invert ? 0.0f : pi * 0.5f;
        sweep = pi * 0.5f;
    }
    // Clockwise by default, the other way when inverted.
    const float direction = invert ? 1.0f : -1.0f;
    const float reach = sweep * amount;
    std::vector<std::pair<float, glm::vec2>> rim;
    rim.emplace_back(0.0f, SquareExit(centre, start));
    for (glm::vec2 corner : {glm::vec2{0, 0}, glm::vec2{1, 0}, glm::vec2{1, 1}, glm::vec2{0, 1}}) {
        // The centre is already part of each triangle, and it has no angle as seen from itself.
        if (corner == centre)
            continue;
        // Angle from the start along the sweep, brought into 0 to 2 pi. For a clockwise full
        // circle the top right corner gives pi/4, while the top left gives -pi/4 and so becomes 7
        // pi/4. At an amount of 0.5 the reach is pi, so only the two right corners join the rim,
        // which makes three triangles.
        float delta = (std::atan2(corner.y - centre.y, corner.x - centre.x) - start) * direction;
        delta = std::fmod(delta, 2.0f * pi);
        if (delta < 0.0f)
            delta += 2.0f * pi;
        // A corner lying on the start or the end is already on the rim; adding it again would make
        // an empty triangle.
        if (delta > 1e-5f && delta < reach - 1e-5f)
            rim.emplace_back(delta, corner);
    }
    rim.emplace_back(reach, SquareExit(centre, start + direction * reach));
    // The corners were visited in a fixed order, not in sweep order, and the fan joins neighbours.
    std::stable_sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const glm::vec2 c = place(centre);
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const glm::vec2 p = rim[i].second, q = rim[i + 1].second;
        const glm::vec2 pp = place(p), qp = place(q);
        // Each triangle is stored as a quad with its last corner repeated, because DrawWidget
        // reads the corners in fours.
        out.verts.insert(out.verts.end(), {c, pp, qp, qp});
        out.uvs.insert(out.uvs.end(), {centre, p, q, q});
        out.cols.insert(out.cols.end(), {drawingColour, drawingColour, drawingColour, drawingColour});
    }
}

// A replacement has to append positions, texture coordinates and colours in step and in fours,
// since DrawWidget reads all three with one index.
void UISprite::OnFill(UIGeometry& out) {
    const RectF r = LocalRect();
    switch (type) {
        case Type::Simple:
            FillSimple(out, r);
            break;
        case Type::Sliced:
            FillSliced(out, r);
            break;
        case Type::Tiled:
            FillTiled(out, r);
            break;
        case Type::Filled:
            FillFilled(out, r);
            break;
    }
}

void UISprite::DrawWidget(UIDrawContext& context) {
    Sprite* shown = sprite();
    if (shown == nullptr)
        return;
    const SpriteInfo& info = shown->Info();
    // The raster is taken at the height the art's own pixels have on screen.
    const float artHeight = (type == Type::Sliced || type == Type::Tiled) ? info.height : height;
    // Sliced art 48 high on a widget 200 high takes a 96 pixel raster at scale 2, not 400, because
    // its borders are not stretched. The lower limit keeps the request at one pixel or more.
    const float pixelHeight = std::max(1.0f, artHeight * context.pixelScale);
    const AtlasSprite& raster = shown->Raster(pixelHeight, heightMotion);
    // Set before OnFill, since the fill routines read the colour from this field.
    drawingColour = context.colour;
    geometry.Clear();
    OnFill(geometry);
    if (geometry.Empty())
        return;
    const RectF& uv = raster.region.uv;
    const bool mirrorU = flip == Flip::Horizontally || flip == Flip::Both;
    const bool mirrorV = flip == Flip::Vertically || flip == Flip::Both;
    quads.clear();
    const std::size_t count = geometry.verts.size() / 4;
    static constexpr int order[4] = {1, 2, 3, 0};  // top left, top right, bottom right, bottom left
    // Corners mostly share one colour: each distinct run of colours is converted once.
    Color converted = geometry.cols.empty() ? Color{} : geometry.cols.front();
    Rgba8 convertedBytes = ToRgba8(converted);
    for (std::size_t q = 0; q < count; ++q) {
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            const std::size_t at = q * 4 + static_cast<std::size_t>(order[i]);
            const glm::vec2 p = geometry.verts[at];
            glm::vec2 t = geometry.uvs[at];
            // Only the texture coordinates are mirrored. The corners stay where they are, so a
            // partly filled widget is still cut on the same side.
            if (mirrorU)
                t.x = 1.0f - t.x;
            if (mirrorV)
                t.y = 1.0f - t.y;
            Vertex& corner = quad.corners[i];
            context.toOutput.Apply(p.x, p.y, corner.x, corner.y);
            if (!(geometry.cols[at] == converted)) {
                converted = geometry.cols[at];
                convertedBytes = ToRgba8(converted);
            }
            corner.colour = convertedBytes;
            // Texture rows run downwards: the image's bottom is the largest v.
            corner.u = uv.x + t.x * uv.w;
            corner.v = uv.Bottom() - t.y * uv.h;
        }
        quads.push_back(quad);
    }
    // Soft clipping comes after the loop because it works on finished quads, whose corners are
    // already in output space.
    if (context.soft)
        ApplySoftClip(quads, context.softClip);
    context.pass.list.AddQuads(raster.region.page, DrawState(), context.key, quads, context.clip);
}

}  // namespace Engine
