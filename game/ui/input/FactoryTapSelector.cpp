/*
 * Update follows a lone finger from frame to frame, keeping where and when it went down. When the
 * finger lifts, CheckTap compares that record with the end point, finds the collider under it and
 * hands the tap on. Factories and order factories are announced through events for others to
 * handle, while mines and region markers are selected directly.
 */
#include "game/ui/input/FactoryTapSelector.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/FactoryProductionDisplay.h"
#include "game/ui/world/OrderFactoryDisplay.h"

namespace Game {

void FactoryTapSelector::Awake() {
    eventSystem_ = Engine::UI::EventSystem::current();
}

void FactoryTapSelector::Update() {
    using Engine::Input;
    const Engine::UI::EventSystem* events = eventSystem_.get();
    // With a second finger down nothing is recorded or checked, so pinches and two-finger drags do
    // not end as taps.
    if ((events && events->IsPointerOverGameObject(0)) || Input::touchCount() != 1) return;
    const Engine::Touch touch = Input::GetTouch(0);
    // A finger's id need not be 0, so the pointer of this very touch is asked about too.
    if (events && events->IsPointerOverGameObject(touch.fingerId)) return;
    if (touch.phase == Engine::TouchPhase::Began) {
        _startTouchPosition = {touch.position.x, touch.position.y, 0};
        _timeDown = Engine::Clock::Now();
    }
    if (touch.phase == Engine::TouchPhase::Ended) CheckTap(touch.position);
}

void FactoryTapSelector::CheckTap(Engine::Vector2 endPosition) {
    const Engine::Vector2 start{_startTouchPosition.x, _startTouchPosition.y};
    // Straight-line distance, so a finger that slid 30 pixels across and 40 up (exactly 50) still
    // taps, while 30 and 41 do not.
    if ((endPosition - start).Magnitude() > MaxTapDistance) return;
    const Engine::TimeSpan held = Engine::Clock::Now() - _timeDown;
    // Comparing in ticks keeps fractions of a millisecond: 300.5 ms is too long rather than being
    // cut down to 300.
    if (static_cast<double>(held.Ticks()) > MaxTapMilliseconds * Engine::TimeSpan::TicksPerMillisecond) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({endPosition.x, endPosition.y, 0});
    Engine::Collider2D* collider = Engine::Physics2D::OverlapPoint({world.x, world.y});
    if (collider == nullptr) return;
    Engine::GameObject* object = collider->gameObject();
    // The first component found wins and ends the search, so an object carrying several answers
    // only as the earliest in this order. A collider with none of them swallows the tap silently.
    if (auto* factory = object->GetComponent<FactoryProductionDisplay>()) return selected_.Raise(*factory);
    if (auto* order = object->GetComponent<UI::OrderFactoryDisplay>()) return productionOrderSelected_.Raise(*order);
    if (auto* mine = object->GetComponent<Core::World::RareOres::RareMineDisplay>()) return mine->Select();
    if (auto* marker = object->GetComponent<GameWorld::Islands::ClosedRegionDisplay>()) return marker->Select();
}

}  // namespace Game
