/*
 * Builds one grid of block units and gives it new levels for each page, so paging creates and
 * destroys no entities. Start computes the page size, makes the blocks and shows the first page in
 * that order, since each step reads what the one before it set. The click handlers only move the
 * page index and leave the rest to ShowPage.
 */
#include "game/devtools/TestUnits.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/services/TemplateUtil.h"
#include "game/core/units/UnitBlock.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

ENGINE_COMPONENT(TestUnits);
ENGINE_COMPONENT_ORDERED(SceneDevTools, -30);

void TestUnits::Describe(Engine::Fields<TestUnits>& fields) {
    fields.Add("btnPrevM", &TestUnits::btnPrevM);
    fields.Add("btnPrev", &TestUnits::btnPrev);
    fields.Add("btnNext", &TestUnits::btnNext);
    fields.Add("btnNextM", &TestUnits::btnNextM);
    fields.Add("lblPage", &TestUnits::lblPage);
    fields.Add("canvas", &TestUnits::canvas);
    fields.Add("mp", &TestUnits::mp);
    fields.Add("cols", &TestUnits::cols);
    fields.Add("rows", &TestUnits::rows);
    fields.Add("startPos", &TestUnits::startPos);
    fields.Add("unitSize", &TestUnits::unitSize);
    fields.Method("OnClick_PrevM", &TestUnits::OnClick_PrevM);
    fields.Method("OnClick_Prev", &TestUnits::OnClick_Prev);
    fields.Method("OnClick_Next", &TestUnits::OnClick_Next);
    fields.Method("OnClick_NextM", &TestUnits::OnClick_NextM);
}

void TestUnits::Start() {
    if (Engine::UIButton* button = btnPrevM.Get())
        button->onClick.Add(this, &TestUnits::OnClick_PrevM);
    if (Engine::UIButton* button = btnPrev.Get())
        button->onClick.Add(this, &TestUnits::OnClick_Prev);
    if (Engine::UIButton* button = btnNext.Get())
        button->onClick.Add(this, &TestUnits::OnClick_Next);
    if (Engine::UIButton* button = btnNextM.Get())
        button->onClick.Add(this, &TestUnits::OnClick_NextM);
    // Worked out here because cols and rows are described fields whose values may differ from the
    // defaults; MakeBlocks loops up to this number.
    perPage = cols * rows;
    MakeBlocks();
    ShowPage();
}

void TestUnits::MakeBlocks() {
    const Engine::Template* block = Korvo::TemplateUtil::Load<Engine::Template>("Game/Block");
    // A cols of 0 must not get past here, as the loop divides by it.
    if (block == nullptr || cols <= 0)
        return;
    Engine::Entity* parent = canvas ? &canvas->entity() : &entity();
    for (std::int32_t i = 0; i < perPage; ++i) {
        // With 6 columns, i = 13 lands in column 1 of row 2.
        const std::int32_t column = i % cols;
        const std::int32_t row = i / cols;  // whole rows: the grid fills row by row
        const glm::vec3 at = startPos + glm::vec3(unitSize.x * static_cast<float>(column),
                                                  unitSize.y * static_cast<float>(row), 0.0f);
        Engine::Entity& made = Korvo::TemplateUtil::Instantiate(*block, parent, at, glm::vec3(0.0f));
        // An entity without a UnitBlock stays in the grid but is not tracked, so indexes in blocks
        // follow the units, not the cells.
        if (UnitBlock* unit = made.GetComponent<UnitBlock>())
            blocks.emplace_back(unit);
    }
}

void TestUnits::ShowPage() {
    const std::int32_t first = perPage * page;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // An empty slot is skipped but still uses up its level, so the other blocks keep theirs.
        if (UnitBlock* unit = blocks[i].Get())
            unit->SetLevel(first + static_cast<std::int32_t>(i));
    }
    // Pages are shown counting from 1, levels from 0: page index 2 with 54 blocks reads "3: 108 ~
    // 161".
    if (Engine::UILabel* label = lblPage.Get())
        label->SetText(fmt::format("{0}: {1} ~ {2}", page + 1, first, first + perPage - 1));
}

void TestUnits::OnClick_PrevM() {
    if (page <= 0)
        return;
    // A big step back from page 5 with mp at 20 stops at page 0 instead of reaching -15, which
    // would give negative levels.
    page = std::max(0, page - mp);
    ShowPage();
}

void TestUnits::OnClick_Prev() {
    if (page <= 0)
        return;
    --page;
    ShowPage();
}

void TestUnits::OnClick_Next() {
    ++page;
    ShowPage();
}

void TestUnits::OnClick_NextM() {
    page += mp;
    ShowPage();
}

}  // namespace Tallyplunk
