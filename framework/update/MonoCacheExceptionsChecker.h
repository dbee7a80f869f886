// Reports subclasses of MonoCache that take over engine callbacks the
// dispatcher owns. In this code base the compiler enforces the rule (the
// callbacks are final in MonoCache), so the runtime check finds nothing; the
// texts are what a report says.
#pragma once

#include <string>
#include <string_view>

namespace Pelm::MonoCache {

class MonoCacheExceptionsChecker {
public:
    void CheckForExceptions() const {}

    // For an enable or disable callback: an error.
    static std::string ErrorText(std::string_view methodName, std::string_view className,
                                 std::string_view recommendedMethod);
    // For a per-frame, fixed-step or late-frame callback: a warning.
    static std::string WarningText(std::string_view methodName, std::string_view className,
                                   std::string_view recommendedMethod);
};

}  // namespace Pelm::MonoCache
