// The time-limited offer of the run: one pack on sale from the local day of
// its activation until the local midnight its activity time reaches, or until
// it is bought. Dates are local days except the end, a local midnight.
#pragma once

#include <memory>

#include "config/purchasing/TempOfferConfig.h"
#include "engine/time/DateTime.h"
#include "framework/common/Event.h"
#include "game/model/saving/PurchasesData.h"

namespace Game::Purchasing {

class TempOffer {
public:
    TempOffer() = default;
    TempOffer(const TempOffer&) = delete;
    TempOffer& operator=(const TempOffer&) = delete;

    // Raised whenever the offer is set, bought or runs out.
    Pelm::Event<>& Changed() { return changed_; }
    Pelm::Event<>& Purchased() { return purchased_; }

    bool IsActive() const { return isActive_; }
    Engine::DateTime ActivationDate() const { return activationDate_; }
    bool IsPurchased() const { return isPurchased_; }
    Engine::DateTime PurchasedDate() const { return purchasedDate_; }
    Engine::DateTime EndTime() const { return endTime_; }
    // Null until the offer is set.
    const Data::OfferConfig* Config() const { return config_.get(); }

    // The offer of `config` as the record says; on sale while not bought and before the end,
    // watching the tick source for the end while so.
    void Set(std::shared_ptr<const Data::OfferConfig> config, const Game::Data::TempOfferData& data);
    // After a completed payment: grants the pack, bought today, off sale; Changed, then Purchased.
    void Purchase();

    Game::Data::TempOfferData GetData() const;
    int GetGroupTypeId() const { return config_ ? static_cast<int>(config_->PromoType) : 0; }

private:
    void WatchEnd();

    Pelm::EventSource<> changed_;
    Pelm::EventSource<> purchased_;
    bool isActive_ = false;
    Engine::DateTime activationDate_;
    bool isPurchased_ = false;
    Engine::DateTime purchasedDate_;
    Engine::DateTime endTime_;
    std::shared_ptr<const Data::OfferConfig> config_;
    Pelm::ScopedConnection tick_;
};

}  // namespace Game::Purchasing
