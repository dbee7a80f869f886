/*
 * Restores the four currencies from a save record and writes them back. Gold and influence are
 * doubles at run time but scientific-notation records when saved, so both directions convert.
 */
#include "game/model/state/GameCurrency.h"

namespace Game {

GameCurrency::GameCurrency(const Data::GameCurrencyData& data)
    : gems_(data.Gems), masters_(data.Managers), gold_(data.Gold.ToDouble()), influence_(data.Influence.ToDouble()) {
    SetInstance(this);
}

GameCurrency::~GameCurrency() = default;

// Assigns 15 instead of adding: gold of 2000 becomes 15, and so does gold of 3.
void GameCurrency::SetPrestigeValue() { gold_.SetValue(PrestigeGold); }

Data::GameCurrencyData GameCurrency::GetData() const {
    Data::GameCurrencyData data;
    data.Gems = gems_.Value();
    data.Managers = masters_.Value();
    data.Gold = Data::ScientificNotationData(gold_.Value());
    data.Influence = Data::ScientificNotationData(influence_.Value());
    return data;
}

}  // namespace Game
