/*
 * Works in two steps a frame apart: sets the offset and frees the scroll view, then gives back the
 * movement type it had before.
 */
#include "framework/ui/layout/ScrollContentPosition.h"

#include "framework/common/TransformExtension.h"

namespace Pelm::UI {

Engine::Routine ScrollContentPosition::Place() {
    co_await Engine::NextFrame{};
    auto* viewport = _viewport.get();
    auto* content = _content.get();
    if (!viewport || !content) co_return;
    const float v = viewport->rect().width;
    const float c = content->rect().width;
    if (v > c) co_return;
    // Viewport 300 and content 500 give a left offset of 100.
    RectTransformExtensions::SetLeft(*content, (c - v) * 0.5f);
    auto* scroll = _scrollRect.get();
    if (!scroll) co_return;
    const auto previous = scroll->movementType();
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
    co_await Engine::NextFrame{};
    // Looked up again, since the scroll view may have gone during the wait.
    if (auto* s = _scrollRect.get()) s->SetMovementType(previous);
}

}  // namespace Pelm::UI
