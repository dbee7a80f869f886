/*
 * Each report of completion runs a chain, Play, Settle, Hold, Swell, Shrink, in which the end of
 * one scale tween starts the next step. The fades run beside the chain and do not steer it.
 */
#include "game/ui/hud/CompleteAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Game::UI::Hud {

using Engine::Tweening::DOFade;
using Engine::Tweening::DOScale;
using Engine::Tweening::TweenManager;

void CompleteAnimation::Awake() {
    // Hidden until the first report; Play makes it active again.
    if (Engine::UI::Image* badge = _target.get()) badge->gameObject()->SetActive(false);
}

void CompleteAnimation::SetCompletable(Pelm::Common::ICompletable* completable) {
    _completable = completable;
    completed_.Disconnect();
    // While disabled just the pointer is kept, and the next OnEnable subscribes to it.
    if (isActiveAndEnabled()) OnEnable();
}

void CompleteAnimation::OnEnable() {
    if (_completable != nullptr) completed_ = _completable->Completed().Subscribe([this] { Play(); });
}

void CompleteAnimation::OnDisable() { completed_.Disconnect(); }

void CompleteAnimation::Play() {
    Engine::UI::Image* badge = _target.get();
    if (badge == nullptr) return;
    // The fade runs on the image and the scale on its transform, so both are killed; a surviving
    // scale tween would carry the old chain on beside the new one.
    TweenManager::Kill(badge);
    TweenManager::Kill(badge->transform());
    Engine::Color colour = badge->color();
    colour.a = 0;
    badge->SetColor(colour);
    badge->transform()->SetLocalScale({0, 0, 0});
    badge->gameObject()->SetActive(true);
    DOFade(*badge, 1, FadeDuration);
    DOScale(*badge->transform(), Overshoot, GrowDuration).OnComplete([this] { Settle(); });
}

void CompleteAnimation::Settle() {
    if (Engine::UI::Image* badge = _target.get())
        DOScale(*badge->transform(), 1, SettleDuration).OnComplete([this] { Hold(); });
}

void CompleteAnimation::Hold() {
    // Going from 1 to 1 shows no change: the tween serves as a one-second timer, which Play can
    // stop like the other steps.
    if (Engine::UI::Image* badge = _target.get())
        DOScale(*badge->transform(), 1, HoldDuration).OnComplete([this] { Swell(); });
}

void CompleteAnimation::Swell() {
    if (Engine::UI::Image* badge = _target.get())
        DOScale(*badge->transform(), Overshoot, SettleDuration).OnComplete([this] { Shrink(); });
}

void CompleteAnimation::Shrink() {
    Engine::UI::Image* badge = _target.get();
    if (badge == nullptr) return;
    DOFade(*badge, 0, FadeDuration);
    // The fade takes 0.25 s and the shrink 0.35 s, so the object is hidden after both are done.
    DOScale(*badge->transform(), 0, GrowDuration).OnComplete([badge] { badge->gameObject()->SetActive(false); });
}

}  // namespace Game::UI::Hud
