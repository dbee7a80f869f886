// A selector with steps of its scene's own. It starts on its first step and
// announces it once.
#pragma once

#include <utility>
#include <vector>

#include "game/ui/widgets/Multiplier.h"

namespace Pelm::UI::Multipliers {

class CustomMiltiplier : public Multiplier {
public:
    // Scene setup, before the selector is created.
    void SetMultipliers(std::vector<int> multipliers) { _multipliers = std::move(multipliers); }

    void Awake() override {
        Multiplier::Awake();
        if (_value != 0) return;
        AssignIndex(-1);
        SetIndex(0);
    }

protected:
    const std::vector<int>& Steps() const override { return _multipliers; }

private:
    std::vector<int> _multipliers{1, 5, 10, 25, 50, 100};
};

}  // namespace Pelm::UI::Multipliers
