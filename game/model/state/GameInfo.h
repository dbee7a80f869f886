// The root of the game model: built once per run from the save record, group
// by group one frame apart, and asked for a fresh record whenever the game
// saves. It owns every model part for the rest of the run.
//
// Inspirations, achievements, promo codes, purchases, analytics and the bonus
// distribution join their groups as they are built; until then their
// slices of the record are written as zero records.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"

namespace Pelm::Settings {
class GameSettings;
}

namespace Game {

class BonusCodeCollection;
class GameCurrency;
class Inspiration;
class Island;
class OfflineEarnings;
class Session;
class StateTutorial;
class UISettings;

namespace Analytics {
class GameAnalytics;
}
namespace Core {
class BonusContext;
class SystemInfo;
}  // namespace Core
namespace Core::Distributors {
class DistributorEntryPoint;
}
namespace Core::World::Achievements {
class AchievementStateCollection;
}
namespace Data {
struct GameInfoStateData;
}
namespace Purchasing {
class Purchases;
}

class GameInfo : public Pelm::Common::SingletonBehaviour<GameInfo> {
public:
    static constexpr int BuildGroups = 10;
    // AccruePrestige: keep the island, the partial reset; anything else is the full reset.
    static constexpr int KeepPrestigeState = 3;
    static constexpr int PartialPrestigeState = 2;

    GameInfo();
    ~GameInfo() override;

    // Scene wiring: the end of the build hands out the bonuses through it.
    // Unset, the build throws the bonuses and wires the global groups itself.
    void SetDistributorEntryPoint(Core::Distributors::DistributorEntryPoint* entryPoint);

    // Starts the frame-stepped build. Does nothing once loaded; while a build is
    // under way a second call is ignored with a warning. Needs the GameSettings
    // of the scene.
    void Init(Data::GameInfoStateData data);
    // The build: the first group at once, each next one a frame later.
    Engine::Routine AsyncInitData(Data::GameInfoStateData data);
    // The same build within this call.
    void InitData(const Data::GameInfoStateData& data);

    // A fresh record from every part; advances the play time. Only on a loaded
    // model (throws std::logic_error otherwise).
    Data::GameInfoStateData GetStateData();

    // Applies a prestige reset, raises Loaded and requests a save.
    void AccruePrestige(int state);
    void SetPrestigeValue();
    void SetPartialPrestigeValue();

    // Raised when the build has finished and after every prestige.
    Pelm::Event<>& Loaded() { return loaded_; }
    // Runs action now on a loaded model, else once at the next Loaded, letting go
    // of the event there (it comes again after every prestige). The caller keeps
    // the connection, so a caller destroyed first is never called.
    void WhenLoaded(Pelm::ScopedConnection& connection, std::function<void()> action);
    bool IsLoaded() const { return isLoaded_; }
    bool IsBuilding() const { return isBuilding_; }
    // Raised (after the error is logged) when a record made the build throw.
    // The model is unbuilt again, so Init accepts another record.
    Pelm::Event<>& BuildFailed() { return buildFailed_; }
    // Whether the last build failed, and whether a broken asset of the data set
    // made it fail: then no record can be built and the saves are not to blame.
    bool LastBuildFailed() const { return lastBuildFailed_; }
    bool LastBuildFailedOnAsset() const { return lastBuildFailedOnAsset_; }

    Core::SystemInfo* SystemInfo() const { return systemInfo_.get(); }
    Pelm::Settings::GameSettings* Settings() const { return settings_.get(); }
    Game::Session* Session() const { return session_.get(); }
    Game::StateTutorial* StateTutorial() const { return stateTutorial_.get(); }
    GameCurrency* Currency() const { return currency_.get(); }
    Game::Island* Island() const { return island_.get(); }
    Game::Inspiration* Inspiration() const { return inspiration_.get(); }
    Core::World::Achievements::AchievementStateCollection* Achievements() const {
        return achievements_.get();
    }
    BonusCodeCollection* BonusCodes() const { return bonusCodes_.get(); }
    Purchasing::Purchases* Purchases() const { return purchases_.get(); }
    Game::Analytics::GameAnalytics* Analytics() const { return analytics_.get(); }
    Game::OfflineEarnings* OfflineEarnings() const { return offlineEarnings_.get(); }
    Game::UISettings* UISettings() const { return uiSettings_.get(); }

private:
    void BuildGroup(int group, const Data::GameInfoStateData& data);
    void FinishBuild();
    void AbandonBuild(bool onAsset);
    // Logs why a build group threw; true when a broken asset was the cause.
    static bool ReportBuildError(const std::exception& e, const std::string& where);
    void RequireLoaded(const char* operation) const;
    void ReleaseMembers();
    void DistributeBonuses();

    Pelm::EventSource<> loaded_;
    Pelm::EventSource<> buildFailed_;
    bool lastBuildFailed_ = false;
    bool lastBuildFailedOnAsset_ = false;
    bool isLoaded_ = false;
    bool isBuilding_ = false;
    Engine::Ref<Core::Distributors::DistributorEntryPoint> _distributorEntryPoint;

    // First built, last destroyed: every part below may hold its groups.
    std::unique_ptr<Core::BonusContext> bonusContext_;
    std::unique_ptr<Core::SystemInfo> systemInfo_;
    Engine::Ref<Pelm::Settings::GameSettings> settings_;
    std::unique_ptr<Game::Session> session_;
    std::unique_ptr<Game::StateTutorial> stateTutorial_;
    std::unique_ptr<GameCurrency> currency_;
    std::unique_ptr<Game::Island> island_;
    std::unique_ptr<Game::Inspiration> inspiration_;
    std::unique_ptr<Core::World::Achievements::AchievementStateCollection> achievements_;
    std::unique_ptr<Game::OfflineEarnings> offlineEarnings_;
    std::unique_ptr<BonusCodeCollection> bonusCodes_;
    std::unique_ptr<Purchasing::Purchases> purchases_;
    std::unique_ptr<Game::UISettings> uiSettings_;
    std::unique_ptr<Game::Analytics::GameAnalytics> analytics_;
};

}  // namespace Game
