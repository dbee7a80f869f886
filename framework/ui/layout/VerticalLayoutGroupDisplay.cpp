/*
 * Scrolling, a row's Changed and a request kept from before the enable all lead to Redrawing,
 * which keeps at most one routine pending. At the end of the frame that routine runs Redraw, which
 * tells each row whether to render. Redraw works from _previousStep, the last accepted scroll
 * offset, so it can lag the real offset by less than _deltaStep.
 */
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"

#include <algorithm>
#include <cmath>

namespace Pelm::UI {

void VerticalLayoutGroupDisplay::Awake() {
    _content = dynamic_cast<Engine::RectTransform*>(transform());
    if (auto* scroll = _scrollRect.get()) scrolled_ = scroll->onValueChanged().Subscribe([this](Engine::Vector2) { ScrollStep(); });
    // With the defaults, content at y 0 is 30 away from the initial -30, more than the step of 20,
    // so this already asks for the first redraw.
    ScrollStep();
}

void VerticalLayoutGroupDisplay::OnEnable() {
    // A redraw asked for at creation runs at the end of the first frame.
    if (wanted_) {
        wanted_ = false;
        Redrawing();
    }
}

void VerticalLayoutGroupDisplay::ScrollStep() {
    auto* content = _content.get();
    if (!content) return;
    const float y = content->anchoredPosition().y;
    if (std::fabs(_previousStep - y) < _deltaStep) return;
    _previousStep = y;
    Redrawing();
}

void VerticalLayoutGroupDisplay::Redrawing() {
    if (pending_.IsRunning() || !gameObject()->activeInHierarchy()) return;
    // The object is active but this component is not enabled yet, as can happen in Awake; the
    // request waits for OnEnable. A list inactive in the hierarchy has already dropped it above.
    if (!isActiveAndEnabled()) {
        wanted_ = true;
        return;
    }
    pending_ = StartRoutine(RedrawAtEndOfFrame());
}

Engine::Routine VerticalLayoutGroupDisplay::RedrawAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    // Cleared before Redraw, or a request made by a row during it could be taken for the one
    // already pending and lost.
    pending_ = {};
    Redraw();
}

void VerticalLayoutGroupDisplay::Redraw() {
    const float s = _previousStep;
    auto* viewport = _viewport.get();
    const float h = viewport ? viewport->rect().height : 0;
    // Rows may ask for another redraw while this one runs; that one comes next frame.
    const std::vector<Engine::Ref<LayoutItem>> items = _items;
    for (const auto& ref : items) {
        LayoutItem* item = ref.get();
        if (!item) continue;
        Engine::RectTransform* rect = item->Rect();
        if (!rect) continue;
        const float y = rect->anchoredPosition().y;
        const float rowHeight = rect->rect().height;
        // With s 100, h 400 and a row 50 high, rows with y from -550 to -50 are rendered, which is
        // one row height beyond the band at either end.
        item->SetRender(s + h >= -y - rowHeight && rowHeight - y >= s);
    }
}

void VerticalLayoutGroupDisplay::Add(LayoutItem* item) {
    if (!item) return;
    Followed f;
    f.item = item;
    f.changed = item->Changed().Subscribe([this] { Redrawing(); });
    f.destroyed = item->Destroyed().Subscribe([this](LayoutItem* gone) { Forget(gone); });
    followed_.push_back(std::move(f));
    _items.push_back(item);
}

void VerticalLayoutGroupDisplay::Forget(LayoutItem* item) {
    std::erase_if(followed_, [item](const Followed& f) { return f.item.get() == item; });
    std::erase_if(_items, [item](const Engine::Ref<LayoutItem>& r) { return r.get() == item; });
}

}  // namespace Pelm::UI
