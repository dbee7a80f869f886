/*
 * Fills the widgets that present an artifact and keeps them in step with its model. The widgets
 * hold raw pointers to artifacts they do not own, and an active one lets go when the Destroyed
 * event arrives. A list row is wired by Init, bound by Set and put into use by Enable, with
 * Disable before the next Set. Binding a row also binds its durability display, which redraws on
 * value changes while it is active.
 */
#include "game/ui/artifacts/ArtifactItem.h"

#include <cmath>
#include <string>

#include "framework/time/TimeConvertor.h"
#include "framework/time/TimeFormat.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"

namespace Game::UI::Display {

using Core::World::Artifacts::ArtifactState;

// A shown display is taken through OnDisable and OnEnable around the pointer change, so no
// subscription to the old artifact outlives the switch. A hidden one just stores the pointer and
// starts following it at the next OnEnable.
void ArtifactDurabilityDisplay::Set(ArtifactState* artifact) {
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _artifactState = artifact;
    if (shown) OnEnable();
}

void ArtifactDurabilityDisplay::OnEnable() {
    if (_artifactState == nullptr) return;
    Show(_artifactState->Durability().Value());
    valueChanged_ = _artifactState->Durability().ValueChanged().Subscribe([this](double value) { Show(value); });
    // A destroyed artifact is freed soon after: let go of it at once.
    destroyed_ = _artifactState->Destroyed().Subscribe([this](ArtifactState&) { Set(nullptr); });
}

void ArtifactDurabilityDisplay::OnDisable() {
    valueChanged_.Disconnect();
    destroyed_.Disconnect();
}

// Needs a bound artifact, as the fill comes from the model's own percentage. Both callers ensure
// it: OnEnable returns early on null, and the value subscription ends before Set changes the
// pointer.
void ArtifactDurabilityDisplay::Show(double value) {
    if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<float>(_artifactState->Durability().GetPercent()));
    auto* label = _progressTextDisplay.get();
    if (label == nullptr) return;
    const double drain = Core::World::Artifacts::ArtifactStateCollection::DurabilityBonus().Value();
    // With 600 durability and a drain of 2 a second, 300 seconds are left; a zero drain gives 0
    // instead of a division by zero.
    const double seconds = drain > 0 ? value / drain : 0;
    label->SetValue(std::to_string(std::llround(value)),
                    Pelm::Time::TimeConvertor::ToString(seconds, Pelm::Time::TimeFormat::OneValueWithText));
}

}  // namespace Game::UI::Display

namespace Game::UI::Artifacts {

// ---- the bonuses' text ----

namespace {

std::string BonusText(Pelm::Localizations::FormattedLocalizedValue& text,
                      const Core::World::Artifacts::ArtifactBonus& bonus) {
    text.SetKey(bonus.BonusData().Description);
    // The bonus is stored as a fraction: 0.25 is passed on as 25.
    text.SetValue(Game::ScientificNotationExtension::ToScnString(bonus.Value() * 100, 2));
    return text.Value();
}

}  // namespace

std::string BonusesText::Compose(const ArtifactState& artifact) {
    if (!_firstBonusText) _firstBonusText = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    if (!_secondBonusText) _secondBonusText = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    std::string text;
    if (const auto* first = artifact.Bonuses().GetBonusByIndex(0)) text = BonusText(*_firstBonusText, *first);
    // The line break belongs to the second bonus, so a single bonus at index 0 stays on one line
    // and no bonuses give an empty string.
    if (const auto* second = artifact.Bonuses().GetBonusByIndex(1)) text += "\n" + BonusText(*_secondBonusText, *second);
    return text;
}

// ---- the row ----

const std::vector<std::pair<RareType, Engine::Color>> ArtifactItem::RareColors = {
    {RareType::Common, {0.75f, 0.75f, 0.75f, 1}}, {RareType::Uncommon, {0.35f, 0.82f, 0, 1}},
    {RareType::Rare, {0.3f, 0.7f, 1, 1}},         {RareType::Epic, {0.77f, 0.3f, 1, 1}},
    {RareType::Legendary, {1, 0.87f, 0.3f, 1}},   {RareType::Mythical, {1, 0.1f, 0.27f, 1}},
};

Engine::Color ArtifactItem::RareColor(RareType rareType) {
    for (const auto& [rarity, colour] : RareColors)
        if (rarity == rareType) return colour;
    return {};
}

void ArtifactItem::Init() {
    if (auto* button = _selectButton.get())
        selectClick_ = button->onClick().Subscribe([this] {
            // The artifact is read at press time, so this one subscription serves every artifact
            // the row is later bound to.
            if (_artifactState) selected_.Raise(*_artifactState);
        });
    if (auto* button = _openButton.get())
        openClick_ = button->onClick().Subscribe([this] {
            if (_artifactState) opened_.Raise(*_artifactState);
        });
}

void ArtifactItem::Set(ArtifactState& artifact) {
    _artifactState = &artifact;
    if (auto* display = _durabilityDisplay.get()) display->Set(&artifact);
    if (auto* image = _icon.get()) image->SetSprite(artifact.Config().Icon);
    if (auto* label = _nameDisplay.get()) {
        label->SetValue(artifact.Config().Name);
        label->SetColor(RareColor(artifact.RareType()));
    }
    if (auto* label = _bonusesDisplay.get()) label->SetText(_bonusesText.Compose(artifact));
}

void ArtifactItem::Enable() {
    if (_artifactState == nullptr) return;
    gameObject()->SetActive(true);
    destroyed_ = _artifactState->Destroyed().Subscribe([this](ArtifactState&) {
        // Disable comes before the pointer is cleared: on a null pointer it returns early, and the
        // row would stay visible.
        Disable();
        _artifactState = nullptr;
    });
}

void ArtifactItem::Disable() {
    if (_artifactState == nullptr) return;
    gameObject()->SetActive(false);
    destroyed_.Disconnect();
}

void ArtifactItem::SetArtifactActive(bool isActive) {
    if (auto* state = _activeSwitch.get()) state->SetState(isActive);
}

void ArtifactItem::OnDestroy() {
    selectClick_.Disconnect();
    openClick_.Disconnect();
    destroyed_.Disconnect();
}

}  // namespace Game::UI::Artifacts
