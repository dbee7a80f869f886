// The root of the store model, built once from the store's save slice and kept
// for the whole run (a prestige does not rebuild it). It counts completed
// purchases, turns full-screen ads off after the first one and raises
// Purchased once per completed purchase.
//
// Held here: the purchase counter, the ad removal, the special offers, the
// double-income bonus and the artifact sets. The free calendar, the daily
// chest, the daily offer and the royal-court offers are kept as saved until the
// store's own screens bring them to life.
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

namespace Game::Purchasing {

class FreeBonuses;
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
    Purchasing::TempOfferGroup& TempOfferGroup() { return *tempOfferGroup_; }
    Purchasing::FreeBonuses& FreeBonuses() { return *freeBonuses_; }
    Core::World::Artifacts::ArtifactSetStateCollection& ArtifactSets() { return *artifactSets_; }

    // No side effects.
    Game::Data::PurchasesData GetData() const;

private:
    void OnPurchased();

    Pelm::EventSource<> purchased_;
    PelmLibrary::IntValue purchaseCounter_;
    // The slices kept as saved: the free calendar, the daily chest, the daily
    // offer and the royal-court offers; its other slices stay empty.
    std::unique_ptr<Game::Data::PurchasesData> kept_;
    std::unique_ptr<Purchasing::FreeBonuses> freeBonuses_;
    std::unique_ptr<Pelm::Ads::Disabling::DisabledAds> disabledAds_;
    std::unique_ptr<Purchasing::SpecialOfferGroup> specialOfferGroup_;
    std::unique_ptr<Purchasing::TempOfferGroup> tempOfferGroup_;
    std::unique_ptr<Core::World::Artifacts::ArtifactSetStateCollection> artifactSets_;

    // Released before the members they watch.
    Pelm::ScopedConnection counterConnection_;
    Pelm::ScopedConnection disabledAdsConnection_;
    Pelm::ScopedConnection specialOffersConnection_;
    Pelm::ScopedConnection tempOfferConnection_;
    Pelm::ScopedConnection artifactSetsConnection_;
};

}  // namespace Game::Purchasing
