// The one analytics send of the game. It hands each name to the device's
// analytics service (the platform's event log): no event leaves the device.
#pragma once

#include <functional>
#include <string>

namespace Pelm::Analytics {

class AnalyticsService {
public:
    static void Track(const std::string& eventName);

    // Tests watch the calls through this; the game never sets it.
    static void SetObserverForTests(std::function<void(const std::string&)> observer);
};

}  // namespace Pelm::Analytics
