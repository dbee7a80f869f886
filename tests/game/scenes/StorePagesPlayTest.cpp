// The store's pages of the progression features played in the game scene on an injected clock: a premium
// master bought from the court page, replaced by an ordinary master whose hire runs out, and back at the
// next day's start; a rare-ore set bought with its own allocation; an artifact set bought from its row.
// After every step the game is quit (with its save) and started again from the file: what the store and
// the features saved is what they held, and the reloaded game holds it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"
#include "game/ui/store/pages/StorePagesFixture.h"

namespace {

using Engine::GameObject;
using namespace Game::Purchasing::UI::Windows::InGameStore;

constexpr const char* kMain = "SavedGame.pelm";

Game::Island& TheIsland() { return *Game::GameInfo::Instance()->Island(); }
bool PremiumServes(int position) {
    const auto& state = *TheIsland().RoyalCourt().GetItem(position);
    return state.Master() == &state.Config().PremiumMaster;
}
int OreCount(int id) { return TheIsland().RareOreMining().RareOres().GetItem(id)->Storage().Value(); }

class StorePagesPlayTest : public IsleTest::StorePagesTest {
protected:
    // What the store pages' purchases write: the store's count and bought flags, the court, the ores
    // and the artifacts the sets brought.
    struct Slices {
        std::string counter, courtOffers, artifactSets, court, ores, artifacts;
        bool operator==(const Slices&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Slices& s) {
            return os << "{counter " << s.counter << "\n offers " << s.courtOffers << "\n sets " << s.artifactSets
                      << "\n court " << s.court << "\n ores " << s.ores << "\n artifacts " << s.artifacts << "}";
        }
    };
    static Slices Take(const Game::Data::GameInfoStateData& record) {
        std::string ores;
        for (const auto& ore : record.Island.RareOreMining.RareOres.Content)
            ores += std::to_string(ore.Id) + ":" + std::to_string(ore.Count) + " ";
        return {std::to_string(record.Purchases.PurchaseCounterValue), Engine::ToJsonText(record.Purchases.RoyalCourtOffers),
                Engine::ToJsonText(record.Purchases.ArtifactSets), Engine::ToJsonText(record.Island.RoyalCourt), ores,
                Engine::ToJsonText(record.Island.Artifacts)};
    }
    // `courtAsSaved` false: the start installs a bought premium master again, so the court differs from
    // the save there and only there.
    void RoundTrip(const char* step, bool courtAsSaved = true) {
        SCOPED_TRACE(step);
        if (store->gameObject()->activeInHierarchy()) CloseStore();
        const Slices held = Take(Game::GameInfo::Instance()->GetStateData());
        QuitStore();
        const auto saved = ReadRecord(kMain);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(Take(*saved), held);
        StartStore();
        Slices reloaded = Take(Game::GameInfo::Instance()->GetStateData());
        if (!courtAsSaved) {
            EXPECT_NE(reloaded.court, held.court);
            reloaded.court = held.court;
        }
        EXPECT_EQ(reloaded, held);
    }
    std::vector<int> CourtIds() const {
        std::vector<int> ids;
        for (auto* item : Page("RoyalCourt")->GetComponent<RoyalCourtPage>()->Items()) ids.push_back(item->Offer()->Id());
        return ids;
    }
};

TEST_F(StorePagesPlayTest, AMasterAnOreSetAndAnArtifactSetBoughtWithTheSaveRoundTrippingAtEachStep) {
    StartStore();
    ASSERT_NO_FATAL_FAILURE(RoundTrip("new game"));
    const int counter = Store().PurchaseCounter().Value();

    OpenPage("RoyalCourt");
    Buy(Page("RoyalCourt")->GetComponent<RoyalCourtPage>()->Items()[3]->gameObject(), "royal.court.4");
    EXPECT_TRUE(PremiumServes(4));
    EXPECT_EQ(CourtIds(), (std::vector<int>{1, 2, 3}));
    ASSERT_NO_FATAL_FAILURE(RoundTrip("a premium master bought"));
    EXPECT_TRUE(PremiumServes(4));

    // An ordinary master takes the place and serves out its hour of play; the next day's start brings
    // the premium master back without counting a purchase.
    Engine::Time::SetMaximumDeltaTime(600);  // long stretches of play in few frames
    TheIsland().RoyalCourt().GetItem(4)->HireOrdinaryMaster();
    EXPECT_FALSE(PremiumServes(4));
    ASSERT_TRUE(FramesUntil([] { return !TheIsland().RoyalCourt().GetItem(4)->IsMasterActive(); }, 60));
    ASSERT_NO_FATAL_FAILURE(RoundTrip("the ordinary master's hire over", false));
    EXPECT_TRUE(PremiumServes(4));
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(24));
    ASSERT_NO_FATAL_FAILURE(RoundTrip("a day later"));
    EXPECT_TRUE(PremiumServes(4));
    EXPECT_EQ(Store().PurchaseCounter().Value(), counter + 1);

    // Set 2 as offered: 25, 25 and 15 ores, and its 15 points left as the first ore.
    const std::vector<int> ores = {OreCount(1), OreCount(2), OreCount(3)};
    OpenPage("RareOreSets");
    PressUnder(Page("RareOreSets"), "Sets/Next");
    Buy(FindUnder(Page("RareOreSets"), "Sets"), "rare.ore.set.2");
    EXPECT_EQ((std::vector<int>{OreCount(1), OreCount(2), OreCount(3)}),
              (std::vector<int>{ores[0] + 40, ores[1] + 25, ores[2] + 15}));
    ASSERT_NO_FATAL_FAILURE(RoundTrip("an ore set bought"));

    const std::size_t rings = TheIsland().Artifacts().GetGroup(Game::Core::World::Artifacts::ArtifactType::Ring)->Count();
    OpenPage("ArtifactSets");
    Buy(Page("ArtifactSets")->GetComponent<ArtifactSetsPage>()->Items()[0]->gameObject(), "artifact.set.1");
    EXPECT_EQ(TheIsland().Artifacts().GetGroup(Game::Core::World::Artifacts::ArtifactType::Ring)->Count(), rings + 1);
    ASSERT_NO_FATAL_FAILURE(RoundTrip("an artifact set bought"));
    EXPECT_EQ(Store().PurchaseCounter().Value(), counter + 3);
    OpenPage("ArtifactSets");
    EXPECT_EQ(Page("ArtifactSets")->GetComponent<ArtifactSetsPage>()->Items().size(), 1u);
}

}  // namespace
