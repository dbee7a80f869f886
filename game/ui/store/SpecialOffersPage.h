// The store page of the special offers on show, with the ad removal while it is
// for sale. Each completed purchase hides its row and opens its confirmation;
// the page becomes empty when the last row is bought.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "game/ui/store/DisableAdsItem.h"
#include "game/ui/store/SpecialOfferItem.h"

namespace Pelm::Ads::Disabling {
class DisabledAds;
}
namespace Game::Purchasing {
class SpecialOffer;
class SpecialOfferGroup;
}  // namespace Game::Purchasing

namespace Game::Purchasing::UI::Windows::InGameStore {

class SpecialOffersPage : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    using ItemTemplate = std::function<SpecialOfferItem*(Engine::GameObject* parent)>;

    void Init(Pelm::Ads::Disabling::DisabledAds& disabledAds, SpecialOfferGroup& group);
    void Destroy() override;

    Pelm::Event<>& BecameEmpty() { return becameEmpty_; }
    bool IsEmpty() const { return isEmpty_; }
    // Rows not bought yet.
    int Count() const { return _count; }

    // The ad removal bought from its row.
    void OnItemPurchased();

    // Scene setup.
    void SetItemTemplate(ItemTemplate make) { _itemTemplate = std::move(make); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetDisableAdsItem(DisableAdsItem* item) { _disableAdsItem = item; }
    // The confirmations of a bought special offer and of the bought ad removal.
    void SetPurchasedSpecialOfferWindow(std::function<void(SpecialOffer&)> open) {
        _purchasedSpecialOfferWindow = std::move(open);
    }
    void SetPurchasedAdsOfferWindow(std::function<void()> open) { _purchasedAdsOfferWindow = std::move(open); }

private:
    void OnOfferPurchased(SpecialOfferItem* item);
    void CountDown();

    std::function<void(SpecialOffer&)> _purchasedSpecialOfferWindow;
    std::function<void()> _purchasedAdsOfferWindow;
    Engine::Ref<DisableAdsItem> _disableAdsItem;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Pelm::EventSource<> becameEmpty_;
    bool isEmpty_ = false;
    int _count = 0;
    std::vector<Engine::Ref<SpecialOfferItem>> _specialOfferItems;
    std::vector<Pelm::ScopedConnection> itemPurchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
