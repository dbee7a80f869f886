// The whole saved game: one record per model part. Its JSON keys are the field
// names in this order; every field is written, absent keys read as zero.
// IsNew is true only in the starting record.
#pragma once

#include "engine/data/Record.h"
#include "framework/settings/GameSettingsData.h"
#include "game/model/saving/AchievementStateCollectionData.h"
#include "game/model/saving/BonusCodeCollectionData.h"
#include "game/model/saving/GameAnalyticsData.h"
#include "game/model/saving/GameCurrencyData.h"
#include "game/model/saving/InspirationData.h"
#include "game/model/saving/IslandData.h"
#include "game/model/saving/OfflineEarningsData.h"
#include "game/model/saving/PurchasesData.h"
#include "game/model/saving/SessionData.h"
#include "game/model/saving/StateTutorialData.h"
#include "game/model/saving/SystemInfoStateData.h"
#include "game/model/saving/UISettingsData.h"

namespace Game::Data {

struct GameInfoStateData {
    bool IsNew = false;
    Core::Data::SystemInfoStateData SystemData;
    Pelm::Settings::GameSettingsData Settings;
    SessionData Session;
    StateTutorialData StateTutorial;
    GameCurrencyData Currency;
    IslandData Island;
    InspirationData Inspiration;
    AchievementStateCollectionData Achievements;
    OfflineEarningsData OfflineEarnings;
    BonusCodeCollectionData BonusCodes;
    PurchasesData Purchases;
    UISettingsData UISettings;
    GameAnalyticsData Analytics;
};
ISLE_RECORD(GameInfoStateData, IsNew, SystemData, Settings, Session, StateTutorial, Currency, Island, Inspiration,
            Achievements, OfflineEarnings, BonusCodes, Purchases, UISettings, Analytics);

}  // namespace Game::Data
