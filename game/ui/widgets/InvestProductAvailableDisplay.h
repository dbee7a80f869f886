// The marker of a goods row that lights while the stock covers everything
// still missing.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "game/model/economy/investments/InvestmentProduct.h"

namespace Game::UI::Display {

class InvestProductAvailableDisplay : public Engine::Behaviour {
public:
    // On a hidden marker only stores; a shown one moves its subscription to
    // the new requirement at once.
    void Build(Game::Investable::InvestmentProduct& investmentProduct);

    // Scene setup.
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }

    void OnEnable() override;
    void OnDisable() override { availabilityChanged_.Disconnect(); }

private:
    void Follow();
    void Show(bool shown);

    Engine::Ref<Engine::GameObject> _marker;
    Game::Investable::InvestmentProduct* _investmentProduct = nullptr;
    Pelm::ScopedConnection availabilityChanged_;
};

}  // namespace Game::UI::Display
