#include "game/purchasing/Purchases.h"

#include <string>
#include <string_view>

#include "config/purchasing/Paths.h"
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
#include "game/model/state/GameInfo.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/FreeDailyChest.h"
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/purchasing/offers/DailyOffer.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/purchasing/rareore/RareOreSet.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"

namespace Game::Purchasing {

namespace {

// The product ids of a collection's items join the store's; `folder` and the
// item's Id name the asset of a product id used twice.
template <class Collection>
void AddProductIds(Data::StoreProductIds& productIds, const Collection& collection, std::string_view folder,
                   std::string_view field) {
    for (const auto& item : collection)
        productIds.Add(std::string(folder) + " (Id " + std::to_string(item.Id()) + ")", field, item.Config().ProductId);
}

// The last item of a model collection, or null.
template <class Collection>
auto* LastOf(Collection& collection) {
    const auto& pairs = collection.Pairs();
    return pairs.empty() ? nullptr : pairs.back().Item.get();
}

}  // namespace

Purchases::Purchases(const Game::Data::PurchasesData& data)
    : purchaseCounter_(data.PurchaseCounterValue) {
    // What can fail comes before the registrations, so a failed build leaves no slot filled.
    using Offers::Regular::RegularOfferGroup;
    Data::StoreProductIds productIds;
    const auto packs = Data::PromoOfferConfig::LoadAll(productIds);
    freeCalendar_ = std::make_unique<Purchasing::FreeCalendar>(data.FreeCalendar);
    freeDailyChest_ = std::make_unique<Game::FreeDailyChest>(data.FreeDailyChest);
    freeBonuses_ = std::make_unique<Purchasing::FreeBonuses>(data.FreeBonuses);
    const GameInfo* gameInfo = GameInfo::Instance();
    inspirationAdsBonuses_ =
        std::make_unique<Bonuses::InspirationAdsBonuses>(gameInfo ? gameInfo->Inspiration() : nullptr);
    gems_ = std::make_unique<Offers::SingleOfferSet>(Data::SingleOfferSetConfig::Load(productIds),
                                                     RewardAccrual::Instance());
    specialOfferGroup_ = std::make_unique<Purchasing::SpecialOfferGroup>(data.SpecialOfferGroup, packs);
    dailyOffer_ = std::make_unique<Offers::DailyOffer>(data.DailyOffer, packs);
    regularOfferGroup_ =
        std::make_unique<RegularOfferGroup>(RegularOfferGroup::OfType(packs, Game::PromoType::Regular));
    managerOfferGroup_ =
        std::make_unique<RegularOfferGroup>(RegularOfferGroup::OfType(packs, Game::PromoType::Managers));
    tempOfferGroup_ = std::make_unique<Purchasing::TempOfferGroup>(data.TempOfferGroup);
    artifactSets_ = std::make_unique<Core::World::Artifacts::ArtifactSetStateCollection>(data.ArtifactSets.Content);
    rareOreSets_ = std::make_unique<RareOre::RareOreSetCollection>();
    // Bought court offers install their masters again here, before the subscriptions: uncounted, unsaved.
    royalCourtOffers_ = std::make_unique<RoyalCourt::RoyalCourtOfferCollection>(data.RoyalCourtOffers.Content);
    AddProductIds(productIds, *artifactSets_, Data::Paths::ArtifactSets, "ArtifactSetConfig.ProductId");
    AddProductIds(productIds, *rareOreSets_, Data::Paths::RareOreSets, "RareOreSetConfig.ProductId");
    AddProductIds(productIds, *royalCourtOffers_, Data::Paths::RoyalCourt, "RoyalCourtOfferConfig.ProductId");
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
    tempOfferConnection_ = tempOfferGroup_->Purchased().Subscribe([this] { OnPurchased(); });
    artifactSetsConnection_ = artifactSets_->Purchased().Subscribe([this] { OnPurchased(); });
    rareOreSetsConnection_ = rareOreSets_->Purchased().Subscribe([this] { OnPurchased(); });
    royalCourtOffersConnection_ = royalCourtOffers_->Purchased().Subscribe([this] { OnPurchased(); });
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
    if (specialOfferGroup_->Confirm(productId)) return;
    if (dailyOffer_->Confirm(productId)) return;
    if (regularOfferGroup_->Confirm(productId)) return;
    if (managerOfferGroup_->Confirm(productId)) return;
    if (tempOfferGroup_->Confirm(productId)) return;
    rareOreSets_->Confirm(productId);
}

bool Purchases::IsNonConsumable(const std::string& productId) {
    return artifactSets_->Confirm(productId) || royalCourtOffers_->Confirm(productId) ||
           CheckExpeditionManager(productId) || CheckOrderManager(productId);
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
    data.FreeCalendar = freeCalendar_->GetData();
    data.FreeDailyChest = freeDailyChest_->GetData();
    data.FreeBonuses = freeBonuses_->GetData();
    data.DisabledAds = disabledAds_->GetStateData();
    data.SpecialOfferGroup = specialOfferGroup_->GetData();
    data.DailyOffer = dailyOffer_->GetData();
    data.TempOfferGroup = tempOfferGroup_->GetData();
    data.ArtifactSets.Content = artifactSets_->GetStateData();
    data.RoyalCourtOffers.Content = royalCourtOffers_->GetStateData();
    return data;
}

}  // namespace Game::Purchasing
