/*
 * Switches a row's content on and off and raises Changed for the list: SetActive and SetRender at
 * once, Rerender once at the end of the frame.
 */
#include "framework/ui/layout/LayoutItem.h"

namespace Pelm::UI {

Engine::RectTransform* LayoutItem::Rect() {
    if (!rect_) rect_ = dynamic_cast<Engine::RectTransform*>(transform());
    return rect_.get();
}

void LayoutItem::SetActive(bool active) {
    gameObject()->SetActive(active);
    changed_.Raise();
}

void LayoutItem::SetRender(bool isRender) {
    Engine::GameObject* main = _main.get();
    // Returning on an equal state also stops a loop: the list's redraw calls SetRender, and a
    // Changed raised every time would ask for yet another redraw.
    if (!gameObject()->activeInHierarchy() || !main || main->activeSelf() == isRender) return;
    main->SetActive(isRender);
    // Only the content was switched, not the row, so the row's hooks are called by hand.
    if (isRender)
        OnEnable();
    else
        OnDisable();
    changed_.Raise();
}

void LayoutItem::SetSiblingIndex(int index) {
    transform()->SetSiblingIndex(index);
    if (gameObject()->activeInHierarchy()) Rerender();
}

void LayoutItem::Rerender() {
    // A routine ends with its row's disable, so a running one is the only pending one.
    if (pending_.IsRunning() || !isActiveAndEnabled()) return;
    pending_ = StartRoutine(ChangedAtEndOfFrame());
}

Engine::Routine LayoutItem::ChangedAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    // Cleared before the raise, so a listener that calls Rerender can start a new routine.
    pending_ = {};
    changed_.Raise();
}

}  // namespace Pelm::UI
