#pragma once

#include <string>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/hud/VWidgetUseItem.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "tests/game/units/UnitTestWorld.h"

namespace Tallyplunk::Testing {

/// The real board controller over the shipped board template, as the root panel of a
/// navigation controller, started from a stored board record past the consent and tutorial.
class BoardControllerWorld : public UnitTestWorld {
protected:
    /// Starts the board and waits until the player can act; with `withItemButtons` the board
    /// also takes the template's item buttons and the wait lasts until items may be used.
    void StartBoard(const std::string& record, bool withItemButtons) {
        GameData& data = GameData::instance();
        data.SetTutorialFlag("tutorial_show");
        data.SetAgreementShow();
        data.SetGameData(record);
        Engine::Entity& root = Engine::Entity::Create("UI Root");
        root.AddComponent<Engine::UIRoot>();
        Engine::Entity& panel = Engine::Entity::Create("Board", &root);
        panel.AddComponent<Engine::UIPanel>();
        game = &panel.AddComponent<PanelGame>();
        game->env = env;
        if (withItemButtons)
            for (VWidgetUseItem* item : board->GetComponentsInChildren<VWidgetUseItem>())
                game->btnUseItem.emplace_back(item);
        navigation = &root.AddComponent<Korvo::UINavigationController>();
        // A board restored as the first scene asks the player to resume; the test answers at once.
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (navigation->topPanelType() == "resume")
                    navigation->topPanel()->Close(true);
                return game->CanInteraction() && (!withItemButtons || game->CanUseItem());
            },
            600))
            << game->GetPanelDescription();
    }

    PanelGame* game = nullptr;
    Korvo::UINavigationController* navigation = nullptr;
};

}  // namespace Tallyplunk::Testing
