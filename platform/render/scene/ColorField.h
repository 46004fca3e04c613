/*
 * Teaches the field system to read colours and the rendering enums from data. Specialising
 * FieldCodecFor ties Color members to the codec below, and each EnumNames table pairs the accepted
 * spellings with their values. A header that describes such fields must include this one first, so
 * that the specialisations are seen before the templates are used.
 */
#pragma once

#include "platform/render/Color.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/atlas/SpriteGeometry.h"
#include "platform/render/text/TextLayout.h"
#include "platform/scene/Fields.h"

namespace Engine {

namespace detail {

/// Colours in data read as the scene's four-number vectors do: "#rrggbb", "#rrggbbaa" or
/// a list of three or four numbers from 0 to 1.
struct ColorCodec : FieldCodec {
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        // Starts at all ones, so a component that the vector codec leaves unwritten, such as
        // alpha, stays at 1.
        glm::vec4 read(1.0f);
        Vec4Codec().Load(&read, data, context);
        *static_cast<Color*>(value) = Color{read.x, read.y, read.z, read.w};
    }
    // A colour is four plain numbers and refers to no other object, so the copy context is not
    // needed.
    void Copy(void* target, const void* source, const CopyContext&) const override {
        *static_cast<Color*>(target) = *static_cast<const Color*>(source);
    }
};

}  // namespace detail

template <>
struct FieldCodecFor<Color> {
    using Type = detail::ColorCodec;
};

template <>
struct EnumNames<BlendMode> {
    static const std::vector<std::pair<std::string_view, BlendMode>>* Table() {
        // Built on the first call and kept until the program ends, so the returned pointer stays
        // valid. The names are views of string literals and own nothing.
        static const std::vector<std::pair<std::string_view, BlendMode>> table = {
            {"Alpha", BlendMode::Alpha},
            {"Additive", BlendMode::Additive},
            {"Multiply", BlendMode::Multiply},
            {"Opaque", BlendMode::Opaque}};
        return &table;
    }
};

template <>
struct EnumNames<SpriteDrawMode> {
    static const std::vector<std::pair<std::string_view, SpriteDrawMode>>* Table() {
        static const std::vector<std::pair<std::string_view, SpriteDrawMode>> table = {
            {"Simple", SpriteDrawMode::Simple},
            {"Sliced", SpriteDrawMode::Sliced},
            {"Tiled", SpriteDrawMode::Tiled}};
        return &table;
    }
};

template <>
struct EnumNames<HorizontalAlign> {
    static const std::vector<std::pair<std::string_view, HorizontalAlign>>* Table() {
        // Two spellings map to Centre, so the table has more rows than the enum has values it
        // names.
        static const std::vector<std::pair<std::string_view, HorizontalAlign>> table = {
            {"Left", HorizontalAlign::Left},
            {"Centre", HorizontalAlign::Centre},
            {"Center", HorizontalAlign::Centre},
            {"Right", HorizontalAlign::Right}};
        return &table;
    }
};

template <>
struct EnumNames<VerticalAlign> {
    static const std::vector<std::pair<std::string_view, VerticalAlign>>* Table() {
        static const std::vector<std::pair<std::string_view, VerticalAlign>> table = {
            {"Top", VerticalAlign::Top},
            {"Middle", VerticalAlign::Middle},
            {"Bottom", VerticalAlign::Bottom}};
        return &table;
    }
};

}  // namespace Engine
