// When it first starts, a frame later: centres a content wider than its
// viewport by its left offset, letting the scroll view move freely for one
// frame so the view does not pull it back at once.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace Pelm::UI {

class ScrollContentPosition : public Engine::Behaviour {
public:
    void SetScrollRect(Engine::UI::ScrollRect* scroll) { _scrollRect = scroll; }
    void SetViewport(Engine::RectTransform* viewport) { _viewport = viewport; }
    void SetContent(Engine::RectTransform* content) { _content = content; }

    void Start() override { StartRoutine(Place()); }

private:
    Engine::Routine Place();

    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace Pelm::UI
