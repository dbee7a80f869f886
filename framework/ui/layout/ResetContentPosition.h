// Scrolls a list back to its top whenever it is hidden.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/common/TransformExtension.h"

namespace Pelm::UI {

class ResetContentPosition : public Engine::Behaviour {
public:
    void SetContent(Engine::RectTransform* content) { _content = content; }

    void OnDisable() override {
        if (auto* c = _content.get()) Pelm::Extension::SetAnchoredY(*c, 0);
    }

private:
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace Pelm::UI
