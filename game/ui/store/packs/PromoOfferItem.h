// A pack of reward lines on sale (a promo pack or the daily pack): its icon,
// name, reward rows and price button. A completed payment buys the pack and
// reports its contents.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "config/inspirations/FlagInspirationConfig.h"
#include "config/purchasing/PromoOfferConfig.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "game/ui/store/confirm/InspirationRewardOfferItem.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game::Purchasing::Offers::Regular {
class RegularOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class PromoOfferItem : public Engine::Behaviour {
public:
    // Build one empty row under the given parent (the scene's row templates).
    using RewardTemplate = std::function<Game::UI::Windows::RewardOfferItem*(Engine::GameObject* parent)>;
    using InspirationTemplate = std::function<InspirationRewardOfferItem*(Engine::GameObject* parent)>;

    // After the pack was bought, with a copy of its contents.
    Pelm::Event<const Data::MultiOfferData&>& Purchased() { return purchased_; }

    // Shows the pack and sells its product.
    void Init(Offers::Regular::RegularOffer& offer);
    // The rows, in the order they are added.
    void Add(const Data::SingleOfferData& reward);
    void Add(const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count);
    Offers::Regular::RegularOffer* Offer() const { return _regularOffer; }
    const std::vector<Engine::Ref<Engine::Behaviour>>& Rows() const { return _rows; }

    // Scene setup.
    void SetIconImage(Engine::UI::Image* image) { _icon = image; }
    void SetNameLabel(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetRewardTemplate(RewardTemplate t) { _rewardTemplate = std::move(t); }
    void SetInspirationTemplate(InspirationTemplate t) { _inspirationTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }
    // Each row added makes the item this much taller.
    void SetRowHeight(float height) { _rowHeight = height; }

    void OnEnable() override;
    void OnDisable() override { buttonPurchased_.Disconnect(); }

private:
    void OnPurchased();
    void Grow();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    RewardTemplate _rewardTemplate;
    InspirationTemplate _inspirationTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    float _rowHeight = 0;
    Pelm::EventSource<const Data::MultiOfferData&> purchased_;
    Offers::Regular::RegularOffer* _regularOffer = nullptr;
    Data::MultiOfferData _offer;
    std::vector<Engine::Ref<Engine::Behaviour>> _rows;
    Pelm::ScopedConnection buttonPurchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
