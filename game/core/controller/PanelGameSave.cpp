// The board controller's save record: the running board written after every change of
// state, and units rebuilt from a stored record.
#include <stdexcept>
#include <string>

#include "game/core/board/BoardSaveRecord.h"
#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/units/UnitBase.h"

namespace Tallyplunk {

namespace {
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
    GameData::instance().SetGameData(
        BoardSaveRecord::Format(BoardSaveRecord::FromModel(*model, Values(*this))));
}

void PanelGame::SaveGameStatus_ItemBomb(const std::vector<UnitRef>& victims) {
    if (!model)
        return;
    GameData::instance().SetGameData(
        BoardSaveRecord::Format(BoardSaveRecord::FromModel(*model, Values(*this), victims)));
}

void PanelGame::SaveGameStatus_ItemLevelUp(UnitRef target) {
    if (!model)
        return;
    GameData::instance().SetGameData(
        BoardSaveRecord::Format(BoardSaveRecord::FromModel(*model, Values(*this), {}, target)));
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
