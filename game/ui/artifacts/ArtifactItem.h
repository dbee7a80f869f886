// The pieces every artifact screen shows: the durability bar with the time
// left until the artifact breaks, the rarity colours of the names, the text
// of an artifact's bonuses, and the row of the artifact list.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/progress/ProgressBar.h"
#include "framework/ui/switches/State.h"

namespace Game::Core::World::Artifacts {
class ArtifactDurability;
class ArtifactState;
}  // namespace Game::Core::World::Artifacts

namespace Game::UI::Display {

// An artifact's durability: the bar's fill and "value (~time left)" at the current drain rate.
class ArtifactDurabilityDisplay : public Engine::Behaviour {
public:
    // Binds the artifact (nullptr: none); a shown display follows the new one at once.
    void Set(Core::World::Artifacts::ArtifactState* artifact);
    Core::World::Artifacts::ArtifactState* Artifact() const { return _artifactState; }

    // Scene setup.
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetProgressTextDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _progressTextDisplay = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(double value);

    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _progressTextDisplay;
    Core::World::Artifacts::ArtifactState* _artifactState = nullptr;
    Pelm::ScopedConnection valueChanged_;
    Pelm::ScopedConnection destroyed_;
};

}  // namespace Game::UI::Display

namespace Game::UI::Artifacts {

using Core::World::Artifacts::ArtifactState;
using Core::World::Artifacts::RareType;

// The text of an artifact's bonuses: each description formatted with the bonus in percent, one a line.
class BonusesText {
public:
    std::string Compose(const ArtifactState& artifact);

private:
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _firstBonusText;
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _secondBonusText;
};

// One artifact of the list: icon, rarity-coloured name, bonuses, durability, the equipped look,
// and the presses that equip it and open its window.
class ArtifactItem : public Engine::Behaviour {
public:
    // The colour of each rarity's name, in rarity order.
    static const std::vector<std::pair<RareType, Engine::Color>> RareColors;
    // The first pair's colour for the rarity; white for one without a pair.
    static Engine::Color RareColor(RareType rareType);

    Pelm::Event<ArtifactState&>& Selected() { return selected_; }
    Pelm::Event<ArtifactState&>& Opened() { return opened_; }
    ArtifactState* Artifact() const { return _artifactState; }

    void Init();
    void Set(ArtifactState& artifact);
    // Shows the bound row and hears its artifact's destruction.
    void Enable();
    // Hides the bound row and stops hearing it.
    void Disable();
    void SetArtifactActive(bool isActive);

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetBonusesDisplay(Engine::UI::Text* label) { _bonusesDisplay = label; }
    void SetActiveSwitch(Pelm::Switches::Common::Switch* state) { _activeSwitch = state; }
    void SetDurabilityDisplay(Display::ArtifactDurabilityDisplay* display) { _durabilityDisplay = display; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }
    void SetOpenButton(Engine::UI::Button* button) { _openButton = button; }

    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::UI::Text> _bonusesDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _activeSwitch;
    Engine::Ref<Display::ArtifactDurabilityDisplay> _durabilityDisplay;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Engine::Ref<Engine::UI::Button> _openButton;
    Pelm::EventSource<ArtifactState&> selected_;
    Pelm::EventSource<ArtifactState&> opened_;
    ArtifactState* _artifactState = nullptr;
    BonusesText _bonusesText;
    Pelm::ScopedConnection selectClick_;
    Pelm::ScopedConnection openClick_;
    Pelm::ScopedConnection destroyed_;
};

}  // namespace Game::UI::Artifacts
