/*
 * Maps a tween's progress to its eased position with the curves of the tweeny library. Evaluate
 * settles the two ends itself, then picks the curve for the given ease and runs it from 0 to 1
 * through one small adapter. It keeps no state, so equal input gives equal output.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace Engine::Tweening {

namespace {

// A template because each tweeny curve is a type of its own. The bounds are doubles, which makes
// the result a double, but the position goes in as a float.
template <class Curve>
double Run(const Curve& curve, double t) {
    return curve.run(static_cast<float>(t), 0.0, 1.0);
}

}  // namespace

double Evaluate(Ease ease, double t) {
    // The curves are not all exact at their ends (the exponential ones miss by
    // about a thousandth), and a finished tween must sit on its end value.
    if (!(t > 0)) return 0;
    // NaN never gets this far: it fails t > 0 above and gives 0.
    if (t >= 1) return 1;
    using tweeny::easing;
    switch (ease) {
        // Returned directly, so a linear tween keeps the full double precision of t.
        case Ease::Linear: return t;
        case Ease::InSine: return Run(easing::sinusoidalIn, t);
        case Ease::OutSine: return Run(easing::sinusoidalOut, t);
        case Ease::InOutSine: return Run(easing::sinusoidalInOut, t);
        // At t = 0.5 the quadratic curves give 0.25 for In and 0.75 for Out.
        case Ease::InQuad: return Run(easing::quadraticIn, t);
        case Ease::OutQuad: return Run(easing::quadraticOut, t);
        case Ease::InOutQuad: return Run(easing::quadraticInOut, t);
        case Ease::InCubic: return Run(easing::cubicIn, t);
        case Ease::OutCubic: return Run(easing::cubicOut, t);
        case Ease::InOutCubic: return Run(easing::cubicInOut, t);
        case Ease::InQuart: return Run(easing::quarticIn, t);
        case Ease::OutQuart: return Run(easing::quarticOut, t);
        case Ease::InOutQuart: return Run(easing::quarticInOut, t);
        case Ease::InQuint: return Run(easing::quinticIn, t);
        case Ease::OutQuint: return Run(easing::quinticOut, t);
        case Ease::InOutQuint: return Run(easing::quinticInOut, t);
        case Ease::InExpo: return Run(easing::exponentialIn, t);
        case Ease::OutExpo: return Run(easing::exponentialOut, t);
        case Ease::InOutExpo: return Run(easing::exponentialInOut, t);
        case Ease::InCirc: return Run(easing::circularIn, t);
        case Ease::OutCirc: return Run(easing::circularOut, t);
        case Ease::InOutCirc: return Run(easing::circularInOut, t);
        // The back and elastic curves can leave the range 0 to 1, so callers must not assume a
        // bounded result.
        case Ease::InBack: return Run(easing::backIn, t);
        case Ease::OutBack: return Run(easing::backOut, t);
        case Ease::InOutBack: return Run(easing::backInOut, t);
        case Ease::InElastic: return Run(easing::elasticIn, t);
        case Ease::OutElastic: return Run(easing::elasticOut, t);
        case Ease::InOutElastic: return Run(easing::elasticInOut, t);
        case Ease::InBounce: return Run(easing::bounceIn, t);
        case Ease::OutBounce: return Run(easing::bounceOut, t);
        case Ease::InOutBounce: return Run(easing::bounceInOut, t);
    }
    // Reached only by a value that matches no enumerator; it is treated as linear.
    return t;
}

}  // namespace Engine::Tweening
