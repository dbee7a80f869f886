// C++ enums carry no names, so each enum that is parsed from text specialises
// EnumNames with its names in declaration order:
//
//   template <> struct Pelm::EnumNames<Kind> {
//       static constexpr std::array<std::pair<std::string_view, Kind>, 2> Entries{
//           {{"Gold", Kind::Gold}, {"Gems", Kind::Gems}}};
//   };
#pragma once

#include <optional>
#include <string_view>

namespace Pelm {

template <class T>
struct EnumNames;  // specialised per enum

// The first value whose name equals the text exactly, if any.
template <class T>
std::optional<T> FindEnumByName(std::string_view name) {
    for (const auto& [entryName, entryValue] : EnumNames<T>::Entries)
        if (entryName == name) return entryValue;
    return std::nullopt;
}

}  // namespace Pelm
