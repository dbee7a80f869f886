// Framework code names events through Pelm; the machinery is the engine's.
#pragma once

#include "engine/core/Event.h"

namespace Pelm {
using Engine::Connection;
using Engine::Event;
using Engine::EventSource;
using Engine::ScopedConnection;
}  // namespace Pelm
