// A promo code: usable once between its start and end dates (both included),
// granting its reward lines. A code issued again with a later creation date
// is usable again by players who used the older one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/bonuscodes/BonusCodeConfig.h"
#include "framework/common/Event.h"
#include "game/model/saving/BonusCodeData.h"

namespace Game {

class BonusCode {
public:
    BonusCode(const Data::BonusCodeData& saved,
              std::shared_ptr<const Core::BonusCodes::Data::BonusCodeConfig> config);
    BonusCode(const BonusCode&) = delete;
    BonusCode& operator=(const BonusCode&) = delete;

    Pelm::Event<BonusCode&>& Activated() { return activated_; }
    bool IsActivated() const { return isActivated_; }
    // File time of the activation; 0 while not activated.
    std::int64_t ActivatedDate() const { return _activatedDate; }
    const Core::BonusCodes::Data::BonusCodeConfig& Config() const { return *_config; }

    // The typed text is this code, letters compared without case (ASCII rules); nothing is trimmed.
    bool Check(std::string_view text) const;
    // Once, inside the date window, and only while there is a reward granter
    // to take the rewards: activated, rewards granted, Activated raised.
    [[nodiscard]] bool TryActivate();
    Data::BonusCodeData GetData() const { return {_config->Id, isActivated_, _activatedDate}; }

    // Upper case by ASCII rules: other bytes (UTF-8 included) stay as they are.
    static std::string ToUpperAscii(std::string_view text);

private:
    Pelm::EventSource<BonusCode&> activated_;
    bool isActivated_ = false;
    std::int64_t _activatedDate = 0;
    std::shared_ptr<const Core::BonusCodes::Data::BonusCodeConfig> _config;
    std::string upperCode_;
};

}  // namespace Game
