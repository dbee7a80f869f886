// A set of bonuses switched as one: new members take the collection's flag.
#pragma once

#include <memory>
#include <vector>

#include "config/bonuses/BonusType.h"
#include "framework/common/Event.h"
#include "game/model/state/bonuses/Bonus.h"

namespace Game::Core::Bonuses {

class BonusCollection {
public:
    BonusCollection() = default;
    BonusCollection(const BonusCollection&) = delete;
    BonusCollection& operator=(const BonusCollection&) = delete;

    Pelm::Event<bool>& ActiveChanged() { return activeChanged_; }
    bool IsActive() const { return isActive_; }
    // Raises on every assignment; members already in the list keep their own flag.
    void SetIsActive(bool isActive);

    Bonus& Add(BonusType type, double value);

    auto begin() const { return bonuses_.begin(); }
    auto end() const { return bonuses_.end(); }
    std::size_t size() const { return bonuses_.size(); }

private:
    Pelm::EventSource<bool> activeChanged_;
    bool isActive_ = false;
    std::vector<std::unique_ptr<Bonus>> bonuses_;
};

}  // namespace Game::Core::Bonuses
