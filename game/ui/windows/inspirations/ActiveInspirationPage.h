// The five slots of the running inspirations, filled in the order they became
// active; when one ends the ones after it move up, so no gap stays open.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "game/model/economy/inspirations/ActiveInspiration.h"
#include "game/model/economy/inspirations/FlagInspiration.h"

namespace Game {
class Inspiration;
}

namespace Game::UI::Windows::Inspirations {

// One slot: the running inspiration's icon and time left, or the free look.
class ActiveInspirationItem : public Engine::Behaviour {
public:
    Pelm::Event<>& Freed() { return freed_; }
    bool IsEmpty() const { return _flagInspiration == nullptr; }
    FlagInspiration* Inspiration() const { return _flagInspiration; }

    // Shows the inspiration and follows it until it ends.
    void SetInspiration(FlagInspiration& flag);
    // Forgets the inspiration shown, if any, without raising Freed.
    void Clear();
    void Destroy();

    // Scene setup.
    void SetFreeFlag(std::string sprite) { _freeFlag = std::move(sprite); }
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetFreeSwitch(Pelm::Switches::Common::Switch* s) { _freeSwitch = s; }
    void SetTimer(Pelm::Timer::Display::TimerDisplay* timer) { _timer = timer; }

    void Awake() override { ApplyFree(); }

private:
    void ApplyFree();
    void OnDeactivated();

    std::string _freeFlag;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Switches::Common::Switch> _freeSwitch;
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timer;
    Pelm::EventSource<> freed_;
    FlagInspiration* _flagInspiration = nullptr;
    Pelm::ScopedConnection deactivated_;
};

class ActiveInspirationPage : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    using SlotTemplate = std::function<ActiveInspirationItem*(Engine::GameObject* parent)>;

    // Builds the slots (as many as may run at once) and binds the running set.
    void Init(Game::Inspiration& inspiration);
    void Destroy() override;

    // Slot i shows the i-th running inspiration, the rest are free.
    void Render();
    std::vector<ActiveInspirationItem*> Items() const;

    // Scene setup.
    void SetSlotTemplate(SlotTemplate slotTemplate) { _slotTemplate = std::move(slotTemplate); }
    void SetSlotParent(Engine::GameObject* parent) { _slotParent = parent; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdded(FlagInspiration& flag);

    SlotTemplate _slotTemplate;
    Engine::Ref<Engine::GameObject> _slotParent;
    Game::ActiveInspiration* _activeInspiration = nullptr;
    std::vector<Engine::Ref<ActiveInspirationItem>> _items;
    std::vector<Pelm::ScopedConnection> freed_;
    Pelm::ScopedConnection added_;
};

}  // namespace Game::UI::Windows::Inspirations
