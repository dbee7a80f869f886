// The HUD's markers that tell the player an expedition or a timed upgrade can
// be filled: on while its requirements can be filled in full from the
// warehouse now (or are full already) and its timer is idle. Each checks at
// the scene start and on the events it follows, and lets go at tear-down.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Game {
class Expedition;
class ResearchUpgrade;
class WarehouseUpgrade;
namespace Investable {
class InvestmentProductGroup;
}
namespace GameInfo_::Research {
class ProductUnlockAvailable;
}
}  // namespace Game

namespace Pelm::Time::Timer {
class TimeTimer;
}

namespace Game::UI::Hud {

namespace Detail {

// What the three share: the group, the timer, the subscriptions and the showing of a marker.
class InvestAvailableBase : public Engine::Behaviour,
                            public Pelm::Initialization::IThreadInitiation,
                            public Pelm::Initialization::IDestroyable {
public:
    void Destroy() override { connections_.clear(); }

protected:
    // Subscribes the check to the group's Fulled and InvestFullAvailabilityChanged and to the timer's
    // Started (the caller adds what else it follows), then checks.
    void Follow(Investable::InvestmentProductGroup& group, Pelm::Time::Timer::TimeTimer& timer);
    bool Ready() const;
    static void Show(const Engine::Ref<Engine::GameObject>& marker, bool shown);
    virtual void Check() = 0;

    Investable::InvestmentProductGroup* _investmentProductGroup = nullptr;
    Pelm::Time::Timer::TimeTimer* timer_ = nullptr;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Detail

// On the island's expedition marker.
class ExpeditionInvestAvailableDisplay : public Detail::InvestAvailableBase {
public:
    void Init() override;
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }

protected:
    void Check() override;

private:
    Engine::Ref<Engine::GameObject> _marker;
    Expedition* _expedition = nullptr;
};

// On the research window's open button (also while a product can be bought) and in the window.
class ResearchInvestAvailableDisplay : public Detail::InvestAvailableBase {
public:
    void Init() override;
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }
    void SetWindowMarker(Engine::GameObject* marker) { _windowMarker = marker; }

protected:
    void Check() override;

private:
    Engine::Ref<Engine::GameObject> _marker;
    Engine::Ref<Engine::GameObject> _windowMarker;
    ResearchUpgrade* _researchUpgrade = nullptr;
    GameInfo_::Research::ProductUnlockAvailable* _productUnlockAvailable = nullptr;
};

// On the warehouse window's open button and in the window.
class WarehouseInvestAvailableDisplay : public Detail::InvestAvailableBase {
public:
    void Init() override;
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }
    void SetWindowMarker(Engine::GameObject* marker) { _windowMarker = marker; }

protected:
    void Check() override;

private:
    Engine::Ref<Engine::GameObject> _marker;
    Engine::Ref<Engine::GameObject> _windowMarker;
    WarehouseUpgrade* _warehouseUpgrade = nullptr;
};

}  // namespace Game::UI::Hud
