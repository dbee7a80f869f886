// One row of a virtualised list. The list shows or hides the row's visible
// content (_main) as it scrolls; the row keeps its own object, so the layout
// keeps its place. Changed asks the list to redraw; Destroyed tells it to
// forget the row.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"

namespace Pelm::UI {

class LayoutItem : public Engine::Behaviour {
public:
    Pelm::Event<>& Changed() { return changed_; }
    Pelm::Event<LayoutItem*>& Destroyed() { return destroyed_; }

    // Found on first use.
    Engine::RectTransform* Rect();

    // The row's object on or off, then Changed.
    void SetActive(bool active);
    // Shows or hides the visible content; nothing while the row itself is inactive.
    void SetRender(bool isRender);
    // Moves the row among its siblings and, when shown, redraws at the end of the frame.
    void SetSiblingIndex(int index);
    // Changed at the end of this frame, once however often it is asked.
    void Rerender();

    void SetMain(Engine::GameObject* main) { _main = main; }
    Engine::GameObject* Main() const { return _main.get(); }

    // The row's hooks: empty here, for rows that draw themselves; SetRender
    // also calls the first two.
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override { destroyed_.Raise(this); }

private:
    Engine::Routine ChangedAtEndOfFrame();

    Engine::Ref<Engine::GameObject> _main;
    Engine::Ref<Engine::RectTransform> rect_;
    Engine::RoutineHandle pending_;
    Pelm::EventSource<> changed_;
    Pelm::EventSource<LayoutItem*> destroyed_;
};

}  // namespace Pelm::UI
