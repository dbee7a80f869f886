// The player's gems, masters, gold and influence. The first one built is the
// singleton instance.
#pragma once

#include "framework/common/Singleton.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/currencies/IntCurrency.h"
#include "game/model/saving/GameCurrencyData.h"
#include "game/model/state/GoldCurrency.h"

namespace Game {

class GameCurrency : public Pelm::Common::Singleton<GameCurrency> {
public:
    static constexpr double PrestigeGold = 15;

    explicit GameCurrency(const Data::GameCurrencyData& data);
    // The singleton base empties the slot when this is the registered instance, so a
    // model that is thrown away (a failed build) leaves nothing dangling.
    ~GameCurrency();
    GameCurrency(const GameCurrency&) = delete;
    GameCurrency& operator=(const GameCurrency&) = delete;

    ICurrency<int>& Gems() { return gems_; }
    // Saved under "Managers".
    ICurrency<int>& Masters() { return masters_; }
    Core::Currency::GoldCurrency& Gold() { return gold_; }
    ICurrency<double>& Influence() { return influence_; }

    // Gold goes to 15 through its value setter; the rest is kept.
    void SetPrestigeValue();
    Data::GameCurrencyData GetData() const;

private:
    IntCurrency gems_;
    IntCurrency masters_;
    Core::Currency::GoldCurrency gold_;
    DoubleCurrency influence_;
};

}  // namespace Game
