#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/core/startup/SceneBase.h"
#include "platform/scene/Component.h"

namespace Engine {
class Transform;
class UIButton;
class UILabel;
}  // namespace Engine

namespace Tallyplunk {

class UnitBlock;

/// A developer page that lays block units out in a grid and pages through their levels, so
/// that every level's picture and value text can be looked at. No screen of the game opens
/// it; developers reach its scene "TestUnits" directly.
///
/// Page p shows the levels `itemsPerPage` × p onward; the forward steps have no upper bound.
class TestUnits : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestUnits>& fields);

    Engine::Ref<Engine::UIButton> btnPrevM;
    Engine::Ref<Engine::UIButton> btnPrev;
    Engine::Ref<Engine::UIButton> btnNext;
    Engine::Ref<Engine::UIButton> btnNextM;
    Engine::Ref<Engine::UILabel> lblPage;
    /// Parent of the blocks.
    Engine::Ref<Engine::Transform> canvas;
    /// Pages per big step.
    std::int32_t mp = 20;
    std::int32_t cols = 6;
    std::int32_t rows = 9;
    /// Local position of the first block.
    glm::vec3 startPos{0.0f};
    /// Step between columns (x) and between rows (y).
    glm::vec2 unitSize{0.0f};

    std::int32_t itemsPerPage() const { return perPage; }
    std::int32_t pageIndex() const { return page; }
    const std::vector<Engine::Ref<UnitBlock>>& units() const { return blocks; }

    void OnClick_PrevM();
    void OnClick_Prev();
    void OnClick_Next();
    void OnClick_NextM();

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void MakeBlocks();
    void ShowPage();

    std::int32_t perPage = 54;
    std::int32_t page = 0;
    std::vector<Engine::Ref<UnitBlock>> blocks;
};

/// The scene component of developer pages: the shared scene entry, nothing of its own.
class SceneDevTools : public SceneBase {
public:
    static void Describe(Engine::Fields<SceneDevTools>& fields) { SceneBase::Describe(fields); }
};

}  // namespace Tallyplunk
