// Strict enum parsing: a missing text is a programming error.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "framework/common/EnumNames.h"

namespace Enums {

// The first value of T named exactly by the text, the default value of T when
// none is; a missing text throws.
template <class T>
T GetType(std::optional<std::string_view> value) {
    if (!value) throw std::invalid_argument("The value can not is null");
    return Pelm::FindEnumByName<T>(*value).value_or(T{});
}

}  // namespace Enums
