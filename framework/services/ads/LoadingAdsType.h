// Where an ad load stands.
#pragma once

#include <cstdint>

namespace Pelm::Ads {

enum class LoadingAdsType : std::int32_t {
    Error = 0,
    Ready = 1,
    Loading = 2,
};

}  // namespace Pelm::Ads
