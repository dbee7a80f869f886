// A cloud copy of the save text. Loads and saves report through the events.
#pragma once

#include <string>

#include "framework/common/Event.h"
#include "framework/storage/SaveLoadState.h"

namespace Pelm::Saving {

class ICloudSaveLoad {
public:
    virtual ~ICloudSaveLoad() = default;

    // Raised when a save has finished, with its outcome.
    virtual Pelm::Event<SaveLoadState>& Saved() = 0;
    // Raised when a load has finished: the outcome and the text (empty when nothing was loaded).
    virtual Pelm::Event<SaveLoadState, const std::string&>& Loaded() = 0;
    virtual void SetState(bool isActive) = 0;
    virtual void Load() = 0;
    virtual void Save(const std::string& data) = 0;
};

}  // namespace Pelm::Saving
