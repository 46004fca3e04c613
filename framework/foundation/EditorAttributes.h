#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/foundation/Variant.h"

namespace Korvo {

// Annotations that tell a scene editor how to show the fields and methods of editor-made
// data. They carry their settings only; nothing reads them while the game runs.

/// The base of annotations that mark a method.
struct Attribute {
    virtual ~Attribute() = default;
};

/// The base of annotations that mark a field.
struct PropertyAttribute : Attribute {};

/// The field is shown but cannot be edited.
struct ConstantFieldAttribute : PropertyAttribute {};

/// The field is disabled while the property `prop` meets the condition `cond`.
struct DisableAttribute : PropertyAttribute {
    DisableAttribute() = default;
    DisableAttribute(std::string prop, std::string cond) : prop(std::move(prop)), cond(std::move(cond)) {}
    std::string prop;
    std::string cond;
};

/// The referenced object's own fields are shown in place.
struct EmbedInspectorAttribute : PropertyAttribute {
    explicit EmbedInspectorAttribute(bool embeded = true) : embeded(embeded) {}
    bool embeded;
};

/// An enumeration field edited as a set of flags.
struct EnumFlagAttribute : PropertyAttribute {
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string displayName) : displayName(std::move(displayName)) {}
    std::string displayName;
};

/// An enumeration field edited as a row of flag buttons.
struct EnumFlagButtonAttribute : PropertyAttribute {};

/// A method offered as a button in the editor.
struct ExposeMethodInEditorAttribute : Attribute {
    enum class Mode : std::int32_t { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };
    enum class Spacing : std::int32_t { None = 0, Before = 1, After = 2 };

    ExposeMethodInEditorAttribute() = default;
    explicit ExposeMethodInEditorAttribute(std::string name) : nameValue(std::move(name)) {}
    explicit ExposeMethodInEditorAttribute(Mode mode) : modeValue(mode) {}
    explicit ExposeMethodInEditorAttribute(Spacing spacing) : spacingValue(spacing) {}
    ExposeMethodInEditorAttribute(std::string name, Mode mode)
        : nameValue(std::move(name)), modeValue(mode) {}
    ExposeMethodInEditorAttribute(std::string name, Spacing spacing)
        : nameValue(std::move(name)), spacingValue(spacing) {}
    ExposeMethodInEditorAttribute(std::string name, Mode mode, Spacing spacing)
        : nameValue(std::move(name)), modeValue(mode), spacingValue(spacing) {}

    const std::string& name() const { return nameValue; }
    Mode mode() const { return modeValue; }
    Spacing spacing() const { return spacingValue; }

private:
    std::string nameValue;
    Mode modeValue = Mode::AlwaysEnabled;
    Spacing spacingValue = Spacing::None;
};

/// A float field edited with a slider between the limits.
struct FloatRangeAttribute : PropertyAttribute {
    FloatRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
    float minLimit;
    float maxLimit;
};

/// An integer field edited with a slider between the limits.
struct IntRangeAttribute : PropertyAttribute {
    IntRangeAttribute(std::int32_t minLimit, std::int32_t maxLimit)
        : minLimit(minLimit), maxLimit(maxLimit) {}
    std::int32_t minLimit;
    std::int32_t maxLimit;
};

/// An object field that accepts only objects of the given type.
struct InspectorTypeEnforcerAttribute : PropertyAttribute {
    explicit InspectorTypeEnforcerAttribute(std::type_index enforcedType) : enforcedType(enforcedType) {}
    std::type_index enforcedType;
};

/// The field is flagged in the editor while it is empty.
struct MustBeAssignedAttribute : PropertyAttribute {};

/// The field is chosen from a list of values.
struct PopupAttribute : PropertyAttribute {
    explicit PopupAttribute(std::vector<Variant> list) : list(std::move(list)) {}
    std::vector<Variant> list;
};

/// The field is chosen from the constants of a type.
struct PopupConstantsAttribute : PropertyAttribute {
    explicit PopupConstantsAttribute(std::type_index type) : type(type) {}
    std::type_index type;
};

/// The field is shown under another name.
struct RenameAttribute : PropertyAttribute {
    explicit RenameAttribute(std::string name) : nameValue(std::move(name)) {}
    const std::string& name() const { return nameValue; }

private:
    std::string nameValue;
};

/// A list field edited as a reorderable list.
struct ReorderableAttribute : PropertyAttribute {
    explicit ReorderableAttribute(std::string header = {}, bool isZeroIndex = true, bool isSingleLine = false)
        : headerValue(std::move(header)), zeroIndex(isZeroIndex), singleLine(isSingleLine) {}
    const std::string& header() const { return headerValue; }
    bool isZeroIndex() const { return zeroIndex; }
    bool isSingleLine() const { return singleLine; }

private:
    std::string headerValue;
    bool zeroIndex;
    bool singleLine;
};

/// Editing the field goes through the property `name`; `isDirty` marks a pending write.
struct SetPropertyAttribute : PropertyAttribute {
    explicit SetPropertyAttribute(std::string name) : nameValue(std::move(name)) {}
    const std::string& name() const { return nameValue; }
    bool isDirty() const { return dirty; }
    void SetDirty(bool value) { dirty = value; }

private:
    std::string nameValue;
    bool dirty = false;
};

}  // namespace Korvo
