// The root of the store model, built once from the store's save slice and kept
// for the whole run (a prestige does not rebuild it). It owns the catalogues
// and free rewards, counts completed purchases, turns full-screen ads off after
// the first one and raises Purchased once per completed purchase.
//
// Held here: the purchase counter, the ad removal, the gem packs, the special
// offers, the daily pack, the regular and manager packs, the temporary offer,
// the free calendar, the daily chest, the double-income bonus, the inspiration
// ad offer, the artifact sets, the rare-ore sets and the royal-court offers.
#pragma once

#include <memory>
#include <string>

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
namespace Game::Purchasing::Offers {
class SingleOfferSet;
class DailyOffer;
}  // namespace Game::Purchasing::Offers
namespace Game::Purchasing::Offers::Regular {
class RegularOfferGroup;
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
    // Loads and checks the store's assets and builds the catalogues (a broken
    // asset throws Engine::AssetError before anything registers), then
    // registers as the singleton and builds the ad removal (which registers its own).
    explicit Purchases(const Game::Data::PurchasesData& data);
    // The singletons it filled (itself, the disabled ads) empty their own slots.
    ~Purchases();
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    // Raised after every completed purchase.
    Pelm::Event<>& Purchased() { return purchased_; }
    PelmLibrary::IntValue& PurchaseCounter() { return purchaseCounter_; }
    Purchasing::FreeCalendar& FreeCalendar() { return *freeCalendar_; }
    Game::FreeDailyChest& FreeDailyChest() { return *freeDailyChest_; }
    Purchasing::TempOfferGroup& TempOfferGroup() { return *tempOfferGroup_; }
    Purchasing::FreeBonuses& FreeBonuses() { return *freeBonuses_; }
    Bonuses::InspirationAdsBonuses& InspirationAdsBonuses() { return *inspirationAdsBonuses_; }
    Pelm::Ads::Disabling::DisabledAds& DisabledAds() { return *disabledAds_; }
    Offers::SingleOfferSet& Gems() { return *gems_; }
    Purchasing::SpecialOfferGroup& SpecialOfferGroup() { return *specialOfferGroup_; }
    Offers::DailyOffer& DailyOffer() { return *dailyOffer_; }
    Offers::Regular::RegularOfferGroup& RegularOfferGroup() { return *regularOfferGroup_; }
    Offers::Regular::RegularOfferGroup& ManagerOfferGroup() { return *managerOfferGroup_; }
    Core::World::Artifacts::ArtifactSetStateCollection& ArtifactSets() { return *artifactSets_; }
    RareOre::RareOreSetCollection& RareOreSets() { return *rareOreSets_; }
    RoyalCourt::RoyalCourtOfferCollection& RoyalCourtOffers() { return *royalCourtOffers_; }

    // A consumable payment confirmed by product id outside a purchase button:
    // the first catalogue that sells the id grants it.
    void Consume(const std::string& productId);
    // A non-consumable payment confirmed by product id outside a purchase
    // button; true when something sells the id.
    bool IsNonConsumable(const std::string& productId);

    // No side effects.
    Game::Data::PurchasesData GetData() const;

private:
    // The island's last expedition manager offer, when it is sold for real
    // money under that id; one bought before stays as it is.
    bool CheckExpeditionManager(const std::string& productId);
    // The first order factory whose last manager offer is not bought yet and
    // is sold for real money under that id.
    bool CheckOrderManager(const std::string& productId);
    void OnPurchased();
    void PurchaseCounterOnValueChanged(int value);

    Pelm::EventSource<> purchased_;
    PelmLibrary::IntValue purchaseCounter_;
    std::unique_ptr<Purchasing::FreeCalendar> freeCalendar_;
    std::unique_ptr<Game::FreeDailyChest> freeDailyChest_;
    std::unique_ptr<Purchasing::FreeBonuses> freeBonuses_;
    std::unique_ptr<Bonuses::InspirationAdsBonuses> inspirationAdsBonuses_;
    std::unique_ptr<Pelm::Ads::Disabling::DisabledAds> disabledAds_;
    std::unique_ptr<Offers::SingleOfferSet> gems_;
    std::unique_ptr<Purchasing::SpecialOfferGroup> specialOfferGroup_;
    std::unique_ptr<Offers::DailyOffer> dailyOffer_;
    std::unique_ptr<Offers::Regular::RegularOfferGroup> regularOfferGroup_;
    std::unique_ptr<Offers::Regular::RegularOfferGroup> managerOfferGroup_;
    std::unique_ptr<Purchasing::TempOfferGroup> tempOfferGroup_;
    std::unique_ptr<Core::World::Artifacts::ArtifactSetStateCollection> artifactSets_;
    std::unique_ptr<RareOre::RareOreSetCollection> rareOreSets_;
    std::unique_ptr<RoyalCourt::RoyalCourtOfferCollection> royalCourtOffers_;

    // Released before the members they watch.
    Pelm::ScopedConnection counterConnection_;
    Pelm::ScopedConnection disabledAdsConnection_;
    Pelm::ScopedConnection gemsConnection_;
    Pelm::ScopedConnection specialOffersConnection_;
    Pelm::ScopedConnection dailyOfferConnection_;
    Pelm::ScopedConnection regularOffersConnection_;
    Pelm::ScopedConnection managerOffersConnection_;
    Pelm::ScopedConnection tempOfferConnection_;
    Pelm::ScopedConnection artifactSetsConnection_;
    Pelm::ScopedConnection rareOreSetsConnection_;
    Pelm::ScopedConnection royalCourtOffersConnection_;
};

}  // namespace Game::Purchasing
