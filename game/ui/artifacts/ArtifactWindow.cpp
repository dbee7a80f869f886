/*
 * Shows one artifact in detail and lets the player restore its durability or destroy it.
 * ArtifactWindow::Open passes the artifact to the card and the restoration panel before it opens
 * the window. In the panel, the selector's step goes to the restoration model, whose cycle count
 * comes back through OnCyclesChanged, sets the ore costs and so decides the button's state. Init
 * has to run for the panel to work, since it creates that model. Both windows follow the
 * artifact's Destroyed event and close on it.
 */
#include "game/ui/artifacts/ArtifactWindow.h"

#include <string>

#include "game/model/economy/island/Island.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/DurabilityRestoration.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Artifacts {

using Core::World::Artifacts::DurabilityRestoration;

namespace {

// The window closes once the artifact it shows is destroyed, forgetting the artifact first, so that
// nothing reaches it after it is freed.
void CloseWhenDestroyed(Pelm::UI::Windows::Window& window, ArtifactState*& shown,
                        Pelm::ScopedConnection& connection) {
    // Dropped first, so a window rebound to another artifact no longer hears the previous one.
    connection.Disconnect();
    if (shown == nullptr) return;
    connection = shown->Destroyed().Subscribe([&window, &shown, &connection](ArtifactState&) {
        shown = nullptr;
        connection.Disconnect();
        window.Close();
    });
}

}  // namespace

// ---- the card ----

void ArtifactDisplay::Set(ArtifactState& artifact) {
    _artifactState = &artifact;
    if (auto* image = _icon.get()) image->SetSprite(artifact.Config().Icon);
    if (auto* label = _nameDisplay.get()) {
        label->SetValue(artifact.Config().Name);
        label->SetColor(ArtifactItem::RareColor(artifact.RareType()));
    }
    if (auto* label = _bonusesDisplay.get()) label->SetText(_bonusesText.Compose(artifact));
    if (auto* display = _durabilityDisplay.get()) display->Set(&artifact);
}

// ---- one ore's cost ----

RareOreDurabilityItem* RareOreDurabilityItem::Init(RareOreState& ore, int perCycle) {
    _rareOreState = &ore;
    _targetPerOne = perCycle;
    if (auto* image = _icon.get()) image->SetSprite(ore.Config().Icon);
    // An item enabled before it had an ore returned early from OnEnable; running the pair again
    // subscribes it to this ore's stock.
    if (isActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
    return this;
}

void RareOreDurabilityItem::SetMultiplier(int cycles) {
    // At 5 ore per cycle, 3 cycles cost 15; at 0 cycles the cost is 0.
    _targetValue = cycles * _targetPerOne;
    Refresh();
}

void RareOreDurabilityItem::OnEnable() {
    if (_rareOreState == nullptr) return;  // not bound yet
    Refresh();
    stockChanged_ = _rareOreState->Storage().ValueChanged().Subscribe([this](int) { Refresh(); });
}

void RareOreDurabilityItem::Refresh() {
    if (_rareOreState == nullptr) return;
    const bool enough = _rareOreState->Storage().Value() >= _targetValue;
    if (auto* state = _availableCountSwitch.get()) state->SetState(enough);
    if (auto* label = _countDisplay.get()) label->SetText(std::to_string(_targetValue));
    SetIsEnough(enough);
}

void RareOreDurabilityItem::SetIsEnough(bool isEnough) {
    if (_isEnough == isEnough) return;
    // Stored before the event, because UpdateRestoreButton reads IsEnough from inside its handler.
    _isEnough = isEnough;
    enoughChanged_.Raise(isEnough);
}

// ---- the restoration ----

DurabilityRestorationDisplay::DurabilityRestorationDisplay() = default;
// Defined here, where DurabilityRestoration is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
DurabilityRestorationDisplay::~DurabilityRestorationDisplay() = default;

void DurabilityRestorationDisplay::Init(RareOreStateCollection& rareOres) {
    _restoration = std::make_unique<DurabilityRestoration>(rareOres);
    cyclesChanged_ = _restoration->CyclesChanged().Subscribe([this](int cycles) { OnCyclesChanged(cycles); });
    // An item whose ore id the collection does not know stays unbound here: it keeps its initial
    // IsEnough of true and so does not hold the button back.
    for (const auto& ref : _durabilityItems)
        if (auto* item = ref.get())
            if (RareOreState* ore = rareOres.GetItem(item->RareOreId())) {
                item->Init(*ore, DurabilityRestoration::OrePerCycle);
                item->SetMultiplier(_restoration->Cycles());
            }
    if (auto* button = _restoreButton.get(); button && button->Button())
        restoreClick_ = button->Button()->onClick().Subscribe([this] { Restore(); });
    // If the panel was enabled before this call, OnEnable returned without a model, so it is run
    // again now.
    if (isActiveAndEnabled()) OnEnable();
}

int DurabilityRestorationDisplay::CurrentCycles() const { return _restoration ? _restoration->Cycles() : 0; }

void DurabilityRestorationDisplay::SetArtifact(ArtifactState& artifact) {
    _artifactState = &artifact;
    // While hidden, the artifact is just remembered, and OnEnable hands it to the model.
    if (_restoration && isActiveAndEnabled()) _restoration->SetArtifact(_artifactState);
}

void DurabilityRestorationDisplay::OnEnable() {
    if (!_restoration) return;  // not started yet
    if (auto* multiplier = _multiplier.get()) {
        _restoration->SetStep(multiplier->Value());
        stepChanged_ = multiplier->ValueChanged().Subscribe([this](int step) { _restoration->SetStep(step); });
    }
    _restoration->SetArtifact(_artifactState);
    // Init can call OnEnable directly, without an OnDisable before it; clearing keeps one
    // subscription per item.
    enoughChanged_.clear();
    for (const auto& ref : _durabilityItems)
        if (auto* item = ref.get())
            enoughChanged_.push_back(item->EnoughChanged().Subscribe([this](bool) { UpdateRestoreButton(); }));
    UpdateRestoreButton();
}

void DurabilityRestorationDisplay::OnDisable() {
    stepChanged_.Disconnect();
    enoughChanged_.clear();
    // The window is closed: the artifact may go; the next opening binds one again.
    if (_restoration) _restoration->SetArtifact(nullptr);
}

void DurabilityRestorationDisplay::OnDestroy() {
    // These two last from Init to destruction, while the step and enough subscriptions end at each
    // OnDisable.
    cyclesChanged_.Disconnect();
    restoreClick_.Disconnect();
}

void DurabilityRestorationDisplay::OnCyclesChanged(int cycles) {
    if (auto* label = _restoreCountDisplay.get()) label->SetValue(cycles * DurabilityRestoration::DurabilityPerCycle);
    if (auto* state = _availableRestoreSwitch.get()) state->SetState(cycles != 0);
    for (const auto& ref : _durabilityItems)
        if (auto* item = ref.get()) item->SetMultiplier(cycles);
    // The items report just changes, and only to a shown panel, so the button is also settled here
    // once all costs are set.
    UpdateRestoreButton();
}

void DurabilityRestorationDisplay::UpdateRestoreButton() {
    bool enough = true;
    // One short ore turns the button off. Zero cycles do not, as the costs are then 0; the
    // availability switch shows that case.
    for (const auto& ref : _durabilityItems)
        if (auto* item = ref.get()) enough = enough && item->IsEnough();
    if (auto* button = _restoreButton.get()) button->SetState(enough);
}

void DurabilityRestorationDisplay::Restore() {
    if (_restoration) (void)_restoration->Restore();
}

// ---- the destroy confirmation ----

void ArtifactDestroyWindow::Awake() {
    Window::Awake();
    if (auto* button = _destroyButton.get()) click_ = button->onClick().Subscribe([this] { Destroy(); });
}

void ArtifactDestroyWindow::Open(ArtifactState& artifact) {
    _artifactState = &artifact;
    // A window that is already active gets no new OnEnable from opening, so its subscription is
    // moved to the new artifact by hand.
    if (isActiveAndEnabled()) OnEnable();
    Window::Open();
}

void ArtifactDestroyWindow::OnEnable() { CloseWhenDestroyed(*this, _artifactState, destroyed_); }

// No Close call is needed: once the model destroys the artifact, its Destroyed event closes the
// windows that follow it.
void ArtifactDestroyWindow::Destroy() {
    // The model refuses an artifact that cannot be destroyed.
    if (_artifactState != nullptr) _artifactState->Destroy();
}

// ---- the window ----

void ArtifactWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    if (auto* display = _restorationDisplay.get()) display->Init(gameInfo->Island()->RareOreMining().RareOres());
    if (auto* button = _destroyButton.get())
        click_ = button->onClick().Subscribe([this] {
            if (auto* window = _destroyWindow.get(); window && _artifactState) window->Open(*_artifactState);
        });
}

void ArtifactWindow::Open(ArtifactState& artifact) {
    _artifactState = &artifact;
    if (auto* display = _restorationDisplay.get()) display->SetArtifact(artifact);
    if (auto* label = _headDisplay.get()) label->SetValue(artifact.Config().Name);
    if (auto* card = _artifactDisplay.get()) card->Set(artifact);
    if (auto* state = _canBeRepairabilitySwitch.get()) state->SetState(artifact.IsRepairability());
    if (auto* button = _destroyButton.get()) button->gameObject()->SetActive(artifact.CanBeDestroyed());
    if (isActiveAndEnabled()) Follow();
    Window::Open();
}

void ArtifactWindow::OnEnable() { Follow(); }

void ArtifactWindow::Follow() { CloseWhenDestroyed(*this, _artifactState, destroyed_); }

}  // namespace Game::UI::Artifacts
