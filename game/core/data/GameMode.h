#pragma once

#include <cstdint>

namespace Tallyplunk {

/// The mode of a game, carried to the analytics of game start, clear and fail. Every caller
/// of this edition plays Default.
enum class GameMode : std::int32_t { Default = 0, Tutorial = 1, StageTutorial = 2, Stage = 3 };

}  // namespace Tallyplunk
