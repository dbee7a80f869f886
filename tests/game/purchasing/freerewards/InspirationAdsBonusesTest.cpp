// The inspiration ad offer on a hand-moved clock: it waits 90 s at the start,
// then offers one inspiration of 2-5 and one of 6-9; a reward adds 300 s to
// both (lengthening one already running) and waits 180 s; a refusal waits 90 s
// and keeps the pair until that wait ends; nothing is granted twice for one
// offer. The data set must hold the inspirations it draws from.
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimeFixture.h"
#include "game/model/economy/inspirations/Inspiration.h"

namespace {

using Game::Core::Inspirations::Data::FlagInspirationConfig;
using Game::Purchasing::Bonuses::InspirationAdsBonuses;

class InspirationAdsBonusesTest : public IsleTest::TimeTest {
protected:
    static void Pass(double seconds) {
        Advance(seconds);
        Frames(1, 0.05);
    }
    void SetUp() override {
        TimeTest::SetUp();
        // After the tick source: the inspirations' timers take it when they are built.
        inspirationsOwner = std::make_unique<Game::Inspiration>(std::vector<Game::Data::FlagInspirationData>{});
        inspirations = inspirationsOwner.get();
    }
    void TearDown() override {
        inspirationsOwner.reset();
        TimeTest::TearDown();
    }
    std::unique_ptr<Game::Inspiration> inspirationsOwner;
    Game::Inspiration* inspirations = nullptr;
};

TEST_F(InspirationAdsBonusesTest, ItWaitsAtTheStartThenOffersOneOfEachRange) {
    std::set<int> firsts, seconds;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        InspirationAdsBonuses offer(inspirations);
        ValueRecorder<bool> available(offer.AvailableChanged());
        EXPECT_FALSE(offer.IsAvailable());
        EXPECT_DOUBLE_EQ(offer.WaitingTimer().LeftTime(), 90);
        Pass(89);
        EXPECT_FALSE(offer.IsAvailable());
        Pass(1);
        EXPECT_TRUE(offer.IsAvailable());
        EXPECT_EQ(available.values, std::vector<bool>{true});
        ASSERT_NE(offer.FirstInspiration(), nullptr);
        ASSERT_NE(offer.SecondInspiration(), nullptr);
        firsts.insert(offer.FirstInspiration()->Config().Id);
        seconds.insert(offer.SecondInspiration()->Config().Id);
    }
    EXPECT_EQ(firsts, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(seconds, (std::set<int>{6, 7, 8, 9}));
}

TEST_F(InspirationAdsBonusesTest, ARewardAddsToBothAndWaitsLongerThanARefusal) {
    InspirationAdsBonuses offer(inspirations);
    EXPECT_FALSE(offer.AccrueReward());  // still waiting: nothing granted
    Pass(90);
    ASSERT_TRUE(offer.IsAvailable());
    Game::FlagInspiration* first = offer.FirstInspiration();
    Game::FlagInspiration* second = offer.SecondInspiration();
    first->Add(100.0f);  // already running: lengthened
    ASSERT_FALSE(second->IsActive());

    EXPECT_TRUE(offer.AccrueReward());
    EXPECT_DOUBLE_EQ(first->Timer().LeftTime(), 400);
    EXPECT_DOUBLE_EQ(second->Timer().LeftTime(), 300);
    EXPECT_FALSE(offer.IsAvailable());
    EXPECT_DOUBLE_EQ(offer.WaitingTimer().LeftTime(), 180);
    EXPECT_FALSE(offer.AccrueReward());  // a second reward for the same offer
    EXPECT_DOUBLE_EQ(second->Timer().LeftTime(), 300);
    EXPECT_DOUBLE_EQ(offer.WaitingTimer().LeftTime(), 180);

    Pass(180);
    ASSERT_TRUE(offer.IsAvailable());
    // A refusal: the shorter wait.
    offer.ResetReward();
    EXPECT_FALSE(offer.IsAvailable());
    EXPECT_DOUBLE_EQ(offer.WaitingTimer().LeftTime(), 90);
}

TEST_F(InspirationAdsBonusesTest, ThePairIsDrawnAgainOnlyWhenAWaitEnds) {
    Engine::Random::InitState(7);
    InspirationAdsBonuses offer(inspirations);
    Pass(90);
    std::set<std::pair<int, int>> pairs;
    for (int round = 0; round < 20; ++round) {
        const std::pair<int, int> pair{offer.FirstInspiration()->Config().Id, offer.SecondInspiration()->Config().Id};
        offer.ResetReward();
        Pass(45);
        EXPECT_EQ(offer.FirstInspiration()->Config().Id, pair.first);
        EXPECT_EQ(offer.SecondInspiration()->Config().Id, pair.second);
        Pass(45);
        pairs.insert({offer.FirstInspiration()->Config().Id, offer.SecondInspiration()->Config().Id});
    }
    EXPECT_GT(pairs.size(), 1u);
}

TEST(InspirationAdsBonusesCheckTest, TheDataSetHoldsEveryInspirationTheOfferDrawsFrom) {
    const auto configs = [](std::vector<int> ids) {
        std::vector<std::shared_ptr<const FlagInspirationConfig>> all;
        for (int id : ids) {
            auto config = std::make_shared<FlagInspirationConfig>();
            config->Id = id;
            all.push_back(config);
        }
        return all;
    };
    EXPECT_NO_THROW(InspirationAdsBonuses::CheckInspirations(configs({1, 2, 3, 4, 5, 6, 7, 8, 9})));
    for (int missing : {2, 5, 6, 9}) {
        std::vector<int> ids;
        for (int id = 1; id <= 9; ++id)
            if (id != missing) ids.push_back(id);
        std::string error;
        try {
            InspirationAdsBonuses::CheckInspirations(configs(ids));
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_NE(error.find("FlagInspirationConfig.Id: no inspiration has the Id " + std::to_string(missing)),
                  std::string::npos)
            << error;
    }
}

}  // namespace
