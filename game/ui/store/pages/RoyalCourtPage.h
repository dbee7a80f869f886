// The store's premium masters: a row an offer not bought yet, with the master's
// icon, name and bonuses. A bought row leaves the page for good.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"

namespace Game::Purchasing::RoyalCourt {
class RoyalCourtOffer;
class RoyalCourtOfferCollection;
}  // namespace Game::Purchasing::RoyalCourt

namespace Game::Purchasing::UI::Windows::InGameStore {

class RoyalCourtOfferItem : public Engine::Behaviour {
public:
    Pelm::Event<RoyalCourtOfferItem*>& Purchased() { return purchased_; }

    void Init(Game::Purchasing::RoyalCourt::RoyalCourtOffer& offer,
              const Game::Core::Bonuses::Data::BonusesConfig& bonusesConfig);
    // Lets go of the offer (when it is still for sale) and destroys the row.
    void Destroy();

    Game::Purchasing::RoyalCourt::RoyalCourtOffer* Offer() const { return _offer; }
    // One line a bonus of the master, in order: its description with the value in percent, or as a
    // duration for the offline earnings time.
    std::string BonusText() const;

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetBonusTextDisplay(Engine::UI::Text* text) { _bonusTextDisplay = text; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOfferPurchased();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::UI::Text> _bonusTextDisplay;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Pelm::EventSource<RoyalCourtOfferItem*> purchased_;
    Game::Purchasing::RoyalCourt::RoyalCourtOffer* _offer = nullptr;
    const Game::Core::Bonuses::Data::BonusesConfig* _bonusesConfig = nullptr;
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _localizedValue;
    Pelm::ScopedConnection offerPurchased_;
    Pelm::ScopedConnection buttonPurchased_;
};

class RoyalCourtPage : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    // Makes a row, inactive, under the container it is given.
    using ItemTemplate = std::function<RoyalCourtOfferItem*(Engine::GameObject* parent)>;

    void Init(Game::Purchasing::RoyalCourt::RoyalCourtOfferCollection& offers,
              const Game::Core::Bonuses::Data::BonusesConfig& bonusesConfig);
    void Destroy() override;

    // The rows still for sale, in the offers' order.
    std::vector<RoyalCourtOfferItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate make) { _itemTemplate = std::move(make); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    struct Row {
        Engine::Ref<RoyalCourtOfferItem> item;
        Pelm::ScopedConnection purchased;
    };

    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Row> _items;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
