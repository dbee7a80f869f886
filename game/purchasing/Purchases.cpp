#include "game/purchasing/Purchases.h"

#include "config/purchasing/PromoOfferConfig.h"
#include "config/purchasing/SingleOfferSetConfig.h"
#include "config/purchasing/StoreChecks.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/offers/DailyOffer.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/purchasing/offers/regular/RegularOffer.h"

namespace Game::Purchasing {

namespace {

// The last item of a model collection, or null.
template <class Collection>
auto* LastOf(Collection& collection) {
    const auto& pairs = collection.Pairs();
    return pairs.empty() ? nullptr : pairs.back().Item.get();
}

}  // namespace

Purchases::Purchases(const Game::Data::PurchasesData& data)
    : purchaseCounter_(data.PurchaseCounterValue), kept_(std::make_unique<Game::Data::PurchasesData>()) {
    kept_->FreeCalendar = data.FreeCalendar;
    kept_->FreeDailyChest = data.FreeDailyChest;
    kept_->TempOfferGroup = data.TempOfferGroup;
    kept_->RoyalCourtOffers = data.RoyalCourtOffers;

    // What can fail comes before the registrations, so a failed build leaves no slot filled.
    using Offers::Regular::RegularOfferGroup;
    Data::StoreProductIds productIds;
    const auto packs = Data::PromoOfferConfig::LoadAll(productIds);
    freeBonuses_ = std::make_unique<Purchasing::FreeBonuses>(data.FreeBonuses);
    gems_ = std::make_unique<Offers::SingleOfferSet>(Data::SingleOfferSetConfig::Load(productIds),
                                                     RewardAccrual::Instance());
    specialOfferGroup_ = std::make_unique<Purchasing::SpecialOfferGroup>(data.SpecialOfferGroup, packs);
    dailyOffer_ = std::make_unique<Offers::DailyOffer>(data.DailyOffer, packs);
    regularOfferGroup_ =
        std::make_unique<RegularOfferGroup>(RegularOfferGroup::OfType(packs, Game::PromoType::Regular));
    managerOfferGroup_ =
        std::make_unique<RegularOfferGroup>(RegularOfferGroup::OfType(packs, Game::PromoType::Managers));
    artifactSets_ = std::make_unique<Core::World::Artifacts::ArtifactSetStateCollection>(data.ArtifactSets.Content);
    SetInstance(this);
    disabledAds_ = std::make_unique<Pelm::Ads::Disabling::DisabledAds>(data.DisabledAds);

    // Full-screen ads only for a player who has never completed a purchase.
    const bool neverPurchased = purchaseCounter_.Value() == 0;
    disabledAds_->FullScreenAdState().SetIsActive(neverPurchased);
    if (neverPurchased)
        counterConnection_ =
            purchaseCounter_.ValueChanged().Subscribe([this](int value) { PurchaseCounterOnValueChanged(value); });

    // An ad removal owned already is not bought again here: nothing counts at the start.
    disabledAdsConnection_ = disabledAds_->Purchased().Subscribe([this] { OnPurchased(); });
    gemsConnection_ = gems_->Purchased().Subscribe([this] { OnPurchased(); });
    specialOffersConnection_ = specialOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    dailyOfferConnection_ = dailyOffer_->Purchased().Subscribe([this] { OnPurchased(); });
    regularOffersConnection_ = regularOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    managerOffersConnection_ = managerOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    artifactSetsConnection_ = artifactSets_->Purchased().Subscribe([this] { OnPurchased(); });
}

Purchases::~Purchases() = default;

void Purchases::OnPurchased() {
    purchaseCounter_.Add(1);
    purchased_.Raise();
}

void Purchases::PurchaseCounterOnValueChanged(int) {
    counterConnection_.Disconnect();
    disabledAds_->FullScreenAdState().SetIsActive(false);
}

void Purchases::Consume(const std::string& productId) {
    if (gems_->Confirm(productId)) return;
    if (dailyOffer_->Confirm(productId)) return;
    if (regularOfferGroup_->Confirm(productId)) return;
    if (managerOfferGroup_->Confirm(productId)) return;
}

bool Purchases::IsNonConsumable(const std::string& productId) {
    return artifactSets_->Confirm(productId) || CheckExpeditionManager(productId) || CheckOrderManager(productId);
}

bool Purchases::CheckExpeditionManager(const std::string& productId) {
    Game::Island* island = Game::Island::Instance();
    ExpeditionManagerOffer* offer = island ? LastOf(island->Expeditions().Managers()) : nullptr;
    if (!offer) return false;
    const Game::Data::PaymentData& payment = offer->Config().PaymentData;
    if (payment.PaymentType != Game::Data::PaymentType::Real || payment.ProductId != productId) return false;
    if (!offer->IsPurchased()) offer->Purchase();
    return true;
}

bool Purchases::CheckOrderManager(const std::string& productId) {
    if (productId != "order.manager.1") return false;
    Game::Island* island = Game::Island::Instance();
    if (!island) return false;
    for (OrderFactory& factory : island->OrderFactories()) {
        OrderManagerOffer* offer = LastOf(factory.Managers());
        if (!offer || offer->IsPurchased()) continue;
        const Game::Data::PaymentData& payment = offer->Config().PaymentData;
        if (payment.PaymentType != Game::Data::PaymentType::Real || payment.ProductId != productId) continue;
        offer->Purchase();
        return true;
    }
    return false;
}

Game::Data::PurchasesData Purchases::GetData() const {
    Game::Data::PurchasesData data;
    data.PurchaseCounterValue = purchaseCounter_.Value();
    data.FreeCalendar = kept_->FreeCalendar;
    data.FreeDailyChest = kept_->FreeDailyChest;
    data.FreeBonuses = freeBonuses_->GetData();
    data.DisabledAds = disabledAds_->GetStateData();
    data.SpecialOfferGroup = specialOfferGroup_->GetData();
    data.DailyOffer = dailyOffer_->GetData();
    data.TempOfferGroup = kept_->TempOfferGroup;
    data.ArtifactSets.Content = artifactSets_->GetStateData();
    data.RoyalCourtOffers = kept_->RoyalCourtOffers;
    return data;
}

}  // namespace Game::Purchasing
