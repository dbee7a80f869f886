// A frame after it is shown, centres a content wider than its view (or puts
// a narrower one at the start).
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Pelm::UI {

class ResetXContentPosition : public Engine::Behaviour {
public:
    void SetScrollRect(Engine::RectTransform* view) { _scrollRect = view; }
    void SetContent(Engine::RectTransform* content) { _content = content; }

    void OnEnable() override { StartRoutine(Place()); }

private:
    Engine::Routine Place();

    Engine::Ref<Engine::RectTransform> _scrollRect;
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace Pelm::UI
