// The root of the store model, built once from the store's save slice and kept
// for the whole run (a prestige does not rebuild it). It counts completed
// purchases, turns full-screen ads off after the first one and raises
// Purchased once per completed purchase.
//
// Held here: the purchase counter, the ad removal, the special offers, the
// free calendar, the daily chest, the double-income bonus, the inspiration ad
// offer, the temporary offer, the artifact sets, the rare-ore sets and the
// royal-court offers. The daily offer is kept as saved until the store's own
// screens bring it to life.
#pragma once

#include <memory>

#include "framework/common/Event.h"
#include "framework/common/Singleton.h"
#include "framework/values/library/IntValue.h"

namespace Game::Data {
struct PurchasesData;
}
namespace Pelm::Ads::Disabling {
class DisabledAds;
}
namespace Game::Core::World::Artifacts {
class ArtifactSetStateCollection;
}

namespace Game::Purchasing::RareOre {
class RareOreSetCollection;
}
namespace Game::Purchasing::RoyalCourt {
class RoyalCourtOfferCollection;
}
namespace Game {
class FreeDailyChest;
}

namespace Game::Purchasing {

class FreeBonuses;
class FreeCalendar;
namespace Bonuses {
class InspirationAdsBonuses;
}
class SpecialOfferGroup;
class TempOfferGroup;

class Purchases : public Pelm::Common::Singleton<Purchases> {
public:
    // Registers as the singleton and builds the ad removal (which registers its
    // own). Loads the store packs; a broken pack asset throws.
    explicit Purchases(const Game::Data::PurchasesData& data);
    // The singletons it filled (itself, the disabled ads) empty their own slots.
    ~Purchases();
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    // Raised after every completed purchase.
    Pelm::Event<>& Purchased() { return purchased_; }
    PelmLibrary::IntValue& PurchaseCounter() { return purchaseCounter_; }
    Pelm::Ads::Disabling::DisabledAds& DisabledAds() { return *disabledAds_; }
    Purchasing::SpecialOfferGroup& SpecialOfferGroup() { return *specialOfferGroup_; }
    Purchasing::FreeCalendar& FreeCalendar() { return *freeCalendar_; }
    Game::FreeDailyChest& FreeDailyChest() { return *freeDailyChest_; }
    Purchasing::TempOfferGroup& TempOfferGroup() { return *tempOfferGroup_; }
    Purchasing::FreeBonuses& FreeBonuses() { return *freeBonuses_; }
    Bonuses::InspirationAdsBonuses& InspirationAdsBonuses() { return *inspirationAdsBonuses_; }
    Core::World::Artifacts::ArtifactSetStateCollection& ArtifactSets() { return *artifactSets_; }
    RareOre::RareOreSetCollection& RareOreSets() { return *rareOreSets_; }
    RoyalCourt::RoyalCourtOfferCollection& RoyalCourtOffers() { return *royalCourtOffers_; }

    // No side effects.
    Game::Data::PurchasesData GetData() const;

private:
    void OnPurchased();

    Pelm::EventSource<> purchased_;
    PelmLibrary::IntValue purchaseCounter_;
    // The slice kept as saved: the daily offer; its other slices stay empty.
    std::unique_ptr<Game::Data::PurchasesData> kept_;
    std::unique_ptr<Purchasing::FreeCalendar> freeCalendar_;
    std::unique_ptr<Game::FreeDailyChest> freeDailyChest_;
    std::unique_ptr<Purchasing::FreeBonuses> freeBonuses_;
    std::unique_ptr<Bonuses::InspirationAdsBonuses> inspirationAdsBonuses_;
    std::unique_ptr<Pelm::Ads::Disabling::DisabledAds> disabledAds_;
    std::unique_ptr<Purchasing::SpecialOfferGroup> specialOfferGroup_;
    std::unique_ptr<Purchasing::TempOfferGroup> tempOfferGroup_;
    std::unique_ptr<Core::World::Artifacts::ArtifactSetStateCollection> artifactSets_;
    std::unique_ptr<RareOre::RareOreSetCollection> rareOreSets_;
    std::unique_ptr<RoyalCourt::RoyalCourtOfferCollection> royalCourtOffers_;

    // Released before the members they watch.
    Pelm::ScopedConnection counterConnection_;
    Pelm::ScopedConnection disabledAdsConnection_;
    Pelm::ScopedConnection specialOffersConnection_;
    Pelm::ScopedConnection tempOfferConnection_;
    Pelm::ScopedConnection artifactSetsConnection_;
    Pelm::ScopedConnection rareOreSetsConnection_;
    Pelm::ScopedConnection royalCourtOffersConnection_;
};

}  // namespace Game::Purchasing
