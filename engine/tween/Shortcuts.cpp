/*
 * Builds tweens for properties of scene and UI objects. Each function supplies a getter, a setter
 * and an end value to On, which binds them to the object, creates the tween and marks the object
 * as its target. Tweens of one part of a value, such as a colour's alpha or one coordinate, read
 * the current value before writing it back, so the other parts stay as other code left them.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweening {

namespace {

// T is named by the callers and fixes the type that is interpolated; the other types are deduced.
// The getter and setter are copied into the closures because they must outlive this call.
template <class T, class O, class G, class S>
Tween On(O& object, G getter, S setter, T end, double duration) {
    O* o = &object;  // the tween dies with the object, so the pointer never dangles
    Tween t = To<T>([o, getter] { return getter(*o); }, [o, setter](T v) { setter(*o, v); }, end, duration);
    // This ties the tween's life to the object, and the raw pointer captured above relies on it. O
    // must convert to Object* for the call to compile.
    t.SetTarget(o);
    return t;
}

}  // namespace

Tween DOFade(UI::CanvasGroup& group, float endAlpha, double duration) {
    return On<float>(group, [](UI::CanvasGroup& g) { return g.alpha(); }, [](UI::CanvasGroup& g, float a) { g.SetAlpha(a); },
                     endAlpha, duration);
}

Tween DOFade(UI::Graphic& graphic, float endAlpha, double duration) {
    return On<float>(
        graphic, [](UI::Graphic& g) { return g.color().a; },
        [](UI::Graphic& g, float a) {
            // The colour is read again at each write, so a change of red, green or blue made while
            // the fade runs is kept.
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        endAlpha, duration);
}

Tween DOFade(SpriteRenderer& sprite, float endAlpha, double duration) {
    return On<float>(
        sprite, [](SpriteRenderer& s) { return s.color().a; },
        [](SpriteRenderer& s, float a) {
            Color c = s.color();
            c.a = a;
            s.SetColor(c);
        },
        endAlpha, duration);
}

// Writes go through SetFillAmount, so whatever that setter does happens at each step of the tween.
Tween DOFillAmount(UI::Image& image, float endAmount, double duration) {
    return On<float>(image, [](UI::Image& i) { return i.fillAmount(); }, [](UI::Image& i, float v) { i.SetFillAmount(v); },
                     endAmount, duration);
}

Tween DOValue(UI::Slider& slider, float endValue, double duration) {
    return On<float>(slider, [](UI::Slider& s) { return s.value(); }, [](UI::Slider& s, float v) { s.SetValue(v); }, endValue,
                     duration);
}

// The whole padding is tweened as one value, so a side changed by other code during the tween is
// overwritten.
Tween DOPadding(UI::RectMask2D& mask, UI::RectPadding endPadding, double duration) {
    return On<UI::RectPadding>(mask, [](UI::RectMask2D& m) { return m.padding(); },
                               [](UI::RectMask2D& m, UI::RectPadding p) { m.SetPadding(p); }, endPadding, duration);
}

// Writes both coordinates. Run together with DOAnchorPosX or DOAnchorPosY on the same rect, the
// two compete, and the last to write in a frame wins.
Tween DOAnchorPos(RectTransform& rect, Vector2 end, double duration) {
    return On<Vector2>(rect, [](RectTransform& r) { return r.anchoredPosition(); },
                       [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); }, end, duration);
}

Tween DOAnchorPosX(RectTransform& rect, float endX, double duration) {
    return On<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.anchoredPosition().y}); }, endX, duration);
}

Tween DOAnchorPosY(RectTransform& rect, float endY, double duration) {
    return On<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) { r.SetAnchoredPosition({r.anchoredPosition().x, y}); }, endY, duration);
}

// An end of 2 becomes {2, 2, 2}. The axes are still tweened separately, so an object scaled
// unevenly at the start becomes uniform only at the end.
Tween DOScale(Transform& transform, float end, double duration) { return DOScale(transform, Vector3{end, end, end}, duration); }

Tween DOScale(Transform& transform, Vector3 end, double duration) {
    return On<Vector3>(transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 s) { t.SetLocalScale(s); },
                       end, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 end, double duration) {
    return On<Vector3>(transform, [](Transform& t) { return t.localPosition(); },
                       [](Transform& t, Vector3 p) { t.SetLocalPosition(p); }, end, duration);
}

Tween DOLocalMoveX(Transform& transform, float endX, double duration) {
    return On<float>(
        transform, [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            // Starts from the current position, so y and z keep whatever another tween or the game
            // has set.
            Vector3 p = t.localPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        endX, duration);
}

Tween DOLocalMoveY(Transform& transform, float endY, double duration) {
    return On<float>(
        transform, [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) {
            Vector3 p = t.localPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        endY, duration);
}

}  // namespace Engine::Tweening
