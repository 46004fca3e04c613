#include "game/core/board/GameEnvironment.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/foundation/MathUtil.h"
#include "framework/ui/audio/AudioUtil.h"
#include "game/core/board/TemplatePool.h"
#include "game/core/effects/ShakeEffect.h"
#include "game/core/effects/VfxParticleBase.h"
#include "game/core/effects/VfxUIPopups.h"
#include "game/core/hud/GoalUnit.h"
#include "game/core/hud/NextUnit.h"
#include "game/core/units/UnitBase.h"
#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/tween/UITweener.h"

namespace Tallyplunk {

ENGINE_COMPONENT(GameEnvironment);

namespace {

void SetActive(const Engine::Ref<Engine::Entity>& entity, bool active) {
    if (Engine::Entity* live = entity.Get())
        if (live->activeSelf() != active)
            live->SetActive(active);
}

std::string_view EffectTemplate(VfxEffectType type) {
    switch (type) {
        case VfxEffectType::Drop:
            return TemplatePool::TEMPLATE_VFX_UNIT_DROP;
        case VfxEffectType::Merge:
            return TemplatePool::TEMPLATE_VFX_UNIT_MERGE;
        case VfxEffectType::Coin:
            return TemplatePool::TEMPLATE_VFX_COIN_GET;
        case VfxEffectType::Chest:
            return TemplatePool::TEMPLATE_VFX_CHEST_GET;
        case VfxEffectType::Bomb:
            return TemplatePool::TEMPLATE_VFX_BOMB_EXPLODE;
        case VfxEffectType::BombOther:
            return TemplatePool::TEMPLATE_VFX_BOMB_OTHER_EXPLODE;
        case VfxEffectType::LevelUp:
            return TemplatePool::TEMPLATE_VFX_LEVEL_UP_EXPLODE;
        case VfxEffectType::LevelUpTop:
            return TemplatePool::TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE;
    }
    return {};
}

}  // namespace

void GameEnvironment::Describe(Engine::Fields<GameEnvironment>& fields) {
    fields.Add("cameraRoot", &GameEnvironment::cameraRoot);
    fields.Add("widCanvas", &GameEnvironment::widCanvas);
    fields.Add("widPivotCenter", &GameEnvironment::widPivotCenter);
    fields.Add("gridCols", &GameEnvironment::_gridCols);
    fields.Add("gridRows", &GameEnvironment::_gridRows);
    fields.Add("cellSize", &GameEnvironment::_cellSize);
    fields.Add("nextUnit", &GameEnvironment::nextUnit);
    fields.Add("goalUnit", &GameEnvironment::goalUnit);
    fields.Add("goalUnitPivot", &GameEnvironment::_goalUnitPivot);
    fields.Add("themeRoot", &GameEnvironment::themeRoot);
    fields.Add("tutorials", &GameEnvironment::tutorials);
    fields.Add("condGoalIncrBlockLevel", &GameEnvironment::_condGoalIncrBlockLevel);
    fields.Add("blockLevelMinDecr", &GameEnvironment::_blockLevelMinDecr);
    fields.Add("initialBlockLevelMin", &GameEnvironment::_initialBlockLevelMin);
    fields.Add("initialBlockLevelMax", &GameEnvironment::_initialBlockLevelMax);
    fields.Add("widTouchCells", &GameEnvironment::widTouchCells);
    fields.Add("chestDuration", &GameEnvironment::chestDuration);
    fields.Add("chestProb", &GameEnvironment::chestProb);
    fields.Add("chestDurationNext", &GameEnvironment::chestDurationNext);
    fields.Add("comboMin", &GameEnvironment::comboMin);
    fields.Add("comboLevelUpTopMin", &GameEnvironment::comboLevelUpTopMin);
    fields.Add("comboSfxRangeMin", &GameEnvironment::comboSfxRangeMin);
    fields.Add("comboSfxRangeMax", &GameEnvironment::comboSfxRangeMax);
    fields.Add("removeUnitAmount", &GameEnvironment::_removeUnitAmount);
    fields.Add("overlay", &GameEnvironment::overlay);
    fields.Add("tweenOverlayDelay", &GameEnvironment::tweenOverlayDelay);
    fields.Add("tweenOverlayDuration", &GameEnvironment::tweenOverlayDuration);
    fields.Add("tweenOverlayPosFrom", &GameEnvironment::tweenOverlayPosFrom);
    fields.Add("tweenOverlayPosTo", &GameEnvironment::tweenOverlayPosTo);
    fields.Add("tweenOverlayEase", &GameEnvironment::tweenOverlayEase);
    fields.Add("shakeDie", &GameEnvironment::shakeDie);
    fields.Add("tweenChestDelay", &GameEnvironment::_tweenChestDelay);
    fields.Add("tweenBombDelay", &GameEnvironment::_tweenBombDelay);
    fields.Add("tweenLevelUpTopDelay", &GameEnvironment::_tweenLevelUpTopDelay);
    fields.Method("ShowTutorial", &GameEnvironment::ShowTutorial);
    fields.Method("HideTutorial", &GameEnvironment::HideTutorial);
}

GameEnvironment::GameEnvironment() = default;
GameEnvironment::~GameEnvironment() = default;

void GameEnvironment::Awake() {
    cellSizeHalf = _cellSize * 0.5f;
}

// ---- Geometry

std::vector<std::int32_t> GameEnvironment::GetOverlapGridY(float realY, std::int32_t gridY) const {
    const std::int32_t rows[] = {GetGridY(std::nearbyint(realY - 0.1f), false), gridY,
                                 GetGridY(std::nearbyint(realY + 0.1f), false)};
    std::vector<std::int32_t> distinct;
    for (std::int32_t row : rows)
        if (std::find(distinct.begin(), distinct.end(), row) == distinct.end())
            distinct.push_back(row);
    return distinct;
}

glm::vec3 GameEnvironment::pivotCenter() const {
    Engine::Transform* pivot = widPivotCenter.Get();
    return pivot != nullptr ? pivot->localPosition() : glm::vec3(0.0f);
}

// ---- Tutorial hints and touch cells

void GameEnvironment::ShowTutorial(std::int32_t index) {
    HideTutorial();
    if (index >= 0 && index < static_cast<std::int32_t>(tutorials.size()))
        SetActive(tutorials[static_cast<std::size_t>(index)], true);
}

void GameEnvironment::HideTutorial() {
    for (const auto& hint : tutorials)
        SetActive(hint, false);
}

void GameEnvironment::ToggleTouchCells(bool visible) {
    SetActive(widTouchCells, visible);
}

// ---- Figures

void GameEnvironment::SetGoal(std::int32_t level) {
    if (GoalUnit* guest = goalUnit.Get()) {
        guest->entity().SetActive(true);
        guest->SetLevel(level);
    }
}

void GameEnvironment::HideGoal() {
    if (GoalUnit* guest = goalUnit.Get())
        guest->entity().SetActive(false);
}

void GameEnvironment::ShowNextUnit(const UnitData& data) {
    if (NextUnit* chef = nextUnit.Get())
        chef->SetLevel(data);
}

void GameEnvironment::HideNextUnit() {
    if (NextUnit* chef = nextUnit.Get())
        chef->HideNext();
}

void GameEnvironment::PlayAnim_Spawn() {
    if (NextUnit* chef = nextUnit.Get())
        chef->PlayAnim(NextUnit::ANIM_STATE_WORK);
}

void GameEnvironment::PlayAnim_Merge() {
    if (GoalUnit* guest = goalUnit.Get())
        guest->PlayAnim(GoalUnit::ANIM_STATE_GOOD);
}

void GameEnvironment::PlayAnim_DropOnly() {
    if (GoalUnit* guest = goalUnit.Get())
        guest->PlayAnim(GoalUnit::ANIM_STATE_BAD);
}

void GameEnvironment::PlayAnim_Clear() {
    if (NextUnit* chef = nextUnit.Get())
        chef->PlayAnim(NextUnit::ANIM_STATE_CLEAR);
    if (GoalUnit* guest = goalUnit.Get())
        guest->PlayAnim(GoalUnit::ANIM_STATE_CLEAR);
}

void GameEnvironment::SetChef(std::int32_t id) {
    Engine::Transform* root = themeRoot.Get();
    Engine::Template* backdrop = Engine::Template::TryLoad(fmt::format("Theme/Theme_BG_{:02}", id));
    if (root != nullptr && backdrop != nullptr) {
        Engine::Entity& made = backdrop->Instantiate(&root->entity());
        made.SetName(fmt::format("Theme_BG_{:02}", id));
        if (Engine::Transform* old = theme.Get())
            Engine::SceneManager::Destroy(old->entity());
        theme = &made.transform();
    }
    // The chef standing beside the board is the chef the player selected.
    if (NextUnit* chef = nextUnit.Get())
        chef->SetChef(id);
}

// ---- Chest timer

void GameEnvironment::StartChestTime(bool forceRestart) {
    if (forceRestart || chestTime > 0.0f)
        chestTime = chestDuration;
}

void GameEnvironment::StopChestTime() {
    chestTime = 0.0f;
}

void GameEnvironment::UpdateChestTime() {
    if (chestTime <= 0.0f)
        return;
    chestTime -= Engine::Time::deltaTime();
    if (chestTime > 0.0f)
        return;
    if (chestProb >= 1.0f || Korvo::MathUtil::RandomBool(chestProb))
        _onChest.Dispatch();
    else
        chestTime += chestDurationNext;
}

// ---- Combo

void GameEnvironment::UpdateCombo() {
    // The count ends before the notice: its listener saves the board with the combo's reward,
    // and that record must not carry the combo as still running.
    const std::int32_t counted = comboCount;
    comboCount = 0;
    if (counted >= comboMin)
        _onCombo.Dispatch(counted - comboMin + 1);
}

std::int32_t GameEnvironment::GetComboVFX() const {
    if (comboCount >= comboMin)
        return comboMin;
    return std::max(1, comboCount);
}

std::string GameEnvironment::GetComboSFX() const {
    return fmt::format("SFX_merge{:02}", std::clamp(comboCount, comboSfxRangeMin, comboSfxRangeMax));
}

// ---- Effects

VfxParticleBase* GameEnvironment::SpawnVfxEffect(VfxEffectType type, glm::vec3 position, std::int32_t,
                                                 Callback onFinished) {
    const std::string_view path = EffectTemplate(type);
    if (path.empty())
        return nullptr;
    Engine::Entity* made = TemplatePool::instance().SpawnTemplate(path, widCanvas.Get(), 3);
    VfxParticleBase* vfx = made != nullptr ? made->GetComponent<VfxParticleBase>() : nullptr;
    if (vfx == nullptr)
        return nullptr;
    vfx->Init(this);
    if (type == VfxEffectType::Merge)
        vfx->SetSize(GetComboVFX());
    else
        vfx->SetScale(1.0f);
    vfx->SetPos(position.x, position.y, position.z);
    if (type == VfxEffectType::Chest)
        vfx->SetOnFinished(std::move(onFinished));
    vfx->DestroyAfter(-1.0f);
    // Registered so that clearing the board also ends the effects still playing on it.
    if (vfx->IsLive())
        vfxList.emplace_back(vfx);
    return vfx;
}

void GameEnvironment::SpawnComboEffect(Engine::Transform* pivotMessage) {
    Engine::Entity* made =
        TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_COMBO_SHOW, pivotMessage, 3);
    if (made == nullptr)
        return;
    if (auto* combo = made->GetComponent<VfxUIComboShow>())
        combo->Init();
}

void GameEnvironment::SpawnScoreEffect(Engine::Transform* pivotMessage, std::int32_t amount, UnitBase* unit) {
    Engine::Entity* made =
        TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_SCORE_PLUS, pivotMessage, 3);
    if (made == nullptr)
        return;
    if (auto* score = made->GetComponent<VfxUIScorePlus>())
        score->Init(amount);
    if (unit != nullptr) {
        // Over the unit on screen: the pop-ups and the board share the camera.
        const glm::vec3 over = unit->transform().position();
        glm::vec3 at = made->transform().position();
        made->transform().SetPosition({over.x, over.y, at.z});
    }
}

void GameEnvironment::ClearVfx() {
    std::vector<Engine::Ref<VfxParticleBase>> live = std::move(vfxList);
    vfxList.clear();
    for (const auto& vfx : live)
        if (VfxParticleBase* effect = vfx.Get(); effect != nullptr && effect->IsLive())
            effect->Release(false);
}

void GameEnvironment::RemoveVfx(VfxParticleBase* vfx) {
    auto found = std::find_if(vfxList.begin(), vfxList.end(),
                              [vfx](const Engine::Ref<VfxParticleBase>& item) { return item.Get() == vfx; });
    if (found != vfxList.end())
        vfxList.erase(found);
}

// ---- Game-over overlay

void GameEnvironment::HideOverlay() {
    if (tweenDead)
        tweenDead.Kill();
    tweenDead = Engine::Sequence();
    if (Engine::Transform* cover = overlay.Get()) {
        glm::vec3 at = cover->localPosition();
        at.y = tweenOverlayPosFrom;
        cover->SetLocalPosition(at);
        cover->entity().SetActive(false);
    }
}

void GameEnvironment::ShowOverlay(Callback onFinish) {
    HideOverlay();
    Engine::Transform* cover = overlay.Get();
    if (cover != nullptr)
        cover->entity().SetActive(true);
    Korvo::AudioUtil::PlaySFX("SFX_die");
    if (ShakeEffect* shake = shakeDie.Get(); shake != nullptr && cameraRoot)
        shake->Shake(*cameraRoot);
    tweenDead = Engine::TweenManager::NewSequence();
    tweenDead.SetLink(*this);
    if (cover != nullptr) {
        Engine::Tween slide = Engine::TweenManager::To<float>([cover] { return cover->localPosition().y; },
                                                              [cover](float value) {
                                                                  glm::vec3 at = cover->localPosition();
                                                                  at.y = value;
                                                                  cover->SetLocalPosition(at);
                                                              },
                                                              tweenOverlayPosTo, tweenOverlayDuration);
        slide.SetEase(tweenOverlayEase).SetLink(*cover);
        tweenDead.Insert(std::max(0.0f, tweenOverlayDelay), slide);
    } else {
        tweenDead.AppendInterval(std::max(0.0f, tweenOverlayDelay) + tweenOverlayDuration);
    }
    // Moved out before the call: the callback may end the sequence that holds it.
    tweenDead.OnComplete([onFinish = std::move(onFinish)]() mutable {
        Callback call = std::move(onFinish);
        if (call)
            call();
    });
}

}  // namespace Tallyplunk
