#include "game/model/economy/distributors/BonusDistributor.h"

#include "engine/core/Debug.h"
#include "game/model/economy/distributors/FreeBonusesDistributor.h"
#include "game/model/economy/distributors/InspirationDistributor.h"
#include "game/model/economy/distributors/SpecialBonusDistributor.h"
#include "game/model/state/GameInfo.h"

namespace Game {

BonusLedger& BonusDistributor::Ledger() {
    static BonusLedger ledger;
    return ledger;
}

void BonusDistributor::ThrowBonuses() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (!gameInfo) {
        Engine::Debug::LogError("BonusDistributor: no GameInfo; the bonuses are not distributed");
        return;
    }
    ThrowBonuses(BonusSources::From(*gameInfo));
}

bool BonusDistributor::ThrowBonuses(const BonusSources& sources) {
    if (thrown_) return false;
    thrown_ = true;
    BonusLedger& ledger = Ledger();
    if (sources.Inspirations)
        InspirationDistributor(*sources.Inspirations, ledger);
    else
        Engine::Debug::LogWarning("BonusDistributor: no inspirations to distribute");
    if (sources.SpecialOffers && sources.Warehouse)
        SpecialBonusDistributor(*sources.SpecialOffers, *sources.Warehouse, ledger);
    else
        Engine::Debug::LogWarning("BonusDistributor: no special offers or no warehouse to distribute to");
    if (sources.FreeBonuses)
        FreeBonusesDistributor(*sources.FreeBonuses, ledger);
    else
        Engine::Debug::LogWarning("BonusDistributor: no free bonuses to distribute");
    return true;
}

void BonusDistributor::WithdrawBonuses() {
    Ledger().Withdraw();
    thrown_ = false;
}

}  // namespace Game
