// The gem set's checks at load: every pack pays a plain amount of 1 or more.
#include "config/purchasing/SingleOfferSetConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "support/ScratchAssets.h"

namespace {

using Game::RewardType;
using Game::Purchasing::Data::SingleOfferConfig;
using Game::Purchasing::Data::SingleOfferSetConfig;

// Puts one offer after another through Check, varying its reward type and count, and looks for the
// expected part of the message.
TEST(SingleOfferSetConfigTest, APackPaysOnlyAPlainAmount) {
    struct Case {
        RewardType type;
        int count;
        std::string error;  // "" : the set passes
    };
    // The number at the end of a type error is the value of the refused RewardType, so "not 16" is
    // enough to tell that DisabledAds was turned down. The counts 1 and 0 sit on either side of
    // the limit.
    const std::vector<Case> cases = {
        {RewardType::Gems, 80, ""},
        {RewardType::Gold, 1, ""},
        {RewardType::ResearchPoints, 10, ""},
        {RewardType::RoyalCourtManagers, 2, ""},
        {RewardType::Managers, 5,
         "\"G\": SingleOfferSetConfig.Offers[1].RewardType: a gem pack pays only Gold, ResearchPoints, Gems or "
         "RoyalCourtManagers, not 17"},
        {RewardType::DisabledAds, 1, "not 16"},
        {RewardType::GoldInspiration, 1, "not 5"},
        {RewardType::Null, 1, "not 0"},
        {RewardType::Gems, 0, "\"G\": SingleOfferSetConfig.Offers[1].Count: a pack grants 1 or more, got 0"},
        {RewardType::Gems, -5, "got -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SingleOfferSetConfig set;
        // A valid offer stands first and the tried one second. The errors must therefore say
        // Offers[1], which shows that Check goes on past the first offer and counts from 0.
        SingleOfferConfig sound;
        sound.RewardType = RewardType::Gems;
        sound.Count = 1;
        SingleOfferConfig tried = sound;
        tried.RewardType = c.type;
        tried.Count = c.count;
        set.Offers = {sound, tried};
        std::string error;
        try {
            SingleOfferSetConfig::Check("G", set);
        } catch (const Engine::AssetError& e) {
            error = e.what();
        }
        // An empty expected text would be found in any message, so a passing case is compared for
        // equality instead.
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(SingleOfferSetConfigTest, TheShippedSetPaysGemsInRisingPacks) {
    const auto set = SingleOfferSetConfig::Load();
    // An empty set would skip the loop below and pass unchecked.
    ASSERT_FALSE(set->Offers.empty());
    // Starting from 0 makes the first pack pay at least 1. The comparison is strict, so two packs
    // of the same amount fail as well.
    int last = 0;
    for (const auto& offer : set->Offers) {
        EXPECT_EQ(offer.RewardType, RewardType::Gems) << offer.ProductId;
        // The shortfall offer takes the first pack that covers it: the packs rise.
        EXPECT_GT(offer.Count, last) << offer.ProductId;
        last = offer.Count;
    }
}

TEST(SingleOfferSetConfigTest, AMissingSetIsNamed) {
    const IsleTest::ScratchAssets assets("gem-assets");
    // Takes the set away from the scratch assets, so the load has nothing to read and must name
    // the path it looked for.
    assets.Remove("Purchases/Gems/SingleOfferSetConfig");
    try {
        (void)SingleOfferSetConfig::Load();
        // Reached only if the load didn't throw. FAIL records the failure and leaves the test, so
        // the handler below isn't involved.
        FAIL() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Missing asset \"Purchases/Gems/SingleOfferSetConfig\""),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
