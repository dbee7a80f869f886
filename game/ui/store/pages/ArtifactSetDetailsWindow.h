// The details of an artifact set: its six artifacts, each with its rarity-
// coloured name, its bonuses at the set's rarity and its durability, and the
// set's price button. Buying closes the window; the page's row then leaves.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/store/pages/ArtifactSlotIcons.h"

namespace Game::Core::World::Artifacts {
class ArtifactRarities;
class ArtifactSetState;
}  // namespace Game::Core::World::Artifacts

namespace Game::Purchasing::UI::Windows::ArtifactSetDetails {

namespace ArtifactsData = Game::Core::World::Artifacts::Data;

// One row of the window, made once and refilled for each set. It keeps its formatters between
// artifacts but no reference to the artifact it shows.
class ArtifactPreviewItem : public Engine::Behaviour {
public:
    // Has to come before Set, which does nothing on an unbound row. Both arguments are kept by
    // pointer and must outlive the row.
    void Init(const ArtifactsData::ArtifactBonusesConfig& bonusesConfig,
              const Game::Core::World::Artifacts::ArtifactRarities& artifactRarities);
    // Replaces the row's whole content. A widget that was not set is skipped, and the artifact is
    // needed only during the call.
    void Set(const ArtifactsData::ExtendedArtifactConfig& artifact);

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetBonusesDisplay(Engine::UI::Text* text) { _bonusesDisplay = text; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    // Holds the bonuses and the durability together, as a single text of several lines.
    Engine::Ref<Engine::UI::Text> _bonusesDisplay;
    // This pointer and the next are null until Init; Set tests both before using anything else.
    const ArtifactsData::ArtifactBonusesConfig* _bonusesConfig = nullptr;
    const Game::Core::World::Artifacts::ArtifactRarities* _artifactRarities = nullptr;
    // Both formatters are made in the same Init that sets the pointers above, which is why Set
    // uses them without a check of their own.
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _bonusTextLocalizedValue;
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _durabilityLocalizedValueValue;
};

// Serves one set at a time: Open replaces the bound set, while the rows stay and are filled again.
// Buying goes through the bound state, so that state must live as long as the window can sell it.
class ArtifactSetDetailsWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Makes a preview row, inactive, under the container it is given.
    using ItemTemplate = std::function<ArtifactPreviewItem*(Engine::GameObject* parent)>;

    // Looks up the shared artifact data; does nothing if the game or its island does not exist.
    void Init() override;
    using Window::Open;
    // This overload would hide the base class's Open without the using declaration above. It binds
    // and fills first and then calls the base one.
    void Open(Game::Core::World::Artifacts::ArtifactSetState& state);

    // The set opened last, or null before the first one. Closing the window does not clear it.
    Game::Core::World::Artifacts::ArtifactSetState* State() const { return _artifactSetState; }
    // Every preview row made so far, shown or not.
    std::vector<ArtifactPreviewItem*> Items() const;

    // Scene setup.
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetSlotIcons(InGameStore::ArtifactSlotIcons icons) { _icons = std::move(icons); }
    void SetItemTemplate(ItemTemplate make) { _itemTemplate = std::move(make); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    // Listens to the price button; the set is read when the payment arrives, so opening another
    // set needs no new subscription.
    void OnEnable() override;
    // Stops listening and hides the rows, ready for a set with fewer artifacts.
    void OnDisable() override;

private:
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    InGameStore::ArtifactSlotIcons _icons;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Game::Core::World::Artifacts::ArtifactSetState* _artifactSetState = nullptr;
    // Null until Init finds the island; rows made before that stay unbound.
    const ArtifactsData::ArtifactBonusesConfig* _bonusesConfig = nullptr;
    const Game::Core::World::Artifacts::ArtifactRarities* _artifactRarities = nullptr;
    // Index i shows artifact i of the set. The list grows when a larger set is opened and never
    // shrinks.
    std::vector<Engine::Ref<ArtifactPreviewItem>> _items;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Game::Purchasing::UI::Windows::ArtifactSetDetails
