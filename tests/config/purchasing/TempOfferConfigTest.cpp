// The time-limited offers' folder is checked at load: each Id and product once, only starting and
// temporary offers of at least a day, and at least one of each kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/TempOfferConfig.h"
#include "engine/data/Resources.h"

namespace {

using Game::Config::NamedAsset;
using Game::Purchasing::Data::Config::TempOfferConfig;

// Builds an offer in memory that is valid unless the arguments say otherwise: 24 hours, and the
// product "temp.<id>" when none is given. The type is a plain number so that a case can pass a
// kind that is refused, such as 3. Two offers of one id also share the asset name "T<id>".
NamedAsset<TempOfferConfig> Offer(int id, int type, double hours = 24, std::string product = "") {
    auto config = std::make_shared<TempOfferConfig>();
    config->Id = id;
    config->PromoType = static_cast<Game::PromoType>(type);
    config->ActivityTime = hours;
    config->OfferData.ProductId = product.empty() ? "temp." + std::to_string(id) : product;
    return {"T" + std::to_string(id), config};
}

TEST(TempOfferConfigTest, ABrokenFolderNamesTheFileAndTheField) {
    struct Case {
        const char* what;
        std::vector<NamedAsset<TempOfferConfig>> assets;
        std::string message;
    };
    // The repeated Id comes with the product "other", so only the Id clashes. 23.5 lies just under
    // the limit that the default 24 meets. The folder with a kind of 3 has no temporary offer
    // either, yet the error expected is the one for "T2": a wrong kind is reported ahead of a
    // missing one.
    const std::vector<Case> cases = {
        {"an Id twice", {Offer(1, 7), Offer(2, 8), Offer(1, 8, 24, "other")},
         "\"T1\": TempOfferConfig.Id: the Id 1 is also used by \"T1\""},
        {"a product twice", {Offer(1, 7), Offer(2, 8, 24, "temp.1")},
         "\"T2\": TempOfferConfig.OfferData.ProductId: \"temp.1\" is also sold by \"T1\""},
        {"another kind", {Offer(1, 7), Offer(2, 3)}, "\"T2\": TempOfferConfig.PromoType: must be 7 (Starting) or 8"},
        {"under a day", {Offer(1, 7), Offer(2, 8, 23.5)}, "\"T2\": TempOfferConfig.ActivityTime: must be at least 24"},
        {"a sound folder", {Offer(1, 7), Offer(2, 8), Offer(3, 8, 36)}, ""},
        {"no starting offer", {Offer(2, 8)}, "\"Offers/\": TempOfferConfig.PromoType: no Starting offer"},
        {"no temporary offer", {Offer(1, 7)}, "\"Offers/\": TempOfferConfig.PromoType: no Temp offer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.message.empty()) {
            EXPECT_NO_THROW(TempOfferConfig::Check("Offers/", c.assets));
            continue;
        }
        try {
            TempOfferConfig::Check("Offers/", c.assets);
            // Doesn't end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Offer puts "temp.2" in place of an empty product, so the id has to be cleared afterwards to
    // get an offer without one.
    auto unsold = Offer(2, 8);
    // Offer created the object as non-const, so writing to it through the cast is defined.
    std::const_pointer_cast<TempOfferConfig>(unsold.Asset)->OfferData.ProductId.clear();
    EXPECT_THROW(TempOfferConfig::Check("Offers/", {Offer(1, 7), unsold}), Engine::AssetError);
}

TEST(TempOfferConfigTest, TheShippedOffersPassTheChecksInIdOrder) {
    const auto offers = TempOfferConfig::LoadAll();
    ASSERT_FALSE(offers.empty());
    // Strictly rising Ids also mean that none occurs twice.
    for (std::size_t i = 1; i < offers.size(); ++i) EXPECT_LT(offers[i - 1]->Id, offers[i]->Id);
}

}  // namespace
