// The level-and-experience panel of a manager or merchant, with its gem-priced
// experience purchase: each purchase grants a share of the current target.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game::UI {

class LevelProgressDisplay : public Engine::Behaviour {
public:
    static constexpr int DefaultPrice = 200;
    static constexpr int DefaultExperiencePercentage = 10;

    void Init(ICurrency<int>& gems);
    // Rebinds by cycling the panel's object off and on.
    void Set(Level& level, Experience& experience);

    double RewardExperiencePoints() const { return _rewardExperiencePoints; }

    // Scene setup.
    void SetLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _levelDisplay = label; }
    void SetExperienceDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _experienceDisplay = label; }
    void SetGetExperienceForGems(Pelm::Localizations::FormattedLocalizedTmp* label) { _getExperieceneForGems = label; }
    void SetExperienceAdditional(Pelm::Localizations::FormattedLocalizedTmp* label) { _experienceAdditional = label; }
    void SetBuyExperienceButton(Pelm::Common::Purchased::IntBuyButton* button) { _buyExperienceButton = button; }
    void SetPrice(int gems) { _price = gems; }
    // The share of the target per purchase, in whole percent from 1 to 100.
    void SetExperiencePercentage(int percent) { _experiencePercentage = percent; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelChanged();
    void OnExperienceChanged(double current, double target);
    int Percentage() const;

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _levelDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _experienceDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _getExperieceneForGems;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _experienceAdditional;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _buyExperienceButton;
    int _price = DefaultPrice;
    int _experiencePercentage = DefaultExperiencePercentage;
    Level* _level = nullptr;
    Experience* _experience = nullptr;
    double _rewardExperiencePoints = 0;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection experienceChanged_;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Game::UI
