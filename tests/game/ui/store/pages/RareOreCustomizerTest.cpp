// The rare-ore allocation's arithmetic on its own: a count set from a set's contents takes only what the
// points pay for, a press of add spends whole ores' price (nothing when one ore's price is not left), a
// press of take-back returns each ore's price, and the step selector's value scales both.
#include "game/ui/store/pages/RareOreSetsPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/values/library/IntValue.h"
#include "game/purchasing/rareore/RareOreSet.h"
#include "support/EngineFixture.h"

namespace {

namespace Ore = Game::Purchasing::UI::Windows::InGameStore::RareOre;
using Game::Purchasing::Data::RareOreSetConfig;
using Game::Purchasing::RareOre::RareOreSet;

class RareOreCustomizerTest : public IsleTest::EngineTest {
protected:
    // A customizer an ore (ores 1, 2 and 3 at 1, 2 and 4 points), `_step` ores a press.
    void Build(int step = 1) {
        Engine::GameObject* object = Engine::GameObject::Create("Sets");
        set = object->AddComponent<Ore::RareOreSetCustomizer>();
        std::vector<Engine::Ref<Ore::RareOreCustomizer>> customizers;
        for (int id = 1; id <= 3; ++id) {
            auto* customizer = Engine::GameObject::Create("Ore" + std::to_string(id))->AddComponent<Ore::RareOreCustomizer>();
            customizer->SetRareOreId(id);
            customizer->SetPricePerOne(id == 3 ? 4 : id);
            customizer->SetStep(step);
            customizers.emplace_back(customizer);
        }
        set->SetCustomizers(customizers);
        set->SetMultiplier(&multiplier);
        set->Init();
    }
    // A set of `points` with the counts listed for ores 1, 2 and 3.
    static std::unique_ptr<RareOreSet> Set(int points, std::vector<int> counts) {
        auto config = std::make_shared<RareOreSetConfig>();
        config->Id = 1;
        config->Points = points;
        for (std::size_t i = 0; i < counts.size(); ++i)
            config->Rewards.push_back({static_cast<int>(i) + 1, "", counts[i]});
        return std::make_unique<RareOreSet>(config);
    }
    Ore::RareOreCustomizer& OreRow(int id) { return *set->Customizers()[static_cast<std::size_t>(id - 1)]; }
    // Free points, then the three counts.
    std::vector<int> Now() {
        return {set->FreePoints().Value(), OreRow(1).Value(), OreRow(2).Value(), OreRow(3).Value()};
    }

    Ore::RareOreSetCustomizer* set = nullptr;
    PelmLibrary::IntValue multiplier{1};
};

TEST_F(RareOreCustomizerTest, ASetsContentsTakeOnlyWhatItsPointsPayFor) {
    Build();
    struct Case {
        const char* what;
        int points;
        std::vector<int> counts;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"all paid, points left", 60, {10, 10, 5}, {10, 10, 10, 5}},
        {"all paid, none left", 50, {10, 10, 5}, {0, 10, 10, 5}},
        {"the last ore only in part", 45, {10, 10, 5}, {3, 10, 10, 3}},
        {"nothing left for the last ores", 25, {10, 10, 5}, {1, 10, 7, 0}},
        {"no points", 0, {10, 10, 5}, {0, 0, 0, 0}},
        {"a negative count is none", 10, {-3, 2, 0}, {6, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shown = Set(c.points, c.counts);
        set->Set(*shown);
        EXPECT_EQ(Now(), c.after);
    }
}

TEST_F(RareOreCustomizerTest, APressSpendsWholeOresPriceAndATakeBackReturnsIt) {
    Build();
    auto shown = Set(7, {0, 0, 0});
    set->Set(*shown);
    struct Press {
        const char* what;
        int ore;
        bool add;
        int step;
        std::vector<int> after;  // free points, ores 1, 2, 3
    };
    const std::vector<Press> presses = {
        {"2 points for an ore of 2", 2, true, 1, {5, 0, 1, 0}},
        {"4 points for an ore of 4", 3, true, 1, {1, 0, 1, 1}},
        {"1 point left, an ore of 2: nothing", 2, true, 1, {1, 0, 1, 1}},
        {"1 point left, an ore of 4: nothing", 3, true, 1, {1, 0, 1, 1}},
        {"2 points back for an ore of 2", 2, false, 1, {3, 0, 0, 1}},
        {"nothing to take back", 2, false, 1, {3, 0, 0, 1}},
        {"a step of 5 pays 3 ores of 1", 1, true, 5, {0, 3, 0, 1}},
        {"a step of 5 takes back what there is", 1, false, 5, {3, 0, 0, 1}},
        {"the largest step pays what is left", 2, true, 100000, {1, 0, 1, 1}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        multiplier.SetValue(p.step);
        if (p.add)
            OreRow(p.ore).Add();
        else
            OreRow(p.ore).Sub();
        EXPECT_EQ(Now(), p.after);
    }
}

TEST_F(RareOreCustomizerTest, TheOresOwnStepMultipliesTheSelectorsStep) {
    Build(10);
    auto shown = Set(100, {0, 0, 0});
    set->Set(*shown);
    multiplier.SetValue(5);
    OreRow(1).Add();  // 50 ores of 1
    OreRow(3).Add();  // 50 points left: 12 ores of 4
    EXPECT_EQ(Now(), (std::vector<int>{2, 50, 0, 12}));
    multiplier.SetValue(1);
    OreRow(1).Sub();  // 10 back
    EXPECT_EQ(Now(), (std::vector<int>{12, 40, 0, 12}));
}

}  // namespace
