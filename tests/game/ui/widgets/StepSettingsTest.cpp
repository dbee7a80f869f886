// The selectors' chosen steps live in the player's settings and reach the save files.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "game/model/ModelFixture.h"
#include "game/model/state/Multipliers.h"
#include "game/model/state/UISettings.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "support/Tap.h"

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

class StepSettings : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas", true);
        canvas->AddComponent<Engine::UI::Canvas>();
    }
    // A selector button of its own place on the canvas.
    StandartMultiplier* MakeSelector(int place) {
        Engine::GameObject* go = Engine::GameObject::Create("selector", canvas->transform(), true);
        auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({40, 40});
        rect->SetAnchoredPosition({static_cast<float>(-400 + 60 * place), 0});
        go->AddComponent<Engine::UI::Image>();
        go->AddComponent<Engine::UI::Button>();
        return go->AddComponent<StandartMultiplier>();
    }
    Engine::GameObject* canvas = nullptr;
};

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
        selectors.push_back(MakeSelector(static_cast<int>(i)));
        transmitters.push_back(std::make_unique<MultiplierTransmitter>(*selectors.back(), *Settings(settings)[i]));
        EXPECT_EQ(selectors[i]->Index(), selectedIndex[i]) << i;
        EXPECT_EQ(selectors[i]->Value(), selectedValue[i]) << i;
    }

    // A press on the upgrade selector (at "max") wraps it to the first step and saves in that frame.
    // The tap's release frame clicks, and the save is written late in that same frame.
    Engine::Input::MovePointer(IsleTest::ScreenCentre(selectors[7]->gameObject()));
    Engine::Input::PressMouseButton(0);
    Frames(1);
    Engine::Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(settings.UpgradeProduction().Value(), 0);
    EXPECT_FALSE(boot.savingGame->IsSavingRequired());  // served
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
