#include "game/ui/windows/staff/FactoryMerchantOfferItem.h"

#include <charconv>
#include <cmath>

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI::Windows::FactoryMerchants {

std::string FactoryMerchantOfferItem::PlainNumber(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void FactoryMerchantOfferItem::Init(Game::FactoryMerchantOffer& offer, Game::GameCurrency& currency) {
    const auto& config = offer.Config();
    const auto& merchant = config.MerchantConfig;
    Game::Data::PaymentData price = config.PaymentData;
    if (price.PaymentType == Game::Data::PaymentType::Gold) price.Price = offer.Price();
    Bind(offer, merchant.Icon, merchant.Name, price, currency);
    if (auto* label = _maximumLevelDisplay.get())
        label->SetValue(ScientificNotationExtension::ToScnString(merchant.MaximumLevel));
    // The maximum at level 1 and the growth per level are both SalesPerLevel.
    const std::string sales = ScientificNotationExtension::ToScnString(merchant.SalesPerLevel);
    if (auto* label = _salesDisplay.get()) label->SetValue(sales, sales);
    if (auto* label = _priceDisplay.get())
        label->SetValue(PlainNumber(merchant.MultiplierPrice), PlainNumber(merchant.IncreaseMultiplierPrice));
    if (auto* label = _executionTimeDisplay.get()) label->SetValue(std::to_string(merchant.ExecutionTime));
}

}  // namespace Game::UI::Windows::FactoryMerchants
