/*
 * Builds the two report texts from coloured pieces, nesting coloured names inside white sentences.
 * Both are pure string building: the caller supplies the names, and nothing is logged here.
 */
#include "framework/update/MonoCacheExceptionsChecker.h"

#include "framework/common/ColoredText.h"

namespace Pelm::MonoCache {

std::string MonoCacheExceptionsChecker::ErrorText(std::string_view methodName, std::string_view className,
                                                  std::string_view recommendedMethod) {
    using C = ColoredText;
    // For OnEnable, Foo and OnEnabled() the text reads, colours aside: OnEnable can't be
    // implemented in subclass Foo of MonoCache. Use protected override void OnEnabled().
    return C::GetColoredText(C::RedColor, methodName) + " " +
           C::GetColoredText(C::WhiteColor, "can't be implemented in subclass " +
                                                C::GetColoredText(C::RedColor, className) + " of " +
                                                C::GetColoredText(C::OrangeColor, "MonoCache") + ". Use ") +
           C::GetColoredText(C::BlueColor, "protected override void") + " " +
           C::GetColoredText(C::OrangeColor, recommendedMethod);
}

std::string MonoCacheExceptionsChecker::WarningText(std::string_view methodName, std::string_view className,
                                                    std::string_view recommendedMethod) {
    using C = ColoredText;
    // One white span encloses the whole sentence. For Update, Foo and Run() it reads: It is
    // recommended to replace Update method with protected override void Run() in subclass Foo of
    // MonoCache.
    return C::GetColoredText(C::WhiteColor, "It is recommended to replace " +
                                                C::GetColoredText(C::OrangeColor, methodName) + " method with " +
                                                C::GetColoredText(C::BlueColor, "protected override void ") +
                                                C::GetColoredText(C::OrangeColor, recommendedMethod) +
                                                " in subclass " + C::GetColoredText(C::OrangeColor, className) +
                                                " of " + C::GetColoredText(C::OrangeColor, "MonoCache"));
}

}  // namespace Pelm::MonoCache
