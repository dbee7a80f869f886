/*
 * Constructing an instance reseeds the one static counter that ids are drawn from.
 */
#include "framework/common/UniqueIdGenerator.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Pelm {

UniqueIdGenerator::UniqueIdGenerator(int lastUniqueId) { lastUniqueId_ = std::max(lastUniqueId, 1); }

int UniqueIdGenerator::GenerateUniqueId() {
    // From 5, this returns 5 and stores 6.
    const int id = lastUniqueId_;
    lastUniqueId_ = Engine::SaturatingAdd(lastUniqueId_, 1);
    return id;
}

}  // namespace Pelm
