#include "game/model/economy/bonuscodes/BonusCode.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/time/Clock.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game {

BonusCode::BonusCode(const Data::BonusCodeData& saved,
                     std::shared_ptr<const Core::BonusCodes::Data::BonusCodeConfig> config)
    : _config(std::move(config)), upperCode_(ToUpperAscii(_config->Code)) {
    // An activation older than this issue of the code was of an earlier one.
    if (saved.ActivatedDate < _config->CreationDate) return;
    isActivated_ = saved.IsActivated;
    if (isActivated_) _activatedDate = saved.ActivatedDate;
}

std::string BonusCode::ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool BonusCode::Check(std::string_view text) const {
    return ToUpperAscii(text) == upperCode_;
}

bool BonusCode::TryActivate() {
    if (isActivated_) return false;
    const std::int64_t now = Engine::Clock::Now().ToFileTime();
    if (now < _config->StartDate || now > _config->EndDate) return false;
    Purchasing::RewardAccrual* accrual = Purchasing::RewardAccrual::Instance();
    if (!accrual) {
        // Used up without its rewards would lose them for good; the code stays usable.
        Engine::Debug::LogError("BonusCode: no RewardAccrual to grant the rewards; the code is not used");
        return false;
    }
    isActivated_ = true;
    _activatedDate = now;
    accrual->Accrue(_config->Rewards);
    activated_.Raise(*this);
    return true;
}

}  // namespace Game
