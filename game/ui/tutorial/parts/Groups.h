// The tutorial's groups: sequences with a goal of their own, skipped whole once the game state meets
// it, some of which set switches or top up what the player needs as they start.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/multipliers/IMultiplier.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/tutorial/parts/PartTutorial.h"

namespace Game {
class Expedition;
class Factory;
class Product;
}  // namespace Game

namespace Game::Tutorial::Parts {

// A sequence that applies its switches as it starts.
class SwitchedSequence : public SequenceTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetSwitches(std::vector<SwitchArrayData> switches) { _switches = std::move(switches); }

protected:
    std::vector<SwitchArrayData> _switches;
};

// Opening the first product; gold is brought up to four times its price (when at or below that)
// as soon as the group is reached, unless the product is open.
class FirstProductOpening : public SwitchedSequence {
public:
    static constexpr double GoldTopUp = 4;

    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;

private:
    Product* _firstProduct = nullptr;
};

// Opening the factory window; passed while the window is opening or open.
class FirstFactoryOpening : public SequenceTutorial {
public:
    bool IsCompleted() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetWindow(Pelm::UI::Windows::Window* window) { _window = window; }

private:
    Engine::Ref<Pelm::UI::Windows::Window> _window;
};

// Upgrading the first factory; passed above level 2.
class FirstFactoryUpgrading : public SwitchedSequence {
public:
    static constexpr int PassedAboveLevel = 2;

    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;

private:
    Factory* _factory = nullptr;
};

// Sending the first expedition: the step selector is put on its fourth step first.
class ExpeditionSend : public SwitchedSequence {
public:
    static constexpr int StepIndex = 3;

    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetMultiplier(Pelm::UI::Multipliers::IMultiplier* multiplier, Engine::Object* owner) {
        _multiplier = multiplier;
        multiplierLife_ = owner;
    }

private:
    Pelm::UI::Multipliers::IMultiplier* _multiplier = nullptr;
    Engine::Ref<Engine::Object> multiplierLife_;
    Expedition* _expedition = nullptr;
};

// Filling the expedition's first requirement: its warehouse product is given what it lacks.
class SequenceExpeditionInvestment : public SequenceTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;

private:
    Expedition* _expedition = nullptr;
};

}  // namespace Game::Tutorial::Parts

namespace Game::Tutorial {

// Opening the second product in the research window, with gold for one and a half times its price.
class ResearchUpgrade : public Parts::SwitchedSequence {
public:
    static constexpr double GoldTopUp = 1.5;

    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;

private:
    Product* _product = nullptr;
};

}  // namespace Game::Tutorial
