// The variable booster of either booster family: it mirrors another booster's
// value (not its active flag) and stays active itself; the mirrored booster
// can be swapped.
#pragma once

#include "framework/common/Event.h"

namespace Pelm::Boosters {

template <class TFamily>
class BasicVariableBooster : public TFamily::Booster {
public:
    explicit BasicVariableBooster(typename TFamily::IBooster& booster) : TFamily::Booster(1, false) {
        booster_ = &booster;
        connection_ = booster.ValueChanged().Subscribe([this](double v) { this->SetValue(v); });
        this->SetActive(true);
        this->SetValue(booster.Value());
    }

    void SetBooster(typename TFamily::IBooster& booster) {
        connection_.Disconnect();
        booster_ = &booster;
        connection_ = booster.ValueChanged().Subscribe([this](double v) { this->SetValue(v); });
        this->SetValue(booster.Value());
    }

private:
    typename TFamily::IBooster* booster_ = nullptr;
    Pelm::ScopedConnection connection_;
};

}  // namespace Pelm::Boosters
