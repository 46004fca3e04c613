// The board controller's save record: the running board written after every change of
// state, and units rebuilt from a stored record.
#include <stdexcept>
#include <string>

#include "framework/services/EncryptedPrefs.h"
#include "game/core/board/BoardSaveRecord.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/units/UnitBase.h"

namespace Tallyplunk {

namespace {

// The combo counted so far by a turn whose resolve is under way, stored with each record the
// resolve writes: a board restored in the middle of a chain goes on counting from there, so
// that the chain's combo reward is neither lost nor paid twice.
constexpr std::string_view KEY_RUNNING_COMBO = "_RUNNING_COMBO";

void Store(const PanelGame& game, const std::string& record) {
    GameData::instance().SetGameData(record);
    const std::int32_t combo = game.env ? game.env->GetCombo() : 0;
    if (combo > 0)
        Korvo::EncryptedPrefs::SetInt(KEY_RUNNING_COMBO, combo);
    else if (Korvo::EncryptedPrefs::HasKey(KEY_RUNNING_COMBO))
        Korvo::EncryptedPrefs::DeleteKey(KEY_RUNNING_COMBO);
}

BoardRecord Values(const PanelGame& game) {
    GameData& data = GameData::instance();
    BoardRecord values;
    values.stage = game.stage;
    values.goal = game.goal;
    values.mergeCount = data.GetMergeCount();
    values.userLevel = data.GetUserLevel();
    values.score = data.GetScore();
    values.queue = game.unitQueue;
    values.guestId = data.guestId;
    values.reviveCount = data.GetReviveCount();
    return values;
}
}  // namespace

void PanelGame::SaveGameStatus(bool /*checkUnits*/) {
    if (!model)
        return;
    Store(*this, BoardSaveRecord::Format(BoardSaveRecord::FromModel(*model, Values(*this))));
}

void PanelGame::SaveGameStatus_ItemBomb(const std::vector<UnitRef>& victims) {
    if (!model)
        return;
    Store(*this, BoardSaveRecord::Format(BoardSaveRecord::FromModel(*model, Values(*this), victims)));
}

void PanelGame::SaveGameStatus_ItemLevelUp(UnitRef target) {
    if (!model)
        return;
    Store(*this, BoardSaveRecord::Format(BoardSaveRecord::FromModel(*model, Values(*this), {}, target)));
}

void PanelGame::SaveGameStatus_Revived() {
    if (!model)
        return;
    BoardRecord values = Values(*this);
    values.units = UnitsKeptByRevive();
    Store(*this, BoardSaveRecord::Format(values));
}

std::int32_t PanelGame::StoredRunningCombo() {
    return Korvo::EncryptedPrefs::GetInt(KEY_RUNNING_COMBO, 0);
}

UnitBase* PanelGame::SpawnSerializedUnit(const UnitData& unit, bool spawnExtraUnit) {
    if (unit.type != UnitType::Block && !spawnExtraUnit)
        return nullptr;
    return SpawnUnit(unit.type, unit.level, unit.x, unit.y, false);
}

UnitBase* PanelGame::SpawnSerializedUnit(std::string_view token, bool spawnExtraUnit) {
    std::optional<UnitData> unit = BoardSaveRecord::ParseUnitToken(token);
    if (!unit)
        throw std::invalid_argument("SpawnSerializedUnit:: bad unit token " + std::string(token));
    return SpawnSerializedUnit(*unit, spawnExtraUnit);
}

}  // namespace Tallyplunk
