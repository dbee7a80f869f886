// A bar that shows a fraction between 0 and 1. SetValue shows it as the bar
// is set up to (tweened when it animates, reversed as 1 - fraction when it is
// reversed); ResetValue shows it at once, never reversed, stopping any tween.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::UI {

class ProgressBar : public Engine::Behaviour {
public:
    virtual void SetValue(float fraction) = 0;
    virtual void ResetValue(float fraction) = 0;

    void SetIsReverse(bool isReverse) { _isReverse = isReverse; }

protected:
    bool _isReverse = false;
};

}  // namespace Pelm::UI
