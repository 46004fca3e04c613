/*
 * Reads the live game for the driver and says when it stands ready for input. Scene objects,
 * navigation and game data are looked up anew on every call, so no pointer is kept across a scene
 * change. Board questions go first to the scene's PanelGame and, where there is none with a model,
 * to the hooks in a shared BoardView. Buttons are listed only where a hit test reaches them, and
 * WaitsForPlayer, which the driver's settle loop polls before each frame, falls back on that same
 * list for screens without a board.
 */
#include "tools/driver/TallyplunkProbe.h"

#include <map>

#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/screens/board/PanelStageStart.h"
#include "game/screens/board/PanelTutorial.h"
#include "game/screens/commerce/PanelAdBase.h"
#include "game/screens/commerce/VPanelRewardChest.h"
#include "game/screens/front/PanelSplash.h"
#include "platform/publisher/AnalyticsClient.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/text/UILabel.h"

namespace Tools {
namespace {

Korvo::UINavigationController* Navigation() {
    return Korvo::UINavigationController::instance();
}

// Gives 0 both for a key with no provider and for a value that is not a 32-bit integer.
std::int32_t IntData(std::string_view key) {
    Korvo::IDataProvider* provider = Tallyplunk::GameData::instance().GetData(key);
    if (provider == nullptr)
        return 0;
    const std::int32_t* value = provider->Value().TryGet<std::int32_t>();
    return value != nullptr ? *value : 0;
}

// Climbs from the widget that was hit towards the root, so a hit on a child of the button, such as
// its icon or label, counts as the button.
bool IsWithin(const Engine::Entity* hit, const Engine::Entity& button) {
    for (const Engine::Entity* at = hit; at != nullptr; at = at->parent())
        if (at == &button)
            return true;
    return false;
}

// The middle of an entity's touch widget in pixels, when the hit test there reaches it.
std::optional<std::pair<float, float>> ReachablePoint(const Engine::Entity& entity) {
    auto* widget = entity.GetComponent<Engine::UIWidget>();
    if (widget == nullptr || !widget->IsActiveAndEnabled())
        return std::nullopt;
    Engine::Camera* camera = Engine::UICamera::FindCameraForLayer(entity.layer);
    if (camera == nullptr)
        return std::nullopt;
    const auto corners = widget->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle: (0, 0) and (200, 80)
    // give (100, 40).
    const glm::vec2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const glm::vec2 pixel = camera->WorldToScreenPoint(middle);
    // If another widget takes the touch at this pixel, the entity is out of reach and gets no
    // point. Only the middle is tried, as that is where the driver taps.
    Engine::UIWidget* hit = Engine::UICamera::Raycast(pixel);
    if (hit == nullptr || !IsWithin(&hit->entity(), entity))
        return std::nullopt;
    return std::make_pair(pixel.x, pixel.y);
}

// The board controller of the current scene once its model exists; null elsewhere.
Tallyplunk::PanelGame* BoardController() {
    // Callers dereference model and env without a test, so a controller that is still being set up
    // must count as no board.
    auto* game = Engine::SceneManager::FindObjectOfType<Tallyplunk::PanelGame>();
    return game != nullptr && game->model && game->env ? game : nullptr;
}

nlohmann::ordered_json UnitJson(const Tallyplunk::IBoardUnit& unit) {
    return nlohmann::ordered_json::array(
        {static_cast<std::int32_t>(unit.GetType()), unit.GetLevel(), unit.GetX(), unit.GetY()});
}

// Every filled cell holds a listed unit that stands there, and every listed unit that stands
// on the grid fills its cell.
bool Consistent(const Tallyplunk::GameModel& model) {
    for (std::int32_t y = 0; y < model.gridRows(); ++y)
        for (std::int32_t x = 0; x < model.gridCols(); ++x) {
            const std::int32_t hash = model.GetCell(x, y);
            if (hash == 0)
                continue;
            // Catches a cell whose hash names no unit, or a unit that stands elsewhere; hash 0 is
            // an empty cell.
            Tallyplunk::UnitRef unit = model.GetUnitByHash(hash);
            if (!unit || unit->GetX() != x || unit->GetY() != y)
                return false;
        }
    for (const Tallyplunk::UnitRef& unit : model.units) {
        if (!unit || unit == model.currUnit)
            continue;
        const std::int32_t x = unit->GetX(), y = unit->GetY();
        // Finds what the first pass cannot: of two units at (2, 3) the cell holds the hash of one,
        // and the other fails here. A listed unit outside the grid fails as well, unless it is the
        // current one.
        if (x < 0 || y < 0 || x >= model.gridCols() || y >= model.gridRows() ||
            model.GetCell(x, y) != unit->GetHash())
            return false;
    }
    return true;
}

nlohmann::ordered_json BoardState(Tallyplunk::PanelGame& game) {
    const Tallyplunk::GameModel& model = *game.model;
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const Tallyplunk::UnitRef& unit : model.units)
        if (unit && !(unit == model.currUnit))
            units.push_back(UnitJson(*unit));
    nlohmann::ordered_json queue = nlohmann::ordered_json::array();
    for (const Tallyplunk::UnitData& next : game.unitQueue)
        queue.push_back(nlohmann::ordered_json::array({static_cast<std::int32_t>(next.type), next.level}));
    return nlohmann::ordered_json{
        {"stage", game.stage},
        {"goal", game.goal},
        {"score", Tallyplunk::GameData::instance().GetScore()},
        {"canAct", game.CanInteraction()},
        {"consistent", Consistent(model)},
        {"current", model.currUnit ? UnitJson(*model.currUnit) : nlohmann::ordered_json(nullptr)},
        {"units", units},
        {"queue", queue}};
}

std::optional<std::pair<float, float>> BoardCell(Tallyplunk::PanelGame& game, int x, int y) {
    const Tallyplunk::GameModel& model = *game.model;
    // Any negative y means the bottom row, which has the highest index: with 8 rows, -1 becomes 7.
    // A negative x is refused below.
    if (y < 0)
        y = model.gridRows() - 1;
    Engine::Transform* canvas = game.env->canvas();
    Engine::Camera* camera = Engine::Camera::Main();
    if (x < 0 || x >= model.gridCols() || y >= model.gridRows() || canvas == nullptr || camera == nullptr)
        return std::nullopt;
    const glm::vec3 world = canvas->TransformPoint({model.GetRealX(x), model.GetRealY(y), 0.0f});
    const glm::vec2 pixel = camera->WorldToScreenPoint({world.x, world.y});
    return std::make_pair(pixel.x, pixel.y);
}

}  // namespace

// One view for the whole program, handed out by reference, so hooks set on it stay until replaced.
// A hook may be empty and must be tested before it is called.
TallyplunkProbe::BoardView& TallyplunkProbe::Board_() {
    static BoardView view;
    return view;
}

std::vector<std::string> TallyplunkProbe::Panels() const {
    std::vector<std::string> ids;
    if (Korvo::UINavigationController* navigation = Navigation())
        for (Korvo::UIPanelController* panel : navigation->panels())
            ids.push_back(panel->GetPanelType());
    return ids;
}

bool TallyplunkProbe::Blocked() const {
    Korvo::UINavigationController* navigation = Navigation();
    return navigation != nullptr && navigation->isOpenedBlocker();
}

std::vector<GameProbe::Button> TallyplunkProbe::Buttons() const {
    std::vector<Button> buttons;
    std::map<std::string, int> seen;
    auto add = [&](const Engine::Entity& entity) {
        auto point = ReachablePoint(entity);
        if (!point)
            return;
        // Counts reachable buttons only: three named Buy become "Buy", "Buy#2" and "Buy#3", but
        // with the first one covered the others become "Buy" and "Buy#2". A numbered name thus
        // holds only for the present screen.
        const int count = ++seen[entity.GetName()];
        std::string name = count == 1 ? entity.GetName() : entity.GetName() + "#" + std::to_string(count);
        buttons.push_back(Button{std::move(name), point->first, point->second});
    };
    Engine::Scene& scene = Engine::SceneManager::Active();
    for (Engine::UIButtonColor* control : scene.FindObjectsOfType<Engine::UIButtonColor>()) {
        auto* button = dynamic_cast<Engine::UIButton*>(control);
        auto* toggle = dynamic_cast<Engine::UIToggle*>(control);
        if ((button != nullptr && button->isEnabled()) || (toggle != nullptr && toggle->IsActiveAndEnabled()))
            add(control->entity());
    }
    return buttons;
}

std::vector<std::string> TallyplunkProbe::Texts() const {
    std::vector<std::string> texts;
    for (Engine::UILabel* label : Engine::SceneManager::Active().FindObjectsOfType<Engine::UILabel>())
        if (label->IsActiveAndEnabled() && !label->text().empty() && label->finalAlpha() > 0.0f)
            texts.push_back(label->text());
    // The board's own labels are drawn in the world.
    for (Engine::TextMesh* mesh : Engine::SceneManager::Active().FindObjectsOfType<Engine::TextMesh>())
        if (mesh->IsActiveAndEnabled() && !mesh->text.empty() && mesh->colour.a > 0.0f)
            texts.push_back(mesh->text);
    return texts;
}

nlohmann::ordered_json TallyplunkProbe::Counters() const {
    Tallyplunk::GameData& data = Tallyplunk::GameData::instance();
    // The instance of HalvorenSDK is fetched only once it exists; until then cash is 0.
    return nlohmann::ordered_json{
        {"coins", data.GetCoin()},
        {"bombs", IntData("ITEM_BOMB")},
        {"shuffles", IntData("ITEM_LEVEL_UP")},
        {"userLevel", data.GetUserLevel()},
        {"cash", Tallyplunk::HalvorenSDK::IsExistInstance() ? Tallyplunk::HalvorenSDK::instance().cash() : 0},
        {"record", data.GetGameData()}};
}

nlohmann::ordered_json TallyplunkProbe::Board() const {
    // The scene's own board wins over the hooks; with neither, the answer is null.
    if (Tallyplunk::PanelGame* game = BoardController())
        return BoardState(*game);
    const BoardView& view = Board_();
    return view.state ? view.state() : nlohmann::ordered_json(nullptr);
}

std::optional<std::pair<float, float>> TallyplunkProbe::CellCentre(int x, int y) const {
    if (Tallyplunk::PanelGame* game = BoardController())
        return BoardCell(*game, x, y);
    const BoardView& view = Board_();
    return view.cellCentre ? view.cellCentre(x, y) : std::nullopt;
}

nlohmann::ordered_json TallyplunkProbe::TakeEvents() {
    const auto records = Engine::AnalyticsClient::TakeRecentEvents();
    if (records.empty())
        return nlohmann::ordered_json::array();
    // FormatEvents gives text, so it is parsed back to put the events into the answer as JSON
    // rather than as one string.
    return nlohmann::ordered_json::parse(Engine::AnalyticsClient::FormatEvents(records));
}

// The early returns rule out states in which the game is busy or the top panel is not ready for a
// tap. What remains is decided in this order: the board, the board hooks, then any button in
// reach.
bool TallyplunkProbe::WaitsForPlayer() const {
    Korvo::UINavigationController* navigation = Navigation();
    if (navigation == nullptr || navigation->isChangingScene() || navigation->isOpenedBlocker())
        return false;
    // A closed loading panel stays drawn, and takes every touch, until the scene hides it.
    if (const Korvo::LoadingControllerBase* loading = navigation->GetLoadingPanel())
        if (loading->state != Korvo::LoadingState::Closed || loading->entity().activeInHierarchy())
            return false;
    Korvo::UIPanelController* top = navigation->topPanel();
    if (top == nullptr || !top->takesInput() || dynamic_cast<Tallyplunk::PanelSplash*>(top) != nullptr)
        return false;
    // The stage banner lets touches through to the board but closes by itself; an ad panel
    // closes by itself too, however the ad ends.
    if (dynamic_cast<Tallyplunk::PanelStageStart*>(top) != nullptr ||
        dynamic_cast<Tallyplunk::PanelAdBase*>(top) != nullptr)
        return false;
    // A tutorial page takes its "next" only a moment after it has shown; a chest offers its
    // buttons once it has opened.
    if (auto* tutorial = dynamic_cast<Tallyplunk::PanelTutorial*>(top);
        tutorial != nullptr && !tutorial->isReady)
        return false;
    if (auto* chest = dynamic_cast<Tallyplunk::VPanelRewardChest*>(top); chest != nullptr && !chest->isReady)
        return false;
    // With a board in the scene and the root panel on top, the answer is final here: buttons in
    // reach do not count while the board cannot act or has no current unit.
    if (top == navigation->rootPanel())
        if (Tallyplunk::PanelGame* game = BoardController())
            return game->CanInteraction() && static_cast<bool>(game->model->currUnit);
    const BoardView& view = Board_();
    if (top == navigation->rootPanel() && view.takesDrop)
        return view.takesDrop();
    // For other screens one reachable button is enough, so the loop returns on the first. It comes
    // last, as Buttons searches the whole scene and hit-tests its controls.
    for (const Button& button : Buttons()) {
        (void)button;
        return true;
    }
    return false;
}

void TallyplunkProbe::StoreRecord(const std::string& text) const {
    Tallyplunk::GameData::instance().SetGameData(text);
}

// The destructor of a session removes the probe, so a later session needs this called again.
void TallyplunkProbe::Install() {
    GameProbe::Install(std::make_unique<TallyplunkProbe>());
}

// Handed to the session as its start function, so it runs at the first command that needs the
// game, not when the session is built.
void TallyplunkProbe::StartGame() {
    Engine::SceneManager::LoadSceneNow("Splash");
}

}  // namespace Tools
