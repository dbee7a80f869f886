#include "framework/tools/RandomRotation.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Pelm::Tools::Extensions {

void RandomRotation::Initialize() {
    if (_step == 0) return;  // no step, no angle range to draw from
    const float step = static_cast<float>(_step);
    for (Engine::Transform* child : transform()->children()) {
        // The angle lies in [0, 360]; it is not rounded to a multiple of the step.
        const float r = Engine::Random::Range(0.0f, 360.0f / step);
        child->SetLocalEulerAngles({0, r * step, 0});
    }
}

}  // namespace Pelm::Tools::Extensions
