// The artifact window: the artifact's card, whether it can be repaired, the
// restoration of its durability with rare ores (600 durability per cycle for
// 5 units of each ore), and its destruction behind a confirmation. The card
// also shows a freshly crafted artifact.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/artifacts/ArtifactItem.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game::Core::World::Artifacts {
class DurabilityRestoration;
}
namespace Game::Core::World::RareOres {
class RareOreState;
class RareOreStateCollection;
}  // namespace Game::Core::World::RareOres

namespace Game::UI::Artifacts {

using Core::World::RareOres::RareOreState;
using Core::World::RareOres::RareOreStateCollection;

// The artifact card: icon, rarity-coloured name, bonuses and durability.
class ArtifactDisplay : public Engine::Behaviour {
public:
    void Set(ArtifactState& artifact);
    ArtifactState* Artifact() const { return _artifactState; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetBonusesDisplay(Engine::UI::Text* label) { _bonusesDisplay = label; }
    void SetDurabilityDisplay(Display::ArtifactDurabilityDisplay* display) { _durabilityDisplay = display; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::UI::Text> _bonusesDisplay;
    Engine::Ref<Display::ArtifactDurabilityDisplay> _durabilityDisplay;
    ArtifactState* _artifactState = nullptr;
    BonusesText _bonusesText;
};

// What one restoration costs of one ore: its icon, the cost, and whether the stock covers it.
class RareOreDurabilityItem : public Engine::Behaviour {
public:
    Pelm::Event<bool>& EnoughChanged() { return enoughChanged_; }
    bool IsEnough() const { return _isEnough; }
    int RareOreId() const { return _rareOreId; }
    int Cost() const { return _targetValue; }

    RareOreDurabilityItem* Init(RareOreState& ore, int perCycle);
    void SetMultiplier(int cycles);

    // Scene setup.
    void SetRareOreId(int id) { _rareOreId = id; }
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetCountDisplay(Engine::UI::Text* label) { _countDisplay = label; }
    void SetAvailableCountSwitch(Pelm::Switches::Common::Switch* state) { _availableCountSwitch = state; }

    void OnEnable() override;
    void OnDisable() override { stockChanged_.Disconnect(); }

private:
    void Refresh();
    void SetIsEnough(bool isEnough);

    int _rareOreId = 0;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Text> _countDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableCountSwitch;
    Pelm::EventSource<bool> enoughChanged_;
    bool _isEnough = true;
    RareOreState* _rareOreState = nullptr;
    int _targetPerOne = 0;
    int _targetValue = 0;
    Pelm::ScopedConnection stockChanged_;
};

// The restoration: the step selector, the durability the cycles restore, the ore costs and the
// restore button. The cycles are the model's: recomputed at every restore and durability change.
class DurabilityRestorationDisplay : public Engine::Behaviour {
public:
    DurabilityRestorationDisplay();
    ~DurabilityRestorationDisplay() override;

    void Init(RareOreStateCollection& rareOres);
    void SetArtifact(ArtifactState& artifact);
    // Spends the ores and restores; nothing when no cycle fits or an ore is short.
    void Restore();
    int CurrentCycles() const;

    // Scene setup.
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetRestoreCountDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _restoreCountDisplay = label; }
    void SetAvailableRestoreSwitch(Pelm::Switches::Common::Switch* state) { _availableRestoreSwitch = state; }
    void SetRestoreButton(Pelm::Switches::ButtonSwitch* button) { _restoreButton = button; }
    void SetDurabilityItems(std::vector<Engine::Ref<RareOreDurabilityItem>> items) { _durabilityItems = std::move(items); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCyclesChanged(int cycles);
    void UpdateRestoreButton();

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _restoreCountDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableRestoreSwitch;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _restoreButton;
    std::vector<Engine::Ref<RareOreDurabilityItem>> _durabilityItems;
    ArtifactState* _artifactState = nullptr;
    std::unique_ptr<Core::World::Artifacts::DurabilityRestoration> _restoration;
    Pelm::ScopedConnection cyclesChanged_;
    Pelm::ScopedConnection stepChanged_;
    Pelm::ScopedConnection restoreClick_;
    std::vector<Pelm::ScopedConnection> enoughChanged_;
};

// The confirmation before an artifact is destroyed.
class ArtifactDestroyWindow : public Pelm::UI::Windows::Window {
public:
    void Open(ArtifactState& artifact);
    void Destroy();

    // Scene setup.
    void SetDestroyButton(Engine::UI::Button* button) { _destroyButton = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { destroyed_.Disconnect(); }

private:
    Engine::Ref<Engine::UI::Button> _destroyButton;
    ArtifactState* _artifactState = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection destroyed_;
};

class ArtifactWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Frame-spread scene start: the restoration's ores and the destroy button.
    void Init() override;
    void Open(ArtifactState& artifact);
    ArtifactState* Artifact() const { return _artifactState; }

    ArtifactDisplay* Card() const { return _artifactDisplay.get(); }
    DurabilityRestorationDisplay* Restoration() const { return _restorationDisplay.get(); }

    // Scene setup.
    void SetDestroyWindow(ArtifactDestroyWindow* window) { _destroyWindow = window; }
    void SetRestorationDisplay(DurabilityRestorationDisplay* display) { _restorationDisplay = display; }
    void SetHeadDisplay(Pelm::Localizations::LocalizedTmp* label) { _headDisplay = label; }
    void SetArtifactDisplay(ArtifactDisplay* display) { _artifactDisplay = display; }
    void SetCanBeRepairabilitySwitch(Pelm::Switches::Common::Switch* state) { _canBeRepairabilitySwitch = state; }
    void SetDestroyButton(Engine::UI::Button* button) { _destroyButton = button; }

    void OnEnable() override;
    void OnDisable() override { destroyed_.Disconnect(); }
    void OnDestroy() override { click_.Disconnect(); }

private:
    void Follow();

    Engine::Ref<ArtifactDestroyWindow> _destroyWindow;
    Engine::Ref<DurabilityRestorationDisplay> _restorationDisplay;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _headDisplay;
    Engine::Ref<ArtifactDisplay> _artifactDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _canBeRepairabilitySwitch;
    Engine::Ref<Engine::UI::Button> _destroyButton;
    ArtifactState* _artifactState = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection destroyed_;
};

}  // namespace Game::UI::Artifacts
