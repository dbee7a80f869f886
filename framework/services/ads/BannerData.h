// The size a banner takes on screen.
#pragma once

namespace Pelm::Ads {

struct BannerData {
    float Width = 0;
    float Height = 0;

    bool operator==(const BannerData&) const = default;
};

}  // namespace Pelm::Ads
