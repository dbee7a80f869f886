/*
 * Gives steps their default behaviour and drives a sequence through its parts. RunParts enters at
 * index 0, StartPart initializes a part and then skips or starts it, and OnPartCompleted moves to
 * the next index or finishes the sequence. Skipped and finished parts both pass through
 * OnPartCompleted, and current_ holds the one subscription, to the part being run.
 */
#include "game/ui/tutorial/parts/PartTutorial.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace Game::Tutorial::Parts {

std::string PartTutorial::Name() const { return gameObject() ? gameObject()->name() : std::string("step"); }

void PartTutorial::Check(std::vector<std::string>&) const {}

void Apply(const std::vector<SwitchArrayData>& switches) {
    for (const SwitchArrayData& entry : switches)
        if (auto* item = entry.Switch.get()) item->SetState(entry.IsOn);
}

void CheckSwitches(const std::vector<SwitchArrayData>& switches, const std::string& owner,
                   std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (!switches[i].Switch) problems.push_back(owner + ": switch " + std::to_string(i) + " is missing");
}

void SequenceTutorial::SetParts(std::vector<PartTutorial*> parts) {
    _parts.clear();
    // A null entry keeps its slot, so Check can report it by index and StartPart can pass it.
    for (PartTutorial* part : parts) _parts.emplace_back(part);
}

void SequenceTutorial::Check(std::vector<std::string>& problems) const {
    if (_parts.empty()) problems.push_back(Name() + ": the sequence has no part");
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (const PartTutorial* part = _parts[i].get())
            part->Check(problems);
        else
            problems.push_back(Name() + ": part " + std::to_string(i) + " is missing");
    }
}

void SequenceTutorial::StartTutorial() { RunParts(); }

void SequenceTutorial::RunParts() {
    // An empty sequence still finishes, so that an outer sequence is not left waiting for it.
    if (_parts.empty()) {
        Engine::Debug::LogError("Tutorial: the sequence \"" + Name() + "\" has no part");
        FinishTutorial();
        return;
    }
    StartPart(0);
}

void SequenceTutorial::StartPart(std::size_t index) {
    PartTutorial* part = _parts[index].get();
    if (part == nullptr) {
        Engine::Debug::LogWarning("Tutorial: part " + std::to_string(index) + " of \"" + Name() +
                                  "\" is gone; it is passed");
        if (index + 1 < _parts.size())
            StartPart(index + 1);
        else
            FinishTutorial();
        return;
    }
    part->Init(_gameInfo);
    // Subscribed before the start, because a part may finish inside StartTutorial and would
    // otherwise go unheard.
    current_ = part->Completed().Subscribe([this](PartTutorial& done) { OnPartCompleted(done); });
    if (part->IsCompleted())
        OnPartCompleted(*part);
    else
        part->StartTutorial();
}

void SequenceTutorial::OnPartCompleted(PartTutorial& part) {
    current_.Disconnect();
    // The index is recovered from the part's address, so a part should stand in the list once; one
    // that is not found ends the sequence.
    std::size_t index = 0;
    while (index < _parts.size() && _parts[index].get() != &part) ++index;
    if (index + 1 < _parts.size())
        StartPart(index + 1);
    else
        FinishTutorial();
}

}  // namespace Game::Tutorial::Parts
