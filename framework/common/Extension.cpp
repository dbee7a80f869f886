#include "framework/common/Extension.h"

#include "engine/core/Numbers.h"

namespace Pelm::Extension {

int GetRandom(Engine::Vector2Int range) {
    // The top end is included; at the very top of the int range it cannot be
    // made exclusive by one, so that end stays out.
    return Engine::Random::Range(range.x, Engine::SaturatingAdd(range.y, 1));
}

}  // namespace Pelm::Extension
