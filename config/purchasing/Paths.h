// The resource folders of the store's catalogues.
#pragma once

#include <string_view>

namespace Game::Purchasing::Data {

struct Paths {
    static constexpr std::string_view Gems = "Purchases/Gems/";
    static constexpr std::string_view ArtifactSets = "Purchasing/ArtifactSets/";
    static constexpr std::string_view RareOreSets = "Purchasing/RareOreSets/";
    static constexpr std::string_view RoyalCourt = "Purchasing/RoyalCourt/";
};

}  // namespace Game::Purchasing::Data
