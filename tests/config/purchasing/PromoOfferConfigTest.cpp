// Special packs need a content line: the bonus distribution reads the first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/purchasing/PromoOfferConfig.h"
#include "engine/data/Resources.h"

namespace {

using Game::Config::NamedAsset;
using Game::Purchasing::Data::PromoOfferConfig;

NamedAsset<PromoOfferConfig> Pack(int id, Game::PromoType type, int lines) {
    auto config = std::make_shared<PromoOfferConfig>();
    config->Id = id;
    config->PromoType = type;
    config->OfferData.Content.resize(static_cast<std::size_t>(lines));
    return {"P" + std::to_string(id), config};
}

TEST(PromoOfferConfigTest, ASpecialPackWithoutContentIsAnError) {
    EXPECT_NO_THROW(PromoOfferConfig::Check({Pack(1, Game::PromoType::Special, 1), Pack(2, Game::PromoType::Daily, 0)}));
    try {
        PromoOfferConfig::Check({Pack(1, Game::PromoType::Special, 1), Pack(2, Game::PromoType::Special, 0)});
        FAIL() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("\"P2\": PromoOfferConfig.OfferData.Content: a Special pack needs at least one content line"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
