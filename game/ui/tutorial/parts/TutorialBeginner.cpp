/*
 * Decides at scene start whether the tutorial still has to run. Init binds the model first,
 * because the completion test reads it, then either finishes at once or waits for the
 * initializer's signal before starting. Finishing on the early path applies the final switches
 * just as a played tutorial does, without the starting ones.
 */
#include "game/ui/tutorial/parts/TutorialBeginner.h"

#include "engine/scene/GameObject.h"
#include "framework/init/Initializer.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"

namespace Game::Tutorial::Parts {

void TutorialBeginner::Init() {
    Init(GameInfo::Instance());
    if (IsCompleted()) {
        FinishTutorial();
        return;
    }
    initialized_ = Pelm::Initialization::Initializer::Initialized().Subscribe([this] {
        // Disconnecting first makes the start happen once, even if the signal is raised again.
        initialized_.Disconnect();
        StartTutorial();
    });
}

bool TutorialBeginner::IsCompleted() {
    if (!gameObject()->activeInHierarchy()) return true;
    if (_gameInfo == nullptr) return true;
    if (const Game::StateTutorial* state = _gameInfo->StateTutorial(); state && state->IsTutorialCompleted())
        return true;
    Island* island = _gameInfo->Island();
    // The limit itself does not pass: at prestige level 1 the tutorial still runs, at level 2 it
    // counts as done.
    return island && island->Prestige().CurrentPrestige().Level().Value() > PassedAbovePrestige;
}

void TutorialBeginner::StartTutorial() {
    Apply(_startingSwitches);
    RunParts();
}

void TutorialBeginner::FinishTutorial() {
    Apply(_switches);
    if (_gameInfo && _gameInfo->StateTutorial()) _gameInfo->StateTutorial()->SetComplete();
    BigDialog* dialog = _bigDialog.get();
    // With no dialog on screen the object can go at once; otherwise it has to live until the
    // dialog reports that it is hidden.
    if (dialog == nullptr || dialog->State() == BigDialog::DialogState::Hidden) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    hidden_ = dialog->Hidden().Subscribe([this] {
        hidden_.Disconnect();
        Engine::Object::Destroy(gameObject());
    });
}

void TutorialBeginner::Check(std::vector<std::string>& problems) const {
    if (!_bigDialog) problems.push_back(Name() + ": the big dialog is missing");
    CheckSwitches(_startingSwitches, Name() + " (at start)", problems);
    CheckSwitches(_switches, Name() + " (at the end)", problems);
    SequenceTutorial::Check(problems);
}

void TutorialBeginner::OnDestroy() {
    initialized_.Disconnect();
    hidden_.Disconnect();
    SequenceTutorial::OnDestroy();
}

}  // namespace Game::Tutorial::Parts
