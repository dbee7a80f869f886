/*
 * Wraps the multipliers' record as the saved slice of interface settings.
 */
#pragma once

#include "engine/data/Record.h"
#include "game/model/saving/MultipliersData.h"

namespace Game::Data {

struct UISettingsData {
    MultipliersData Multipliers;
};
ISLE_RECORD(UISettingsData, Multipliers);

}  // namespace Game::Data
