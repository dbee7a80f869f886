/*
 * Gathers the sprites of the whole subtree, fades them together and switches the object off
 * afterwards through a routine.
 */
#include "game/model/economy/island/Fog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Game {

namespace {

// Goes depth first; the parent's own renderers are not collected.
void CollectSprites(const Engine::Transform& parent, std::vector<Engine::Ref<Engine::SpriteRenderer>>& out) {
    for (Engine::Transform* child : parent.children()) {
        for (Engine::SpriteRenderer* sprite : child->gameObject()->GetComponents<Engine::SpriteRenderer>())
            out.emplace_back(sprite);
        CollectSprites(*child, out);
    }
}

}  // namespace

void Fog::Init() {
    _items.clear();
    CollectSprites(*transform(), _items);
    gameObject()->SetActive(true);
}

void Fog::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void Fog::Hide() {
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _items)
        if (sprite) Engine::Tweening::DOFade(*sprite, 0.0f, FadeDuration);
    // No routine starts on an inactive object, so its active state is left alone.
    if (isActiveAndEnabled()) StartRoutine(HideLater());
}

Engine::Routine Fog::HideLater() {
    // The fade takes 0.5 s and the wait 0.6 s, so the object goes 0.1 s after the sprites have
    // faded.
    co_await Engine::WaitForSeconds{HideDelay};
    gameObject()->SetActive(false);
}

}  // namespace Game
