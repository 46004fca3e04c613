#pragma once

#include <string_view>

#include "game/core/units/UnitBase.h"

namespace Engine {
class TextMesh;
}

namespace Tallyplunk {

/// A numbered block: a dish on a coloured crate with its value on it. Its face and shadow
/// follow the level's art and its label the level's value text; merges raise its level.
class UnitBlock : public UnitBase {
public:
    static void Describe(Engine::Fields<UnitBlock>& fields);

    UnitType type() const override { return UnitType::Block; }
    void ResumeTween() override;
    void IncrLevel(std::int32_t amount, std::int32_t limit) override;
    void UpdateLevel() override;

    /// Shows a block's value text at `maxSize` world units per em, smaller when a long
    /// value ("2048AZ") would not fit `width`: the number stays legible at every level.
    static void ShowValue(Engine::TextMesh& label, std::string_view text, float maxSize, float width);
    /// Shows the level's art on a face and a shadow renderer (either may be absent).
    static void ShowFace(Engine::SpriteRenderer* face, Engine::SpriteRenderer* shadow, std::int32_t level);

    Engine::Ref<Engine::SpriteRenderer> sprFace;
    Engine::Ref<Engine::SpriteRenderer> sprShadow;
    Engine::Ref<Engine::TextMesh> lblLevel;
    /// Kept from the template's data; not used.
    glm::vec3 xx_lblPos{0.0f};
    /// The label's largest size and the width it must fit in, in world units.
    float labelSize = 0.34f;
    float labelWidth = 0.78f;
};

}  // namespace Tallyplunk
