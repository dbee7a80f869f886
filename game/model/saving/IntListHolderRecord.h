// ListHolder<int> as a record: {"Values": [...]}. Declared once here, in the
// namespace of ListHolder, so every record holding one finds it.
#pragma once

#include "engine/data/Record.h"
#include "framework/common/ListHolder.h"

ISLE_RECORD(ListHolder<int>, Values);
