// The talents window: the grid of talents with the total of talent levels
// bought, the panel of the selected talent with its upgrade for influence, and
// what the selected talent still needs to open.
#pragma once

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
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/IValue.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/ui/widgets/UpgradeButton.h"

namespace Game::UI::Windows::Talents {

using Game::Core::World::Talents::RelatedTalentState;
using Game::Core::World::Talents::RelatedTalentStateCollection;

// One talent of the grid: its icon, its level, whether it is open and whether it is the selected one.
class TalentItem : public Engine::Behaviour {
public:
    // Binds the talent; follows its opening once while it is closed.
    void Init(RelatedTalentState& talent);
    void Destroy();
    // What a press does: the selected mark on, then Selected.
    void Select();
    void Deselect();

    Pelm::Event<TalentItem&>& Selected() { return selected_; }
    RelatedTalentState* TalentState() const { return _talentState; }
    int Id() const { return _id; }

    // Scene setup.
    void SetId(int id) { _id = id; }
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _levelDisplay = label; }
    void SetSelectedSwitch(Pelm::Switches::Common::Switch* s) { _selectedSwitch = s; }
    void SetOpenSwitch(Pelm::Switches::Common::Switch* s) { _openSwitch = s; }
    void SetSelectButton(Engine::UI::Button* button) { _selectButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderLevel();

    int _id = 0;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _levelDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _selectedSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _openSwitch;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Pelm::EventSource<TalentItem&> selected_;
    RelatedTalentState* _talentState = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection opened_;
    Pelm::ScopedConnection levelChanged_;
};

// The grid and the total of talent levels bought; one item selected at a time.
class TalentsDisplay : public Engine::Behaviour {
public:
    // Each item takes the talent of its id; an item whose id names no talent stays hidden.
    void Init(RelatedTalentStateCollection& talents);
    void Destroy();
    void SelectFirst();

    Pelm::Event<RelatedTalentState&>& Selected() { return selected_; }
    TalentItem* CurrentItem() const { return _currentItem.get(); }
    std::vector<TalentItem*> Items() const;

    // Scene setup.
    void SetImprovedTalentsCounterDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _improvedTalentsCounterDisplay = label;
    }
    void SetTalentItems(const std::vector<TalentItem*>& items);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemSelected(TalentItem& item);
    void RenderCounter();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _improvedTalentsCounterDisplay;
    std::vector<Engine::Ref<TalentItem>> _talentItems;
    Pelm::EventSource<RelatedTalentState&> selected_;
    Engine::Ref<TalentItem> _currentItem;
    Pelm::Common::Values::IValue<int>* _improvedTalantsCounter = nullptr;
    std::vector<Pelm::ScopedConnection> itemSelections_;
    Pelm::ScopedConnection counterChanged_;
};

// The selected talent: icon, name, what it gives, level and the upgrade for influence.
class SelectedTalentDisplay : public Engine::Behaviour {
public:
    void Init(Game::ICurrency<double>& influence);
    void Destroy() { click_.Disconnect(); }
    void Set(RelatedTalentState& talent);
    // One level for the button's price; refused, spending nothing, while the talent is closed or
    // at its maximum.
    void Upgrade();

    RelatedTalentState* TalentState() const { return _talentState; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetDescriptionDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _descriptionDisplay = label; }
    void SetLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _levelDisplay = label; }
    void SetMaximumSwitch(Pelm::Switches::Common::Switch* s) { _maximumSwitch = s; }
    void SetUpgradeButton(Game::UI::UpgradeButton* button) { _upgradeButton = button; }
    void SetOpenSwitch(Pelm::Switches::Common::Switch* s) { _openSwitch = s; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderBonus();
    void RenderLevel();
    void RenderOpen();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _descriptionDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _levelDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _maximumSwitch;
    Engine::Ref<Game::UI::UpgradeButton> _upgradeButton;
    Engine::Ref<Pelm::Switches::Common::Switch> _openSwitch;
    Game::ICurrency<double>* _influence = nullptr;
    RelatedTalentState* _talentState = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection bonusChanged_;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection openChanged_;
};

// The total of talent levels against the talent's threshold; hides once the total reaches it.
class ImprovedTalantsCounterItem : public Engine::Behaviour {
public:
    void Set(RelatedTalentState& talent);

    // Scene setup.
    void SetCounterValueDisplay(Engine::UI::Text* text) { _counterValueDisplay = text; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    Engine::Ref<Engine::UI::Text> _counterValueDisplay;
    RelatedTalentState* _talentState = nullptr;
    Pelm::ScopedConnection counterChanged_;
};

// A talent the selected one depends on; hides once that talent is open.
class RelatedTalentItem : public Engine::Behaviour {
public:
    void Set(RelatedTalentState& talent, RelatedTalentState& relatedTalent);

    RelatedTalentState* RelatedTalent() const { return _relatedTalentState; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetLevelRequirementDisplay(Engine::UI::Text* text) { _levelRequirementDisplay = text; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::UI::Text> _levelRequirementDisplay;
    RelatedTalentState* _talentState = nullptr;
    RelatedTalentState* _relatedTalentState = nullptr;
    Pelm::ScopedConnection opened_;
};

// What the selected talent still needs to open: the total of levels and the closed talents it depends on.
class RequirementsTalentDisplay : public Engine::Behaviour {
public:
    void Set(RelatedTalentState& talent);

    // Scene setup.
    void SetTalantsCounterItem(ImprovedTalantsCounterItem* item) { _talantsCounterItem = item; }
    void SetRelatedTalentItems(const std::vector<RelatedTalentItem*>& items);
    void SetOpenSwitch(Pelm::Switches::Common::Switch* s) { _openSwitch = s; }

private:
    Engine::Ref<ImprovedTalantsCounterItem> _talantsCounterItem;
    std::vector<Engine::Ref<RelatedTalentItem>> _relatedTalentItems;
    Engine::Ref<Pelm::Switches::Common::Switch> _openSwitch;
};

class TalentsWindow : public Pelm::UI::Windows::Window,
                      public Pelm::Initialization::IThreadInitiation,
                      public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override;
    // Selects the first talent of the grid, then opens.
    void Open() override;

    // Scene setup.
    void SetSelectedTalentDisplay(SelectedTalentDisplay* display) { _selectedTalentDisplay = display; }
    void SetRequirementsTalentDisplay(RequirementsTalentDisplay* display) { _requirementsTalentDisplay = display; }
    void SetTalentsDisplay(TalentsDisplay* display) { _talentsDisplay = display; }

private:
    void OnSelected(RelatedTalentState& talent);

    Engine::Ref<SelectedTalentDisplay> _selectedTalentDisplay;
    Engine::Ref<RequirementsTalentDisplay> _requirementsTalentDisplay;
    Engine::Ref<TalentsDisplay> _talentsDisplay;
    Pelm::ScopedConnection selected_;
};

}  // namespace Game::UI::Windows::Talents
