/*
 * Passes each name first to the observer, if one is set, then to the platform log's queue.
 */
#include "framework/services/analytics/AnalyticsService.h"

#include <utility>

#include "engine/platform/AnalyticsLog.h"

namespace Pelm::Analytics {

namespace {
// A function-local static is built on first use, so static initialisation order does not matter.
std::function<void(const std::string&)>& Observer() {
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

void AnalyticsService::Track(const std::string& eventName) {
    if (auto& observer = Observer()) observer(eventName);
    Engine::AnalyticsLog::Queue(eventName);
}

void AnalyticsService::SetObserverForTests(std::function<void(const std::string&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace Pelm::Analytics
