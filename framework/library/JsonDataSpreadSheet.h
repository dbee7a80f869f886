// The spreadsheet service's answer for one sheet: its rows, each an array of cell texts.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace PelmLibrary::GoogleSheets {

struct JsonDataSpreadSheet {
    std::string sheet;
    std::vector<std::vector<std::string>> values;
};
ISLE_RECORD(JsonDataSpreadSheet, sheet, values);

}  // namespace PelmLibrary::GoogleSheets
