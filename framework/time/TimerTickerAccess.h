// The timers' shared check that their ticker is there when they need it.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "framework/time/TimerTicker.h"

namespace Pelm::Time::Timer::detail {

// A timer started without a tick source would silently never run; say so instead.
inline PelmLibrary::Tools::TimerTicker& RequireTicker(const Engine::Ref<PelmLibrary::Tools::TimerTicker>& ticker,
                                                      const char* timer) {
    if (!ticker)
        throw std::logic_error(std::string(timer) +
                               " has no TimerTicker: create the tick source before building timers");
    return *ticker;
}

}  // namespace Pelm::Time::Timer::detail
