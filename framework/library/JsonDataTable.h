// The spreadsheet service's list of a document's sheets, as it answers it.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace PelmLibrary::GoogleSheets {

struct JsonPropertiesSheetTable {
    std::string title;
};
ISLE_RECORD(JsonPropertiesSheetTable, title);

struct JsonSheetTable {
    JsonPropertiesSheetTable properties;
};
ISLE_RECORD(JsonSheetTable, properties);

struct JsonDataTable {
    std::vector<JsonSheetTable> sheets;
};
ISLE_RECORD(JsonDataTable, sheets);

}  // namespace PelmLibrary::GoogleSheets
