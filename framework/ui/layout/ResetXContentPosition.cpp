/*
 * One frame after each enable, sets the content's x from the two widths as they are by then.
 */
#include "framework/ui/layout/ResetXContentPosition.h"

#include "framework/common/TransformExtension.h"

namespace Pelm::UI {

Engine::Routine ResetXContentPosition::Place() {
    co_await Engine::NextFrame{};  // the layout settles first
    auto* view = _scrollRect.get();
    auto* content = _content.get();
    if (!view || !content) co_return;
    const float v = view->rect().width;
    const float c = content->rect().width;
    // View 300 and content 500 give x = 100; view 600 gives 0.
    Pelm::Extension::SetAnchoredX(*content, v > c ? 0 : (c - v) * 0.5f);
}

}  // namespace Pelm::UI
