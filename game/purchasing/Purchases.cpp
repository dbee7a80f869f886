/*
 * Builds the purchasing parts from the saved record, merges their purchase events into one counter
 * and one event, and gathers their state again for saving. The constructor's order matters: parts
 * first, then the instance registration, the ads state and finally the subscriptions. A purchase
 * in one of the subscribed parts then flows through OnPurchased, which updates the counter before
 * telling outside listeners.
 */
#include "game/purchasing/Purchases.h"

#include "framework/services/ads/DisabledAds.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/saving/PurchasesData.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/FreeDailyChest.h"
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/purchasing/rareore/RareOreSet.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"

namespace Game::Purchasing {

Purchases::Purchases(const Game::Data::PurchasesData& data)
    : purchaseCounter_(data.PurchaseCounterValue), kept_(std::make_unique<Game::Data::PurchasesData>()) {
    // Only the daily offer is copied into kept_; the other fields of that record stay at their
    // defaults and are not read in GetData.
    kept_->DailyOffer = data.DailyOffer;
    // What can fail comes before the registrations, so a failed build leaves no slot filled.
    specialOfferGroup_ = std::make_unique<Purchasing::SpecialOfferGroup>(data.SpecialOfferGroup,
                                                                         Data::PromoOfferConfig::LoadAll());
    tempOfferGroup_ = std::make_unique<Purchasing::TempOfferGroup>(data.TempOfferGroup);
    freeCalendar_ = std::make_unique<Purchasing::FreeCalendar>(data.FreeCalendar);
    freeDailyChest_ = std::make_unique<Game::FreeDailyChest>(data.FreeDailyChest);
    freeBonuses_ = std::make_unique<Purchasing::FreeBonuses>(data.FreeBonuses);
    // Purchases can be built without a GameInfo; the inspiration bonuses then receive a null
    // pointer.
    const GameInfo* gameInfo = GameInfo::Instance();
    inspirationAdsBonuses_ =
        std::make_unique<Bonuses::InspirationAdsBonuses>(gameInfo ? gameInfo->Inspiration() : nullptr);
    artifactSets_ = std::make_unique<Core::World::Artifacts::ArtifactSetStateCollection>(data.ArtifactSets.Content);
    // Built without saved data, and GetData writes nothing for these sets.
    rareOreSets_ = std::make_unique<RareOre::RareOreSetCollection>();
    // Bought court offers install their masters again here, before the subscriptions: uncounted, unsaved.
    royalCourtOffers_ = std::make_unique<RoyalCourt::RoyalCourtOfferCollection>(data.RoyalCourtOffers.Content);
    // Code that asks for the instance from here on finds the parts above already built, but not
    // yet the ads state.
    SetInstance(this);
    disabledAds_ = std::make_unique<Pelm::Ads::Disabling::DisabledAds>(data.DisabledAds);

    // Full-screen ads only for a player who has never completed a purchase.
    const bool neverPurchased = purchaseCounter_.Value() == 0;
    // Written in both cases, so the purchase counter decides this flag whatever the loaded ads
    // record held.
    disabledAds_->FullScreenAdState().SetIsActive(neverPurchased);
    if (neverPurchased) {
        // Needed only while the count is 0; a player who has already purchased starts with the
        // flag off and gets no subscription.
        counterConnection_ = purchaseCounter_.ValueChanged().Subscribe([this](int) {
            // The first change settles the matter for good, so later purchases no longer write the
            // ads state.
            counterConnection_.Disconnect();
            disabledAds_->FullScreenAdState().SetIsActive(false);
        });
    }

    // These six parts are the ones that count as purchases. The free calendar, daily chest and
    // free bonuses are left out, so using them neither raises the counter nor turns off
    // full-screen ads.
    disabledAdsConnection_ = disabledAds_->Purchased().Subscribe([this] { OnPurchased(); });
    specialOffersConnection_ = specialOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    tempOfferConnection_ = tempOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    artifactSetsConnection_ = artifactSets_->Purchased().Subscribe([this] { OnPurchased(); });
    rareOreSetsConnection_ = rareOreSets_->Purchased().Subscribe([this] { OnPurchased(); });
    royalCourtOffersConnection_ = royalCourtOffers_->Purchased().Subscribe([this] { OnPurchased(); });
}

// Defined here, where the includes above make the part types complete, as deleting them through
// unique_ptr requires.
Purchases::~Purchases() = default;

// On a first purchase the counter goes from 0 to 1 and its handler switches full-screen ads off;
// Purchased is raised after that, so its listeners see the new count.
void Purchases::OnPurchased() {
    purchaseCounter_.Add(1);
    purchased_.Raise();
}

// Not free of effects to reason about: each part supplies its own current state, so the record is
// a snapshot of the moment of the call.
Game::Data::PurchasesData Purchases::GetData() const {
    Game::Data::PurchasesData data;
    data.PurchaseCounterValue = purchaseCounter_.Value();
    data.FreeCalendar = freeCalendar_->GetData();
    data.FreeDailyChest = freeDailyChest_->GetData();
    data.FreeBonuses = freeBonuses_->GetData();
    data.DisabledAds = disabledAds_->GetStateData();
    data.SpecialOfferGroup = specialOfferGroup_->GetData();
    // Handed back exactly as loaded, so saving does not lose it although no live part holds it.
    data.DailyOffer = kept_->DailyOffer;
    data.TempOfferGroup = tempOfferGroup_->GetData();
    data.ArtifactSets.Content = artifactSets_->GetStateData();
    data.RoyalCourtOffers.Content = royalCourtOffers_->GetStateData();
    return data;
}

}  // namespace Game::Purchasing
