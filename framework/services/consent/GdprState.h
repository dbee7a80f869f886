// The player's answer to the privacy-consent question, kept in the save record.
#pragma once

#include "framework/common/Event.h"
#include "framework/services/consent/GdprStateData.h"

namespace Pelm::Gdpr {

class GdprState {
public:
    explicit GdprState(const GdprStateData& data) : _isAgree(data.IsAgree), isSelectedDone_(data.IsSelectedDone) {}

    // Raised only when the answer changes.
    Pelm::Event<bool>& AgreeStateChanged() { return agreeStateChanged_; }
    bool IsAgree() const { return _isAgree; }
    void SetIsAgree(bool isAgree) {
        if (_isAgree == isAgree) return;
        _isAgree = isAgree;
        agreeStateChanged_.Raise(isAgree);
    }
    // Once answered, it stays answered.
    bool IsSelectedDone() const { return isSelectedDone_; }

    void SetState(bool isAgree) {
        SetIsAgree(isAgree);
        isSelectedDone_ = true;
    }

    GdprStateData GetStateData() const { return GdprStateData{isSelectedDone_, _isAgree}; }

private:
    Pelm::EventSource<bool> agreeStateChanged_;
    bool _isAgree = false;
    bool isSelectedDone_ = false;
};

}  // namespace Pelm::Gdpr
