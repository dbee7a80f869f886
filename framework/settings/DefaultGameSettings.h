// For scenes started without a save (tools, tests of a single screen): applies
// the default settings at creation.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::Settings {

class DefaultGameSettings : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Pelm::Settings
