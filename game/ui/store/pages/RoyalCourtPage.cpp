/*
 * Builds a row for each offer still for sale and takes the row away once its offer reports a
 * purchase. The button's report goes to the offer, the offer's own event comes back to the row,
 * and the row tells the page, which drops its entry before the object is destroyed. The row
 * therefore reacts to the offer and not to the button, so a purchase made elsewhere removes it
 * too.
 */
#include "game/ui/store/pages/RoyalCourtPage.h"

#include <algorithm>

#include "framework/common/ConversionExtension.h"
#include "framework/time/TimeConvertor.h"
#include "framework/time/TimeFormat.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

using Game::Purchasing::RoyalCourt::RoyalCourtOffer;
using Game::Purchasing::RoyalCourt::RoyalCourtOfferCollection;
using Pelm::Time::TimeConvertor;
using Pelm::Time::TimeFormat;

// --- RoyalCourtOfferItem ---

void RoyalCourtOfferItem::Init(RoyalCourtOffer& offer, const Game::Core::Bonuses::Data::BonusesConfig& bonusesConfig) {
    _offer = &offer;
    _bonusesConfig = &bonusesConfig;
    if (auto* icon = _icon.get()) icon->SetSprite(offer.Config().MasterConfig.Icon);
    if (auto* label = _nameDisplay.get()) label->SetValue(offer.Config().Name);
    if (auto* button = _purchaseButton.get()) button->SetProductId(offer.Config().ProductId);
    // Has to exist before OnEnable runs, since BonusText returns an empty string without it.
    _localizedValue = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    offerPurchased_ = offer.Purchased().Subscribe([this](RoyalCourtOffer&) { OnOfferPurchased(); });
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void RoyalCourtOfferItem::OnEnable() {
    if (!_offer) return;  // not bound yet
    if (auto* text = _bonusTextDisplay.get()) text->SetText(BonusText());
    // A second report for a bought offer does nothing: the offer is bought once.
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] { _offer->Purchase(); });
}

void RoyalCourtOfferItem::OnDisable() {
    // Only the button is let go. The offer's subscription stays, so a row that is hidden when its
    // offer is bought is still removed.
    buttonPurchased_.Disconnect();
}

std::string RoyalCourtOfferItem::BonusText() const {
    if (!_offer || !_bonusesConfig || !_localizedValue) return "";
    std::string text;
    // A flag rather than a test for empty text, so a first line that comes out empty still gets
    // its line break. Two bonuses give one break between them and none at the end.
    bool first = true;
    for (const auto& bonus : _offer->Config().MasterConfig.Bonuses) {
        const auto& config = _bonusesConfig->Get(bonus.Type);
        _localizedValue->SetKey(config.Description);
        if (config.Type == Game::BonusType::OfflineEarningsTime)
            _localizedValue->SetValue(TimeConvertor::ToString(bonus.Value, TimeFormat::TwoValuesWithText));
        else
            _localizedValue->SetValue(Pelm::ConversionExtension::ToPercent(bonus.Value));
        if (!first) text += "\n";
        first = false;
        text += _localizedValue->Value();
    }
    return text;
}

void RoyalCourtOfferItem::OnOfferPurchased() {
    offerPurchased_.Disconnect();
    buttonPurchased_.Disconnect();
    // Raised while the row is still alive, because the page compares the pointer with its own
    // entries to find the one to erase.
    purchased_.Raise(this);
    // Out of the page's layout at once; the object goes at the end of the frame.
    gameObject()->SetActive(false);
    Engine::Object::Destroy(gameObject());
}

// Does not raise Purchased, so listeners don't take a page teardown for a sale.
void RoyalCourtOfferItem::Destroy() {
    offerPurchased_.Disconnect();
    buttonPurchased_.Disconnect();
    Engine::Object::Destroy(gameObject());
}

// --- RoyalCourtPage ---

void RoyalCourtPage::Init(RoyalCourtOfferCollection& offers, const Game::Core::Bonuses::Data::BonusesConfig& bonusesConfig) {
    // A filled page is left as it is, so a repeated call adds no duplicate rows.
    if (!_items.empty() || !_itemTemplate) return;
    for (RoyalCourtOffer& offer : offers) {
        if (offer.IsPurchased()) continue;
        RoyalCourtOfferItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        item->Init(offer, bonusesConfig);
        Row row{Engine::Ref<RoyalCourtOfferItem>(item), {}};
        row.purchased = item->Purchased().Subscribe([this](RoyalCourtOfferItem* bought) {
            std::erase_if(_items, [&](const Row& r) { return r.item.get() == bought; });
        });
        _items.push_back(std::move(row));
        // Activated last: by then the offer is bound and the page is listening, so the first
        // OnEnable can fill in the bonuses and subscribe to the button.
        item->gameObject()->SetActive(true);
    }
}

void RoyalCourtPage::Destroy() {
    // The rows are moved out first, so the page already counts as empty while they are destroyed.
    // Init can fill it again afterwards.
    std::vector<Row> rows = std::move(_items);
    _items.clear();
    for (Row& row : rows) {
        row.purchased.Disconnect();
        if (RoyalCourtOfferItem* item = row.item.get()) item->Destroy();
    }
}

std::vector<RoyalCourtOfferItem*> RoyalCourtPage::Items() const {
    std::vector<RoyalCourtOfferItem*> items;
    for (const Row& row : _items)
        if (RoyalCourtOfferItem* item = row.item.get()) items.push_back(item);
    return items;
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
