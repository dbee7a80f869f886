/*
 * Logs and records each non-empty address, then passes it to a replaceable opener function. The
 * list and the opener share one static struct guarded by a mutex. The list keeps growing, repeated
 * addresses included, until ResetForTests empties it.
 */
#include "engine/platform/Browser.h"

#include <mutex>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"

namespace Engine {

namespace {

struct Opened {
    std::mutex mutex;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> opener;
};

Opened& TheOpened() {
    static Opened opened;
    return opened;
}

}  // namespace

void Browser::OpenURL(const std::string& url) {
    if (url.empty()) {
        Debug::LogWarning("Browser: no address to open");
        return;
    }
    Debug::Log("Browser: open " + url);
    Opened& o = TheOpened();
    std::function<void(const std::string&)> opener;
    {
        std::lock_guard lock(o.mutex);
        o.urls.push_back(url);
        // Copied so that it runs with the lock released: an opener that calls back into Browser
        // would otherwise deadlock on the mutex.
        opener = o.opener;
    }
    if (opener) opener(url);
}

void Browser::SetOpener(std::function<void(const std::string&)> opener) {
    Opened& o = TheOpened();
    std::lock_guard lock(o.mutex);
    o.opener = std::move(opener);
}

std::vector<std::string> Browser::OpenedUrls() {
    Opened& o = TheOpened();
    std::lock_guard lock(o.mutex);
    return o.urls;
}

void Browser::ResetForTests() {
    Opened& o = TheOpened();
    std::lock_guard lock(o.mutex);
    o.urls.clear();
    o.opener = nullptr;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &Browser::ResetForTests);
}  // namespace

}  // namespace Engine
