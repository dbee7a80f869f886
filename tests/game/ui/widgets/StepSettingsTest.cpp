// The selectors' chosen steps live in the player's settings and reach the save files.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "game/model/ModelFixture.h"
#include "game/ui/widgets/StandartMultiplier.h"

namespace {

using Game::Data::MultipliersData;
using Pelm::UI::Multipliers::MultiplierTransmitter;
using Pelm::UI::Multipliers::StandartMultiplier;

constexpr const char* kMain = "saved.data.pelm";
constexpr const char* kBackup = "saved.data_backup.pelm";

// The thirteen saved steps, in the record's order.
std::array<int*, 13> Fields(MultipliersData& m) {
    return {&m.Improvements,         &m.WarehouseProducts,   &m.ResearchProducts, &m.Expeditions,
            &m.ExpeditionManager,    &m.RushProductionOrder, &m.ProductionOrder,  &m.UpgradeProduction,
            &m.SellProducts,         &m.ManagementProduction, &m.FactoryReserveStock, &m.ManagementMerchant,
            &m.RareOreCrafting};
}
std::array<PelmLibrary::ISettable<int>*, 13> Settings(Game::Multipliers& m) {
    return {&m.Improvements(),         &m.WarehouseProducts(),   &m.ResearchProducts(), &m.Expeditions(),
            &m.ExpeditionManager(),    &m.RushProductionOrder(), &m.ProductionOrder(),  &m.UpgradeProduction(),
            &m.SellProducts(),         &m.ManagementProduction(), &m.FactoryReserveStock(), &m.ManagementMerchant(),
            &m.RareOreCrafting()};
}

class StepSettings : public IsleTest::ModelTest {};

TEST_F(StepSettings, TheThirteenStepsRoundTripThroughTheSaveFiles) {
    // Stored indexes as a save may hold them: in range, past the end, and a damaged -1.
    const std::array<int, 13> stored{0, 1, 2, 3, 4, 5, 6, 9, -1, 2, 3, 4, 5};
    const std::array<int, 13> selectedIndex{0, 1, 2, 3, 4, 5, 6, 6, 0, 2, 3, 4, 5};
    const std::array<int, 13> selectedValue{1, 5, 10, 25, 50, 100, 100000, 100000, 1, 10, 25, 50, 100};
    Game::Data::GameInfoStateData record = Played("steps", 1);
    for (std::size_t i = 0; i < 13; ++i) *Fields(record.UISettings.Multipliers)[i] = stored[i];
    WriteRecord(kMain, record);
    WriteRecord(kBackup, record);

    Boot boot = StartBoot();
    FramesUntilLoaded(*boot.gameInfo);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    Game::Multipliers& settings = boot.gameInfo->UISettings()->Multipliers();

    // One selector per window, each bound to its key as the windows bind them.
    std::vector<StandartMultiplier*> selectors;
    std::vector<std::unique_ptr<MultiplierTransmitter>> transmitters;
    for (std::size_t i = 0; i < 13; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("selector");
        go->AddComponent<Engine::UI::Button>();
        selectors.push_back(go->AddComponent<StandartMultiplier>());
        transmitters.push_back(std::make_unique<MultiplierTransmitter>(*selectors.back(), *Settings(settings)[i]));
        EXPECT_EQ(selectors[i]->Index(), selectedIndex[i]) << i;
        EXPECT_EQ(selectors[i]->Value(), selectedValue[i]) << i;
    }

    // A press on the upgrade selector (at "max") wraps it to the first step and saves in that frame.
    selectors[7]->Button()->Click();
    EXPECT_EQ(settings.UpgradeProduction().Value(), 0);
    EXPECT_TRUE(boot.savingGame->IsSavingRequired());
    Frames(1);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::MainThread::Pump();

    const auto saved = ReadRecord(kMain);
    ASSERT_TRUE(saved.has_value());
    Game::Data::MultipliersData back = saved->UISettings.Multipliers;
    // The settings change only when the player picks a step: the rest is saved as it was stored.
    std::array<int, 13> expected = stored;
    expected[7] = 0;
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(*Fields(back)[i], expected[i]) << i;
    for (auto& transmitter : transmitters) transmitter->Unsubscribe();
}

}  // namespace
