// The fog drawn over a closed region of the island view; the region displays
// of the screens show it, hide it or fade it away when the region opens.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"

namespace Game {

class Fog : public Engine::Behaviour {
public:
    static constexpr double FadeDuration = 0.5;
    static constexpr double HideDelay = 0.6;

    // Collects the sprite renderers below its object and shows the object.
    void Init();
    void SetActive(bool active);
    // Fades every sprite out, then hides the object a little after the fade ends.
    void Hide();

    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Items() const { return _items; }

private:
    Engine::Routine HideLater();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _items;
};

}  // namespace Game
