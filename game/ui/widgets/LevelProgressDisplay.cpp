/*
 * Shows a level with its experience and sells experience for gems. Set binds both values and
 * OnEnable draws them before subscribing, so the panel is right before the first change arrives. A
 * level change also works out the reward again, and a purchase adds that stored reward to the
 * bound experience.
 */
#include "game/ui/widgets/LevelProgressDisplay.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI {

void LevelProgressDisplay::Init(ICurrency<int>& gems) {
    if (auto* button = _buyExperienceButton.get()) button->Init(gems).SetPrice(_price);
    if (auto* label = _getExperieceneForGems.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_experiencePercentage));
}

void LevelProgressDisplay::Set(Level& level, Experience& experience) {
    Engine::GameObject* go = gameObject();
    // Switching off runs OnDisable while the old pair is still bound, which drops its
    // subscriptions; switching on lets OnEnable follow the new pair. Swapping the pointers without
    // this cycle would leave the panel listening to the old values.
    go->SetActive(false);
    _level = &level;
    _experience = &experience;
    go->SetActive(true);
}

void LevelProgressDisplay::OnEnable() {
    if (!_level || !_experience) return;  // not bound yet
    OnLevelChanged();
    OnExperienceChanged(_experience->Current().Value(), _experience->Target().Value());
    levelChanged_ = _level->ValueChanged().Subscribe([this](int) { OnLevelChanged(); });
    experienceChanged_ = _experience->Changed().Subscribe(
        [this](double current, double target) { OnExperienceChanged(current, target); });
    if (auto* button = _buyExperienceButton.get())
        purchased_ = button->Purchased().Subscribe([this] { _experience->Add(_rewardExperiencePoints); });
}

void LevelProgressDisplay::OnDisable() {
    levelChanged_.Disconnect();
    experienceChanged_.Disconnect();
    purchased_.Disconnect();
}

// Whole-number division, as the share is defined: 10 gives a tenth, 30 a third.
int LevelProgressDisplay::Percentage() const { return std::clamp(_experiencePercentage, 1, 100); }

void LevelProgressDisplay::OnLevelChanged() {
    if (auto* label = _levelDisplay.get())
        label->SetValue(std::to_string(_level->Value()) + "/" + std::to_string(_level->MaxValue().Value()));
    // At the top level the purchase button is switched off.
    if (auto* button = _buyExperienceButton.get()) button->SetState(!_level->IsMax());
    // The inner division is in whole numbers: with a target of 600, 10 percent gives 600 / 10 = 60
    // and 30 percent gives 600 / 3 = 200. Anything above 50 divides by 1 and grants the whole
    // target. The clamped percentage keeps the divisor between 1 and 100, so it is never zero.
    _rewardExperiencePoints = _experience->Target().Value() / static_cast<double>(100 / Percentage());
    if (auto* label = _experienceAdditional.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_rewardExperiencePoints, 0));
}

void LevelProgressDisplay::OnExperienceChanged(double current, double target) {
    if (auto* label = _experienceDisplay.get())
        label->SetValue(ScientificNotationExtension::ToScnString(current, 0) + "/" +
                        ScientificNotationExtension::ToScnString(target, 0));
}

}  // namespace Game::UI
