/*
 * Shows the artifacts of one set in reusable rows and sells the set. The window's Init fetches the
 * bonus and rarity data, Open binds a set and fills a row per artifact, and a payment buys the
 * bound set and closes the window. Each row turns an artifact into a coloured name and one block
 * of text. Init has to run before the first Open, because a row receives the shared data only when
 * it is made.
 */
#include "game/ui/store/pages/ArtifactSetDetailsWindow.h"

#include "framework/common/ConversionExtension.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactCrafting.h"
#include "game/model/progression/artifacts/ArtifactSetState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/artifacts/ArtifactItem.h"

namespace Game::Purchasing::UI::Windows::ArtifactSetDetails {

using Game::Core::World::Artifacts::ArtifactRarities;
using Game::Core::World::Artifacts::ArtifactSetState;

// --- ArtifactPreviewItem ---

void ArtifactPreviewItem::Init(const ArtifactsData::ArtifactBonusesConfig& bonusesConfig,
                               const ArtifactRarities& artifactRarities) {
    _bonusesConfig = &bonusesConfig;
    _artifactRarities = &artifactRarities;
    _bonusTextLocalizedValue = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    _durabilityLocalizedValueValue = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    // This key is the same for each artifact, so it is set once and Set changes only the value.
    _durabilityLocalizedValueValue->SetKey("durability.x");
}

void ArtifactPreviewItem::Set(const ArtifactsData::ExtendedArtifactConfig& artifact) {
    if (!_bonusesConfig || !_artifactRarities) return;  // not bound yet
    const ArtifactsData::ArtifactConfig& base = artifact.BaseArtifactConfig;
    // The artifact's starting rarity drives the name colour, the bonus sizes and the durability
    // below.
    const auto rarity = base.RareStart;
    if (auto* icon = _icon.get()) icon->SetSprite(base.Icon);
    if (auto* label = _nameDisplay.get()) {
        label->SetValue(base.Name);
        label->SetColor(Game::UI::Artifacts::ArtifactItem::RareColor(rarity));
    }
    std::string text;
    // One formatter serves all bonuses, so its text is read before the next bonus overwrites it.
    for (const int id : artifact.BaseBonusIds) {
        const ArtifactsData::ArtifactBonusData& bonus = _bonusesConfig->GetBonus(id);
        _bonusTextLocalizedValue->SetKey(bonus.Description);
        // The bonus grows with the rarity's number: 0.05 per rarity step at number 3 gives 0.15,
        // which is then converted to a percentage and formatted.
        _bonusTextLocalizedValue->SetValue(Game::ScientificNotationExtension::ToScnString(
            Pelm::ConversionExtension::ToPercent(bonus.BonusPerRare * static_cast<int>(rarity)), 2));
        // The line break after each bonus puts the durability on a line of its own; with no
        // bonuses it is the only line.
        text += _bonusTextLocalizedValue->Value() + "\n";
    }
    _durabilityLocalizedValueValue->SetValue(_artifactRarities->Config().Get(rarity).Durability);
    text += _durabilityLocalizedValueValue->Value();
    if (auto* display = _bonusesDisplay.get()) display->SetText(text);
}

// --- ArtifactSetDetailsWindow ---

void ArtifactSetDetailsWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Leaves both data pointers null when there is no game or island yet.
    if (!gameInfo || !gameInfo->Island()) return;
    auto& artifacts = gameInfo->Island()->Artifacts();
    _bonusesConfig = &artifacts.BonusesConfig();
    _artifactRarities = &artifacts.ArtifactRarities();
}

void ArtifactSetDetailsWindow::Open(ArtifactSetState& state) {
    _artifactSetState = &state;
    const ArtifactsData::ArtifactSetConfig& config = state.Config();
    if (auto* label = _nameDisplay.get()) label->SetValue(config.Name);
    _icons.Show(config);
    for (std::size_t i = 0; i < config.Artifacts.size(); ++i) {
        // Rows from earlier sets are reused and new ones are made only when they run out: with
        // four rows, a set of six makes two more, at indexes 4 and 5.
        if (_items.size() < i + 1) {
            ArtifactPreviewItem* row = _itemTemplate ? _itemTemplate(_parentItems.get()) : nullptr;
            // Without a row for this index the later ones cannot be placed either, as row i
            // belongs to artifact i.
            if (!row) break;
            if (_bonusesConfig && _artifactRarities) row->Init(*_bonusesConfig, *_artifactRarities);
            // Kept hidden until Set has filled it.
            row->gameObject()->SetActive(false);
            _items.emplace_back(row);
        }
        ArtifactPreviewItem* row = _items[i].get();
        // A row whose object is gone keeps its place in the list, so the indexes of the others
        // still match.
        if (!row) continue;
        row->Set(config.Artifacts[i]);
        row->gameObject()->SetActive(true);
    }
    if (auto* button = _purchaseButton.get()) button->SetProductId(config.ProductId);
    // Comes last, so the window opens with its content and product already in place.
    Window::Open();
}

void ArtifactSetDetailsWindow::OnEnable() {
    if (auto* button = _purchaseButton.get())
        purchased_ = button->Purchased().Subscribe([this] {
            ArtifactSetState* state = _artifactSetState;
            // A set is bought once: a late report for a bought set creates no second set of artifacts.
            if (state && !state->IsPurchased()) state->Purchase();
            // Closes for a late report too, even though nothing is bought then.
            Close();
        });
}

void ArtifactSetDetailsWindow::OnDisable() {
    purchased_.Disconnect();
    // Open only ever shows rows, so they are hidden here; otherwise a set of four opened after a
    // set of six would still show rows five and six.
    for (const auto& ref : _items)
        if (ArtifactPreviewItem* row = ref.get()) row->gameObject()->SetActive(false);
}

// Leaves out rows whose object is gone, so a position here may differ from the artifact's index.
std::vector<ArtifactPreviewItem*> ArtifactSetDetailsWindow::Items() const {
    std::vector<ArtifactPreviewItem*> items;
    for (const auto& ref : _items)
        if (ArtifactPreviewItem* item = ref.get()) items.push_back(item);
    return items;
}

}  // namespace Game::Purchasing::UI::Windows::ArtifactSetDetails
