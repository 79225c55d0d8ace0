#pragma once

#include "battle/model/BattleRules.h"

// The player's stored mark levels and party levels, turned into the strength of each kind.
TurnLevels readTurnLevels();
