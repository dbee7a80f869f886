// One entry of a language asset, and the asset's shape: {"Values": [{"Key", "Value"}, ...]}.
#pragma once

#include <string>

#include "engine/data/Record.h"
#include "framework/common/ListHolder.h"

namespace Pelm::Localizations {

struct NodeLocalization {
    std::string Key;
    std::string Value;  // texts of the formatted forms hold {0}, {1}, {2}
};
ISLE_RECORD(NodeLocalization, Key, Value);

using LanguageTable = ListHolder<NodeLocalization>;
ISLE_RECORD(LanguageTable, Values);

}  // namespace Pelm::Localizations
