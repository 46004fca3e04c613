#include "tools/driver/TallyplunkProbe.h"

#include <map>

#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/core/data/GameData.h"
#include "game/screens/front/PanelSplash.h"
#include "platform/publisher/AnalyticsClient.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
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

std::int32_t IntData(std::string_view key) {
    Korvo::IDataProvider* provider = Tallyplunk::GameData::instance().GetData(key);
    if (provider == nullptr)
        return 0;
    const std::int32_t* value = provider->Value().TryGet<std::int32_t>();
    return value != nullptr ? *value : 0;
}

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
    const glm::vec2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const glm::vec2 pixel = camera->WorldToScreenPoint(middle);
    Engine::UIWidget* hit = Engine::UICamera::Raycast(pixel);
    if (hit == nullptr || !IsWithin(&hit->entity(), entity))
        return std::nullopt;
    return std::make_pair(pixel.x, pixel.y);
}

}  // namespace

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
    return texts;
}

nlohmann::ordered_json TallyplunkProbe::Counters() const {
    Tallyplunk::GameData& data = Tallyplunk::GameData::instance();
    return nlohmann::ordered_json{{"coins", data.GetCoin()},
                                  {"bombs", IntData("ITEM_BOMB")},
                                  {"shuffles", IntData("ITEM_LEVEL_UP")},
                                  {"userLevel", data.GetUserLevel()},
                                  {"cash", 0},
                                  {"record", data.GetGameData()}};
}

nlohmann::ordered_json TallyplunkProbe::Board() const {
    const BoardView& view = Board_();
    return view.state ? view.state() : nlohmann::ordered_json(nullptr);
}

std::optional<std::pair<float, float>> TallyplunkProbe::CellCentre(int x, int y) const {
    const BoardView& view = Board_();
    return view.cellCentre ? view.cellCentre(x, y) : std::nullopt;
}

nlohmann::ordered_json TallyplunkProbe::TakeEvents() {
    const auto records = Engine::AnalyticsClient::TakeRecentEvents();
    if (records.empty())
        return nlohmann::ordered_json::array();
    return nlohmann::ordered_json::parse(Engine::AnalyticsClient::FormatEvents(records));
}

bool TallyplunkProbe::WaitsForPlayer() const {
    Korvo::UINavigationController* navigation = Navigation();
    if (navigation == nullptr || navigation->isChangingScene() || navigation->isOpenedBlocker())
        return false;
    if (const Korvo::LoadingControllerBase* loading = navigation->GetLoadingPanel())
        if (loading->state != Korvo::LoadingState::Closed)
            return false;
    Korvo::UIPanelController* top = navigation->topPanel();
    if (top == nullptr || !top->takesInput() || dynamic_cast<Tallyplunk::PanelSplash*>(top) != nullptr)
        return false;
    const BoardView& view = Board_();
    if (top == navigation->rootPanel() && view.takesDrop)
        return view.takesDrop();
    for (const Button& button : Buttons()) {
        (void)button;
        return true;
    }
    return false;
}

void TallyplunkProbe::StoreRecord(const std::string& text) const {
    Tallyplunk::GameData::instance().SetGameData(text);
}

void TallyplunkProbe::Install() {
    GameProbe::Install(std::make_unique<TallyplunkProbe>());
}

void TallyplunkProbe::StartGame() {
    Engine::SceneManager::LoadSceneNow("Splash");
}

}  // namespace Tools
