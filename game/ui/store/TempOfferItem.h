// The time-limited offer's row on its page: icon, name, the pack's reward rows,
// a countdown to the end and the price button; a completed payment buys it.
#pragma once

#include <functional>
#include <string>

#include "config/inspirations/FlagInspirationConfig.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/time/TimerBehaviour.h"
#include "framework/ui/purchasing/PurchaseButton.h"

namespace Game::Purchasing {
class TempOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

// A reward row of the pack under the parent: a plain line, or an inspiration with its count.
struct OfferRowTemplates {
    std::function<void(Engine::GameObject* parent, const Data::SingleOfferData& reward)> reward;
    std::function<void(Engine::GameObject* parent, const Game::Core::Inspirations::Data::FlagInspirationConfig& inspiration,
                       int count)>
        inspiration;
};

class TempOfferItem : public Engine::Behaviour {
public:
    void Init(TempOffer& offer);
    void Add(const Data::SingleOfferData& reward);
    void Add(const Game::Core::Inspirations::Data::FlagInspirationConfig& inspiration, int count);

    // Scene setup.
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetRowTemplates(OfferRowTemplates rows) { rows_ = std::move(rows); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetTimer(PelmLibrary::Time::UI::TimerBehaviour* timer) { _timer = timer; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override { purchased_.Disconnect(); }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    OfferRowTemplates rows_;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<PelmLibrary::Time::UI::TimerBehaviour> _timer;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    TempOffer* _offer = nullptr;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
