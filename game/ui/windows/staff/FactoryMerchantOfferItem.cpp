/*
 * Fills a merchant's row: the shared staff part first, then sales, price multipliers and execution
 * time, each skipped if its label is missing.
 */
#include "game/ui/windows/staff/FactoryMerchantOfferItem.h"

#include <charconv>
#include <cmath>

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI::Windows::FactoryMerchants {

std::string FactoryMerchantOfferItem::PlainNumber(double value) {
    // Infinity and NaN show as "0"; to_chars would otherwise write them as words such as "inf".
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    // The shortest form of a double fits well within 64 characters. to_chars adds no terminator,
    // so the string is cut at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void FactoryMerchantOfferItem::Init(Game::FactoryMerchantOffer& offer, Game::GameCurrency& currency) {
    const auto& merchant = offer.Config().MerchantConfig;
    BindStaff(offer, merchant, currency);
    // The maximum at level 1 and the growth per level are both SalesPerLevel.
    const std::string sales = ScientificNotationExtension::ToScnString(merchant.SalesPerLevel);
    if (auto* label = _salesDisplay.get()) label->SetValue(sales, sales);
    if (auto* label = _priceDisplay.get())
        label->SetValue(PlainNumber(merchant.MultiplierPrice), PlainNumber(merchant.IncreaseMultiplierPrice));
    if (auto* label = _executionTimeDisplay.get()) label->SetValue(std::to_string(merchant.ExecutionTime));
}

}  // namespace Game::UI::Windows::FactoryMerchants
