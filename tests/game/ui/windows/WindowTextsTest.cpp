// Every label of the windows and the HUD finds its text in each of the ten shipped
// languages, in every state the windows show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Paths.h"
#include "engine/platform/Device.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/researches/ResearchProcess.h"
#include "game/model/economy/researches/ResearchProduct.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/economy/upgrades/ResearchUpgrade.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/LoadingWindow.h"
#include "game/ui/windows/prestige/PrestigeWindow.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/scenes/ArtifactsWindowScene.h"
#include "game/scenes/ExpeditionWindowScene.h"
#include "game/ui/artifacts/ArtifactsWindow.h"
#include "game/scenes/PrestigeWindowsScene.h"
#include "game/scenes/HudScene.h"
#include "game/ui/hud/AppearanceTapProduct.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/state/StateTutorial.h"
#include "game/scenes/AchievementsWindowScene.h"
#include "game/scenes/RoyalCourtWindowScene.h"
#include "game/ui/achievements/AchievementsWindow.h"
#include "game/ui/royalcourt/RoyalCourtWindow.h"
#include "game/scenes/FactoryWindowScene.h"
#include "game/scenes/OfflineEarningsScene.h"
#include "game/scenes/ResearchWindowScene.h"
#include "game/scenes/WarehouseWindowScene.h"
#include "game/scenes/StaffWindowsScene.h"
#include "game/scenes/RareMineScene.h"
#include "game/scenes/InspirationsWindowScene.h"
#include "game/scenes/StoreScene.h"
#include "game/ui/store/ShopWindow.h"
#include "engine/ui/Button.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "game/scenes/SmallWindowsScene.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"
#include "game/ui/windows/inspirations/InspirationWindow.h"
#include "game/ui/windows/settings/SettingsWindow.h"
#include "game/ui/windows/rating/RateGameWindow.h"
#include "game/ui/windows/help/HelpGameWindow.h"
#include "framework/ui/windows/LanguageWindow.h"
#include "game/scenes/MissionWindowsScene.h"
#include "game/ui/missions/MissionsWindow.h"
#include "game/ui/missions/TrainingMissionsWindow.h"
#include "engine/time/DateTime.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/ui/rareores/RareMineWindow.h"
#include "game/ui/windows/WindowFixture.h"
#include "support/Tap.h"

namespace {

// The language codes that have a table under assets/Localization.
std::vector<int> ShippedLanguages() {
    // Tries the codes in ascending order against the current assets root, so the result follows
    // what is on disk. The tests compare its size with 10, because a table that went missing would
    // otherwise just shorten their checks.
    std::vector<int> codes;
    for (int code = 0; code <= static_cast<int>(Engine::SystemLanguage::Unknown); ++code) {
        const std::string path = Pelm::Localizations::Localization::AssetPath(code);
        if (std::filesystem::exists(std::filesystem::path(Engine::Paths::AssetsRoot()) / (path + ".json")))
            codes.push_back(code);
    }
    return codes;
}

// Invests every missing unit of each requirement (an expedition's or a timed upgrade's), so it can start.
template <class WithRequirements>
void FillRequirements(WithRequirements& target) {
    for (auto& requirement : target.InvestmentProducts()) {
        // With a target of 50 and 20 already invested, 30 units are put into the warehouse, spent
        // from it and then invested.
        const std::int64_t missing = requirement->TargetInvested().Value() - requirement->Invested().Value();
        requirement->WarehouseProduct().Add(missing);
        // A refused spend leaves this function only; the calling test carries on with the
        // requirement unfilled.
        ASSERT_TRUE(requirement->WarehouseProduct().TrySpend(missing));
        requirement->Invest(missing);
    }
}

// A test brings a window into a state and ExpectTexts then goes through the languages without
// building it again, so the labels have to follow a language change while they are shown. The last
// language of the list stays loaded afterwards, which is why parts are looked up by object name
// and not by text.
class WindowTexts : public IsleTest::WindowTest {
protected:
    // Every label shown under root has its text in each of the languages, and no key is missing.
    static void ExpectTexts(Engine::GameObject* root, const char* state, const std::vector<int>& languages) {
        for (int code : languages) {
            // A new capture per language keeps one table's missing keys from being reported under
            // the next one.
            Engine::LogCapture log;  // a key missing from the table is reported as it is looked up
            Pelm::Localizations::Localization::Instance()->LoadLanguage(code);
            // The frame runs before the log and the labels are read, so texts set during an update
            // count as well. It also serves objects that the test made active just before the
            // check.
            Frames(1);
            // Failures are added without stopping, so one run lists the gaps of all the languages
            // and not just the first.
            for (const Engine::LogCapture::Entry& entry : log.Entries())
                if (entry.message.find("Key Not Found") != std::string::npos)
                    ADD_FAILURE() << state << ", " << Pelm::Localizations::Localization::AssetPath(code)
                                  << ": " << entry.message;
            // Catches what the log cannot show: a label whose text came out empty without a
            // missing key being reported.
            for (const std::string& label : EmptyLabels(root))
                ADD_FAILURE() << state << ", " << Pelm::Localizations::Localization::AssetPath(code) << ": "
                              << label << " has no text";
        }
    }

    // The labels shown under the object that came out empty in the loaded language.
    static std::vector<std::string> EmptyLabels(Engine::GameObject* root) {
        std::vector<std::string> empty;
        Collect(root, "", empty);
        return empty;
    }

private:
    static void Collect(Engine::GameObject* object, const std::string& path,
                        std::vector<std::string>& empty) {
        // Hidden labels are not checked, so a text counts only in a state that shows it. An
        // inactive starting object gives an empty result, which would pass unnoticed; tests have
        // to activate such objects first.
        if (!object->activeSelf()) return;
        // The path starts at the object the check was given: a label "Title" in "Panel" under
        // "Window" is reported as "/Window/Panel/Title".
        const std::string here = path + "/" + object->name();
        // Texts without a localizing component are ignored and may be empty.
        const bool localized = object->GetComponent<Pelm::Localizations::LocalizedTmp>() != nullptr ||
                               object->GetComponent<Pelm::Localizations::FormattedLocalizedTmp>() != nullptr;
        if (localized) {
            auto* text = object->GetComponent<Engine::UI::Text>();
            // A localizing component with no Text beside it has nowhere to show its words, so it
            // is reported like an empty label.
            if (text == nullptr || text->text().empty()) empty.push_back(here);
        }
        for (Engine::Transform* child : object->transform()->children())
            Collect(child->gameObject(), here, empty);
    }
};

// Goes through the staff windows of one factory and then the expedition windows. The purchases are
// made on the model before any window opens, so the lists are filled with bought and unbought
// offers side by side.
TEST_F(WindowTexts, EveryLabelHasItsTextInTheTenShippedLanguages) {
    StartGame();
    auto* managers = Game::Scenes::BuildFactoryManagersWindow(canvas, start);
    auto* merchants = Game::Scenes::BuildFactoryMerchantsWindow(canvas, start);
    const Game::Scenes::ExpeditionWindows expedition = Game::Scenes::BuildExpeditionWindow(canvas, start);
    // Comes after the last builder, since the builders add the components it has to initialize to
    // `start`.
    RunStart();
    Game::Factory& factory = Model().Island()->Regions().GetItem(1)->Factory();
    factory.Managers().GetItem(1)->Purchase();  // a bought row shows its select button
    Model().Island()->Expeditions().Managers().GetItem(2)->Purchase();
    // Calls the selection handler directly with the offer just bought, so the manager page further
    // down has a manager to show.
    expedition.managers->OnItemManagerSelected(*Model().Island()->Expeditions().Managers().GetItem(2));

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    auto check = [&](Engine::GameObject* root, const char* state) { ExpectTexts(root, state, languages); };
    managers->Open(factory.Managers());
    Settle();
    check(managers->gameObject(), "managers");
    managers->Close();
    merchants->Open(factory.Merchants());
    Settle();
    check(merchants->gameObject(), "merchants");
    merchants->Close();
    expedition.expedition->Open();
    Settle();
    check(expedition.expedition->gameObject(), "expedition page");
    Game::Expedition& current = Model().Island()->Expeditions().Current();
    // The requirements have to be full before Send, or the expedition would not get under way and
    // the next check would see the old page again.
    FillRequirements(current);
    expedition.expedition->Send();
    Settle();
    check(expedition.expedition->gameObject(), "expedition under way");
    // Tap goes straight to the tab's object, without the check on what lies above it that Press
    // makes first.
    IsleTest::Tap(Part(expedition.expedition->gameObject(), "Panel/Tabs/ManagerTab"));
    Settle();
    check(expedition.expedition->gameObject(), "manager page");
    // The managers' list opens over the expedition window, which stays open; only the list's own
    // labels are checked here.
    expedition.managers->Open();
    Settle();
    check(expedition.managers->gameObject(), "expedition managers");
}

// Leads the warehouse and research windows through their idle and running looks, then shows the
// notice for a product that is not open in its two forms. The model is prepared after RunStart and
// before the first window opens.
TEST_F(WindowTexts, TheWarehouseAndResearchScreensHaveTheirTextsInTheTenShippedLanguages) {
    StartGame();
    // The factory window comes first because the two builders below need it. It brings its own
    // start lists, which are joined to `start` so that the single RunStart covers them.
    const Game::Scenes::FactoryWindowScene factory = Game::Scenes::BuildFactoryWindow(canvas);
    start.Append(factory.start);
    auto* warehouse = Game::Scenes::BuildWarehouseWindow(canvas, factory.window, start);
    const Game::Scenes::ResearchWindowScene research = Game::Scenes::BuildResearchWindows(canvas, factory.window, start);
    RunStart();
    Game::Island& island = *Model().Island();
    island.Regions().GetItem(1)->Product().Open();  // a warehouse row, a knowledge row, a research row unlocked
    // Product 2 is the researched case of the last loop; product 3 is left alone and gives the
    // other one.
    island.Research().GetItem(2)->ResearchProcess().Complete();
    Model().Currency()->Gems().Set(10000);

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    auto check = [&](Engine::GameObject* root, const char* state) { ExpectTexts(root, state, languages); };
    // Every requirement full, so the start leads to the running look.
    auto fill = [](auto& upgrade) {
        // StartUpgrading comes second because it needs the requirements filled. The parameter is
        // generic as the warehouse and research upgrades are different types.
        FillRequirements(upgrade);
        upgrade.StartUpgrading();
    };

    warehouse->Open();
    Settle();
    check(warehouse->gameObject(), "warehouse");
    fill(island.Warehouse().Upgrade());
    // The window is already open, so a couple of frames are enough for it to take up the new
    // state; there is no opening animation to wait for.
    Frames(2);
    check(warehouse->gameObject(), "warehouse upgrade under way");
    warehouse->Close();
    Settle();

    research.research->Open();
    Settle();
    // Looked up once and used for both tabs, as the window stays open until its last check.
    Engine::GameObject* panel = Part(research.research->gameObject(), "Panel");
    check(research.research->gameObject(), "research page");
    IsleTest::Tap(Part(panel, "Tabs/KnowledgeTab"));
    Settle();
    check(research.research->gameObject(), "knowledge page");
    IsleTest::Tap(Part(panel, "Tabs/UpgradeTab"));
    Settle();
    check(research.research->gameObject(), "research upgrade");
    // The upgrade tab is still the chosen one, so the running look appears on the page checked
    // just before.
    fill(island.Research().Upgrade());
    Frames(2);
    check(research.research->gameObject(), "research upgrade under way");
    research.research->Close();
    Settle();

    // The window is closed and settled between the two regions, so the second opening starts from
    // a hidden window.
    for (int region : {2, 3}) {  // researched, then not
        research.productNotOpen->Open(*island.Regions().GetItem(region));
        Settle();
        check(research.productNotOpen->gameObject(), region == 2 ? "product researched" : "product not researched");
        research.productNotOpen->Close();
        Settle();
    }
}

// The HUD needs no opening: its root is checked as it stands after the scene start.
TEST_F(WindowTexts, TheHudHasItsTextsInTheTenShippedLanguages) {
    StartGame();
    const Game::Scenes::HudScene hud = Game::Scenes::BuildHud(canvas, {}, start);
    RunStart();
    // The badge and the hint shown, as they show when something calls for them.
    Part(hud.root, "Completion/Badge")->SetActive(true);
    // Both objects are activated after RunStart, so nothing the scene start does to them can come
    // later and hide them again.
    hud.tapHint->gameObject()->SetActive(true);
    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    ExpectTexts(hud.root, "hud", languages);
}

// Takes one mine from its plain production page through a running bonus and the top level to the
// ore warehouse and its upgrade, without closing the window in between.
TEST_F(WindowTexts, TheRareMineWindowHasItsTextsInTheTenShippedLanguages) {
    StartGame();
    auto* window = Game::Scenes::BuildRareMineWindow(canvas, start);
    RunStart();
    Game::Island& island = *Model().Island();
    auto& mining = island.RareOreMining();
    Game::Core::World::RareOres::RareMineState& mine = *mining.RareMines().GetItem(1);
    // Opens the regions in order up to and including the one the mine asks for: with a
    // RegionIdToOpen of 3 these are 1, 2 and 3.
    for (int id = 1; id <= mine.Config().RegionIdToOpen; ++id) island.Regions().GetItem(id)->Open();

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    auto check = [&](const char* state) { ExpectTexts(window->gameObject(), state, languages); };
    window->Open(mine);
    Settle();
    check("production, no bonus");
    mining.RareOres().OnAdWatched();
    // The level is set to the configured maximum directly, so the test does not depend on upgrade
    // prices. The bonus is running by now, and one check covers both.
    mine.Level().SetValue(mine.Config().MaximumLevel);
    Frames(2);
    check("production, bonus running, maximum level");
    IsleTest::Tap(Part(window->gameObject(), "Panel/Tabs/WarehouseTab"));
    Settle();
    check("ore warehouse");
    // The warehouse tab is open at this point, so the upgrade's running look shows up on the page
    // that was just checked.
    FillRequirements(mining.WarehouseUpgrade());
    mining.WarehouseUpgrade().StartUpgrading();
    Frames(2);
    check("ore warehouse upgrade under way");
}

TEST_F(WindowTexts, TheOfflineEarningsWindowHasItsTextsInTheTenShippedLanguages) {
    StartGame();
    // The accrual gets its model before RunStart, so it is ready by the time the window's
    // components are initialized.
    Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(&Model());
    auto* window = Game::Scenes::BuildOfflineEarningsWindow(canvas, start);
    RunStart();

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    window->Open(90, {1500, 20});
    Settle();
    ExpectTexts(window->gameObject(), "offline earnings, ad", languages);
    // The doubling's coupon face.
    Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons().Add(1);
    Frames(1);
    ExpectTexts(window->gameObject(), "offline earnings, coupon", languages);
    window->Close();
    Settle();
}

}  // namespace

// Goes from the prestige window to the choice of reset and on to the loading window, each opened
// while the one before is still open.
TEST_F(WindowTexts, ThePrestigeScreensHaveTheirTextsInTheTenShippedLanguages) {
    StartGame();
    const Game::Scenes::PrestigeWindows prestige = Game::Scenes::BuildPrestigeWindows(canvas, start);
    RunStart();
    // Gives the prestige window a level above the starting one to show. It is set on the model
    // before the window opens.
    Model().Island()->Prestige().AccumulatedPrestige().Level().SetValue(3);

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    auto check = [&](Engine::GameObject* root, const char* state) { ExpectTexts(root, state, languages); };
    prestige.prestige->Open();
    Settle();
    check(prestige.prestige->gameObject(), "prestige");
    // The button belongs to the HUD side and not to the window, so it needs a check of its own
    // root.
    check(prestige.open->gameObject(), "prestige button");
    prestige.choice->Open();
    Settle();
    check(prestige.choice->gameObject(), "reset choice, ad");
    // The choice window stays open here as well, so the coupon's look has to replace the ad's
    // without a new opening.
    Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons().Add(1);
    Frames(1);
    check(prestige.choice->gameObject(), "reset choice, coupon");
    // Opened without a choice, the loading window starts no switch.
    prestige.loading->Open();
    // A single frame is enough to read the labels; the test does not wait for the loading window
    // to get any further.
    Frames(1);
    check(prestige.loading->gameObject(), "loading");
    // Confirms that the window was only shown: a switch under way would replace the scene the test
    // is looking at.
    EXPECT_FALSE(prestige.loading->IsSwitching());
}

// Starts with the lock window, while nothing has been crafted, then crafts one artifact per group
// and visits the list, the card, the confirmation and the crafting pages.
TEST_F(WindowTexts, TheArtifactScreensHaveTheirTextsInTheTenShippedLanguages) {
    using Game::Core::World::Artifacts::ArtifactType;
    StartGame();
    const Game::Scenes::ArtifactsScene scene = Game::Scenes::BuildArtifactsWindows(canvas, start);
    RunStart();
    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    // Takes the base Window, so windows of different types can share this one check.
    auto check = [&](Pelm::UI::Windows::Window* window, const char* state) {
        ExpectTexts(window->gameObject(), state, languages);
    };
    scene.lock->Open();
    Settle();
    check(scene.lock, "lock");
    scene.lock->Close();

    // A worn artifact of every type, one equipped: the list, the card and the restoration show.
    Game::Island& island = *Model().Island();
    // Stocks every ore before the crafting, because TryCraft returns null when it cannot craft.
    // The result of Add is dropped on purpose; the ASSERT in the next loop would show a shortage.
    for (auto& ore : island.RareOreMining().RareOres()) (void)ore.Storage().Add(500, true);
    auto& artifacts = island.Artifacts();
    for (auto& group : artifacts) {
        Game::Core::World::Artifacts::ArtifactState* artifact = artifacts.TryCraft(group);
        ASSERT_NE(artifact, nullptr);
        // Half of the maximum, for example 50 of 100, leaves the artifact worn but not used up, so
        // there is something to restore.
        artifact->Durability().SetValue(artifact->Durability().MaximumValue() / 2);
    }
    artifacts.GetGroup(ArtifactType::Enlightenment)->SetActiveArtifact(*artifacts.GetGroup(ArtifactType::Enlightenment)->begin());
    Settle();
    // Nothing in the test opens this popup: the crafting above has to bring it up by itself.
    check(scene.crafted, "crafted popup");
    scene.crafted->Close();
    scene.window->Open();
    Settle();
    check(scene.window, "list tab");
    Engine::GameObject* panel = Part(scene.window->gameObject(), "Panel");
    IsleTest::Tap(Part(panel, "Pages/ListPage/Slots/Slot6"));
    // No Settle is needed after the tap, because the slot only changes the list and the check runs
    // a frame for each language before it reads the labels.
    check(scene.window, "list tab, necklaces");
    scene.artifact->Open(*artifacts.GetGroup(ArtifactType::Weapon)->begin());
    Settle();
    check(scene.artifact, "artifact window");
    // The confirmation is given the artifact the artifact window holds, so that window has to be
    // open with one at this point.
    scene.destroy->Open(*scene.artifact->Artifact());
    Settle();
    check(scene.destroy, "destroy confirmation");
    scene.destroy->Close();
    scene.artifact->Close();
    Settle();
    // The confirmation and the artifact window are closed and settled before this tap, so neither
    // lies over the tabs of the main window.
    IsleTest::Tap(Part(panel, "Tabs/CraftTab"));
    Settle();
    check(scene.window, "crafting tab");
    // Uses the first artifact group; the ore amounts window needs a group to show the amounts for.
    scene.oreAmounts->Open(*artifacts.begin());
    Settle();
    check(scene.oreAmounts, "ore amounts");
    scene.oreAmounts->Close();
    scene.rarities->Open();
    Settle();
    check(scene.rarities, "rarity chances");
}

// Runs a series of simple windows through the same open, check and close steps, then returns to
// the bonus code window for its refusal.
TEST_F(WindowTexts, TheInspirationAndSmallWindowsHaveTheirTextsInTheTenShippedLanguages) {
    StartGame();
    const Game::Scenes::InspirationsWindowScene inspirations = Game::Scenes::BuildInspirationsWindow(canvas, start);
    const Game::Scenes::SmallWindowsScene small = Game::Scenes::BuildSmallWindows(canvas, start);
    RunStart();
    // The two items are put into different states, one active and one in stock, so a single
    // opening of the inspirations window shows both looks.
    Model().Inspiration()->GetItem(1)->Activate();
    Model().Inspiration()->GetItem(2)->InStock().Add(1);

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    // The windows have different types and share only the base class, which is all the loop needs.
    // The object's name stands in for the state in failure messages.
    for (Pelm::UI::Windows::Window* window :
         std::vector<Pelm::UI::Windows::Window*>{inspirations.window, small.settings, small.language, small.bonusCode,
                                                 small.rate, small.help}) {
        window->Open();
        Settle();
        ExpectTexts(window->gameObject(), window->gameObject()->name().c_str(), languages);
        window->Close();
        // Closing is given time to finish, so the next window opens with nothing else in motion.
        Settle();
    }
    small.bonusCode->Open();
    Settle();
    // Activated without a code having been entered by the test, which leads to the refusal text
    // that the loop's check did not see.
    small.bonusCode->ActivateBonusCode();
    Frames(1);
    ExpectTexts(small.bonusCode->gameObject(), "bonus code, refused", languages);
    // The opening buttons lie outside their windows, so the window checks above did not reach
    // them.
    ExpectTexts(inspirations.openButton->gameObject(), "inspirations button", languages);
    ExpectTexts(small.settingsButton->gameObject(), "settings button", languages);
}

TEST_F(WindowTexts, TheMissionWindowsHaveTheirTextsInTheTenShippedLanguages) {
    // Today's set: the first completed, the second collected (a placeholder), the third running.
    Game::Data::GameInfoStateData record = Played("texts", 10);
    // The tutorial is marked as completed in the record itself, so the game boots with the daily
    // missions available.
    record.StateTutorial.IsTutorialCompleted = true;
    auto& dailies = record.Island.Missions.DailyMissions;
    // Midnight of the day on which the fixture's clock starts. The two dates have to agree, or the
    // set would count as an old one and be replaced on load.
    dailies.LastUpdateDate = Engine::DateTime::FromLocal(2024, 5, 17, 0, 0, 0).ToFileTime();
    // The conditions give mission 1 as completed with 10 of 10, mission 2 as completed and
    // collected with 10 of 10, and mission 3 as not completed with 0 of 10.
    for (int id = 1; id <= 3; ++id)
        dailies.Content.push_back({id, true, id < 3, id == 2, id < 3 ? 10.0 : 0.0, 10});
    // The record is written to the save files here, so changes to it after this call have no
    // effect on the running game.
    StartGame(record);
    const Game::Scenes::MissionWindowsScene missions = Game::Scenes::BuildMissionWindows(canvas, {}, start);
    RunStart();

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    missions.training->Open();
    Settle();
    // The training window and its button are checked while the window is open; it is closed and
    // settled before the daily one opens.
    ExpectTexts(missions.training->gameObject(), "training mission", languages);
    ExpectTexts(missions.trainingButton->gameObject(), "training button", languages);
    missions.training->Close();
    Settle();
    missions.daily->Open();
    Settle();
    ExpectTexts(missions.daily->gameObject(), "daily missions", languages);
    ExpectTexts(missions.dailyButton->gameObject(), "daily button", languages);
}

// Checks both windows before and after a change in the model that is made while they are open, so
// the rows have to take up the new state without being opened again.
TEST_F(WindowTexts, TheAchievementsAndCourtWindowsHaveTheirTextsInTheTenShippedLanguages) {
    StartGame();
    const Game::Scenes::AchievementsWindowScene achievements = Game::Scenes::BuildAchievementsWindow(canvas, start);
    const Game::Scenes::RoyalCourtWindowScene court = Game::Scenes::BuildRoyalCourtWindow(canvas, start, nullptr);
    RunStart();

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    auto check = [&](Engine::GameObject* root, const char* state) { ExpectTexts(root, state, languages); };
    achievements.window->Open();
    Settle();
    // This look must be checked first, as completing the tutorial below cannot be taken back
    // within the test.
    check(achievements.window->gameObject(), "achievements, none completed");
    check(achievements.openButton->gameObject(), "achievements button");
    // Completes the tutorial's achievement but does not collect it, which leaves its reward
    // waiting in the open window.
    Model().StateTutorial()->SetComplete();
    Frames(2);
    check(achievements.window->gameObject(), "achievements, the tutorial's to receive");
    achievements.window->Close();
    Settle();

    auto& positions = Model().Island()->RoyalCourt();
    court.window->Open();
    Settle();
    check(court.window->gameObject(), "court, nobody serving");
    // Fills two different positions, one with a timed master and one with a premium master, so
    // both looks stand beside the positions that are still empty.
    positions.GetItem(1)->HireOrdinaryMaster();
    positions.GetItem(4)->PurchasePremiumMaster();
    Frames(2);
    check(court.window->gameObject(), "court, a timed and a premium master");
    check(court.openButton->gameObject(), "court button");
}

// Shows two pages of the store and then two buttons that lie outside its window.
TEST_F(WindowTexts, TheStoreWindowItsTimedOffersAndItsHudButtonsHaveTheirTextsInTheTenShippedLanguages) {
    StartGame();
    const Game::Scenes::StoreScene store = Game::Scenes::BuildStore(canvas, start);
    RunStart();

    const std::vector<int> languages = ShippedLanguages();
    ASSERT_EQ(languages.size(), 10u);
    // Opens the store directly on the page of the time-limited offer, so no tab has to be chosen
    // first.
    store.window->OpenTempOfferPage();
    Settle();
    ExpectTexts(store.window->gameObject(), "store, the time-limited offer", languages);
    // Selects the tab through its own method and not by a tap, so the check does not depend on
    // where the tab lies on the screen.
    store.specialOffers.item->SelectTab();
    Frames(2);
    ExpectTexts(store.window->gameObject(), "store, the special offers", languages);
    for (Engine::UI::Button* button : {store.storeButton, store.tempOfferChest}) {
        // Either button may be hidden in a new game, and a hidden root would be skipped without a
        // failure, so it is shown before its check.
        button->gameObject()->SetActive(true);
        ExpectTexts(button->gameObject(), button->gameObject()->name().c_str(), languages);
    }
}
