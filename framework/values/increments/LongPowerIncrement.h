// An engine component kept in the library with no effect: its start and
// per-frame callbacks are empty.
#pragma once

#include "engine/scene/Component.h"

class LongPowerIncrement : public Engine::Behaviour {
public:
    void Start() override {}
    void Update() override {}
};
