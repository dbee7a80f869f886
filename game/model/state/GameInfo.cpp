/*
 * Builds the game model from a save record in ten ordered groups, one per frame through Init and
 * AsyncInitData or all within one call through InitData. Both routes share BuildGroup and end
 * either in FinishBuild, which sets isLoaded_ and raises Loaded, or in AbandonBuild, which
 * releases the parts built so far and raises BuildFailed. isBuilding_ and isLoaded_ gate Init and
 * InitData, while saving and the prestige methods throw until isLoaded_ is set. A prestige changes
 * the loaded model in place and raises Loaded again; it does not rebuild.
 */
#include "game/model/state/GameInfo.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "framework/settings/GameSettings.h"
#include "game/analytics/GameAnalytics.h"
#include "game/model/economy/bonuscodes/BonusCodeCollection.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/rewards/BonusTargets.h"
#include "game/model/economy/rewards/DistributorEntryPoint.h"
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/Session.h"
#include "game/model/state/StateTutorial.h"
#include "game/model/state/SystemInfo.h"
#include "game/model/state/UISettings.h"
#include "game/model/state/bonuses/BonusContext.h"
#include "game/purchasing/Purchases.h"

namespace Game {

GameInfo::GameInfo() = default;
GameInfo::~GameInfo() {
    ReleaseMembers();
}

// Has to be set before group 10 runs, because DistributeBonuses reads it there; set later, the
// build has already taken the fallback route.
void GameInfo::SetDistributorEntryPoint(Core::Distributors::DistributorEntryPoint* entryPoint) {
    _distributorEntryPoint = entryPoint;
}

void GameInfo::WhenLoaded(Pelm::ScopedConnection& connection, std::function<void()> action) {
    if (isLoaded_) {
        action();
        return;
    }
    // The handler keeps a reference to the caller's connection, so that object must stay at the
    // same address until Loaded comes. Disconnecting before the action keeps a later prestige from
    // running it again.
    connection = loaded_.Subscribe([&connection, action = std::move(action)] {
        connection.Disconnect();
        action();
    });
}

void GameInfo::Init(Data::GameInfoStateData data) {
    if (isLoaded_) return;
    if (isBuilding_) {
        Engine::Debug::LogWarning("GameInfo: Init while the model is being built is ignored");
        return;
    }
    if (!Pelm::Settings::GameSettings::Instance()) {
        Engine::Debug::LogError("GameInfo: the scene has no GameSettings; the model is not built");
        return;
    }
    // Set before the routine starts, so a second Init in the frames between groups meets the guard
    // above.
    isBuilding_ = true;
    StartRoutine(AsyncInitData(std::move(data)));
}

// Takes the record by value because the routine outlives the call that started it: later groups
// read the data frames after Init has returned, when a reference could dangle.
Engine::Routine GameInfo::AsyncInitData(Data::GameInfoStateData data) {
    isBuilding_ = true;
    for (int group = 1; group <= BuildGroups; ++group) {
        bool failed = false;
        bool onAsset = false;
        try {
            BuildGroup(group, data);
        } catch (const std::exception& e) {
            // The catch just notes the outcome; the clean-up and the BuildFailed event follow once
            // the handler has been left.
            onAsset = ReportBuildError(e, " (group " + std::to_string(group) + ")");
            failed = true;
        }
        if (failed) {
            AbandonBuild(onAsset);
            co_return;
        }
        // No wait follows the last group, so ten groups take nine frame waits and FinishBuild runs
        // in the same frame as group 10.
        if (group < BuildGroups) co_await Engine::NextFrame{};
    }
    FinishBuild();
}

void GameInfo::InitData(const Data::GameInfoStateData& data) {
    // Also refuses to run between the frames of a stepped build, which would replace parts that
    // later groups are still wiring together.
    if (isLoaded_ || isBuilding_) return;
    isBuilding_ = true;
    try {
        for (int group = 1; group <= BuildGroups; ++group) BuildGroup(group, data);
    } catch (const std::exception& e) {
        AbandonBuild(ReportBuildError(e, ""));
        return;
    }
    FinishBuild();
}

// The group order is a dependency order: a group may use parts from lower groups, and a part moved
// ahead of what it uses would dereference a null pointer. A throw leaves the earlier groups in
// place for AbandonBuild to release.
void GameInfo::BuildGroup(int group, const Data::GameInfoStateData& data) {
    switch (group) {
        case 1:
            settings_ = Pelm::Settings::GameSettings::Instance();
            // Init checks this too, but InitData and AsyncInitData can be called without it, and
            // the lines below use settings_.
            if (!settings_) throw std::logic_error("the scene has no GameSettings");
            bonusContext_ = std::make_unique<Core::BonusContext>();
            systemInfo_ = std::make_unique<Core::SystemInfo>(data.SystemData);
            settings_->Init(data.Settings);
            session_ = std::make_unique<Game::Session>(data.Session);
            stateTutorial_ = std::make_unique<Game::StateTutorial>(data.StateTutorial);
            break;
        case 2:
            currency_ = std::make_unique<GameCurrency>(data.Currency);
            break;
        case 3:
            // Dereferences currency_, so group 2 must have run.
            island_ = std::make_unique<Game::Island>(data.Island, *currency_);
            break;
        case 4:
            inspiration_ = std::make_unique<Game::Inspiration>(data.Inspiration);
            // Receives plain pointers into the tutorial, the island's prestige and the gold, so
            // those parts must exist by now and must outlive the achievements.
            achievements_ = std::make_unique<Core::World::Achievements::AchievementStateCollection>(
                data.Achievements, Core::World::Achievements::AchievementWorld{
                                       stateTutorial_.get(), &island_->Prestige(), &currency_->Gold(), {}});
            break;
        case 5:
            offlineEarnings_ = std::make_unique<Game::OfflineEarnings>(data.OfflineEarnings);
            break;
        case 6:
            bonusCodes_ = std::make_unique<BonusCodeCollection>(data.BonusCodes);
            break;
        case 7:
            purchases_ = std::make_unique<Purchasing::Purchases>(data.Purchases);
            break;
        case 8:
            uiSettings_ = std::make_unique<Game::UISettings>(data.UISettings);
            break;
        case 9:
            analytics_ = std::make_unique<Game::Analytics::GameAnalytics>(data.Analytics, *this);
            break;
        case 10:
            // Runs once all parts exist, since the bonus sources and targets are gathered from the
            // whole model. Missions are initialised after the bonuses have been handed out.
            DistributeBonuses();
            island_->Missions().Init();
            break;
        default:
            break;
    }
}

void GameInfo::DistributeBonuses() {
    // Once per model: the bonus context guards against a second distribution.
    if (_distributorEntryPoint) {
        _distributorEntryPoint->Init();
    } else {
        BonusDistributor::ThrowBonuses(BonusSources::From(*this));
        Core::Distributors::GlobalBonusesDispatcher::Distribute(
            Core::Distributors::BonusTargets::From(*this));
    }
}

// Clears the failure flags too, so a successful retry after a failed build no longer reports the
// old failure.
void GameInfo::FinishBuild() {
    lastBuildFailed_ = false;
    lastBuildFailedOnAsset_ = false;
    // The manager and the global bonuses have joined; a batch resumed by the
    // build keeps the size they give it.
    if (island_)
        for (IslandRegion& region : island_->Regions())
            region.Factory().Production().ProductionCycle().CloseBatchSize();
    // Both flags change before the event, so a Loaded handler can already call GetStateData, which
    // throws while isLoaded_ is false.
    isBuilding_ = false;
    isLoaded_ = true;
    loaded_.Raise();
}

// Releases dependants before what they use, for example achievements before the island and the
// island before the currency. A new part needs its reset here, ahead of the parts it refers to.
// After a failed build some pointers are still null, and resetting those does nothing.
void GameInfo::ReleaseMembers() {
    analytics_.reset();
    uiSettings_.reset();
    purchases_.reset();
    bonusCodes_.reset();
    offlineEarnings_.reset();
    achievements_.reset();
    inspiration_.reset();
    island_.reset();
    currency_.reset();
    stateTutorial_.reset();
    session_.reset();
    systemInfo_.reset();
    settings_.reset();
    // Last: the parts built on its groups are gone.
    bonusContext_.reset();
}

// The exception's type decides the result: an AssetError blames the data set, anything else the
// record. The where text is a suffix such as " (group 3)" from the stepped build and empty from
// InitData.
bool GameInfo::ReportBuildError(const std::exception& e, const std::string& where) {
    if (dynamic_cast<const Engine::AssetError*>(&e)) {
        Engine::Debug::LogError("GameInfo: the game's data set is broken" + where +
                                ", so no save can be built: " + e.what());
        return true;
    }
    Engine::Debug::LogError("GameInfo: the save record cannot be built" + where + ": " + e.what());
    return false;
}

// The parts are released and isBuilding_ is cleared before the event, so a BuildFailed handler can
// read the failure flags and start Init with another record straight away.
void GameInfo::AbandonBuild(bool onAsset) {
    lastBuildFailed_ = true;
    lastBuildFailedOnAsset_ = onAsset;
    ReleaseMembers();
    isBuilding_ = false;
    buildFailed_.Raise();
}

void GameInfo::RequireLoaded(const char* operation) const {
    if (!isLoaded_) throw std::logic_error(std::string("GameInfo::") + operation + " needs a loaded model");
}

Data::GameInfoStateData GameInfo::GetStateData() {
    RequireLoaded("GetStateData");
    // Checked apart from the loaded flag because the settings come from the scene, not from this
    // build, and their reference can become empty while the model stays loaded.
    if (!settings_) throw std::logic_error("GameInfo::GetStateData: the GameSettings are gone");
    Data::GameInfoStateData data;
    data.SystemData = systemInfo_->GetStateData();
    data.Settings = settings_->GetData();
    data.Session = session_->GetData();
    data.StateTutorial = stateTutorial_->GetData();
    data.Currency = currency_->GetData();
    data.Island = island_->GetData();
    data.Inspiration.Flags = inspiration_->GetData();
    data.Achievements = achievements_->GetStateData();
    data.OfflineEarnings = offlineEarnings_->GetData();
    data.BonusCodes = bonusCodes_->GetData();
    data.Purchases = purchases_->GetData();
    data.UISettings = uiSettings_->GetData();
    data.Analytics = analytics_->GetData();
    return data;
}

// State 3 just raises Loaded, 2 does the partial reset, and any other value, such as 0, the full
// one. Each branch raises Loaded once, and the save is requested after it, so the record holds the
// values after the reset.
void GameInfo::AccruePrestige(int state) {
    RequireLoaded("AccruePrestige");
    island_->Prestige().Accrue();
    session_->SetIsCurrentSession(true);
    if (state == KeepPrestigeState)
        loaded_.Raise();
    else if (state == PartialPrestigeState)
        SetPartialPrestigeValue();
    else
        SetPrestigeValue();
    if (Core::Saving::SavingGame* saver = Core::Saving::SavingGame::Instance())
        saver->Save(false);
    else
        Engine::Debug::LogError("GameInfo: no SavingGame to save the prestige");
}

// The reset values are in place before Loaded is raised, so listeners read the new state.
void GameInfo::SetPrestigeValue() {
    RequireLoaded("SetPrestigeValue");
    currency_->SetPrestigeValue();
    island_->SetPrestigeValue();
    loaded_.Raise();
}

// Resets the currency exactly as the full prestige does; the two differ in the island call.
void GameInfo::SetPartialPrestigeValue() {
    RequireLoaded("SetPartialPrestigeValue");
    currency_->SetPrestigeValue();
    island_->SetPartialPrestigeValue();
    loaded_.Raise();
}

}  // namespace Game
