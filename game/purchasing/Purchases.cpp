#include "game/purchasing/Purchases.h"

#include "framework/services/ads/DisabledAds.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/TempOfferGroup.h"

namespace Game::Purchasing {

Purchases::Purchases(const Game::Data::PurchasesData& data)
    : purchaseCounter_(data.PurchaseCounterValue), kept_(std::make_unique<Game::Data::PurchasesData>()) {
    kept_->FreeCalendar = data.FreeCalendar;
    kept_->FreeDailyChest = data.FreeDailyChest;
    kept_->DailyOffer = data.DailyOffer;
    kept_->RoyalCourtOffers = data.RoyalCourtOffers;
    // What can fail comes before the registrations, so a failed build leaves no slot filled.
    specialOfferGroup_ = std::make_unique<Purchasing::SpecialOfferGroup>(data.SpecialOfferGroup,
                                                                         Data::PromoOfferConfig::LoadAll());
    tempOfferGroup_ = std::make_unique<Purchasing::TempOfferGroup>(data.TempOfferGroup);
    freeBonuses_ = std::make_unique<Purchasing::FreeBonuses>(data.FreeBonuses);
    artifactSets_ = std::make_unique<Core::World::Artifacts::ArtifactSetStateCollection>(data.ArtifactSets.Content);
    SetInstance(this);
    disabledAds_ = std::make_unique<Pelm::Ads::Disabling::DisabledAds>(data.DisabledAds);

    // Full-screen ads only for a player who has never completed a purchase.
    const bool neverPurchased = purchaseCounter_.Value() == 0;
    disabledAds_->FullScreenAdState().SetIsActive(neverPurchased);
    if (neverPurchased) {
        counterConnection_ = purchaseCounter_.ValueChanged().Subscribe([this](int) {
            counterConnection_.Disconnect();
            disabledAds_->FullScreenAdState().SetIsActive(false);
        });
    }

    disabledAdsConnection_ = disabledAds_->Purchased().Subscribe([this] { OnPurchased(); });
    specialOffersConnection_ = specialOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    tempOfferConnection_ = tempOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    artifactSetsConnection_ = artifactSets_->Purchased().Subscribe([this] { OnPurchased(); });
}

Purchases::~Purchases() = default;

void Purchases::OnPurchased() {
    purchaseCounter_.Add(1);
    purchased_.Raise();
}

Game::Data::PurchasesData Purchases::GetData() const {
    Game::Data::PurchasesData data;
    data.PurchaseCounterValue = purchaseCounter_.Value();
    data.FreeCalendar = kept_->FreeCalendar;
    data.FreeDailyChest = kept_->FreeDailyChest;
    data.FreeBonuses = freeBonuses_->GetData();
    data.DisabledAds = disabledAds_->GetStateData();
    data.SpecialOfferGroup = specialOfferGroup_->GetData();
    data.DailyOffer = kept_->DailyOffer;
    data.TempOfferGroup = tempOfferGroup_->GetData();
    data.ArtifactSets.Content = artifactSets_->GetStateData();
    data.RoyalCourtOffers = kept_->RoyalCourtOffers;
    return data;
}

}  // namespace Game::Purchasing
