// Outcome of a cloud load or save.
#pragma once

#include <cstdint>

namespace Pelm::Saving {

enum class SaveLoadState : std::int32_t {
    InitializetionError = 0,
    AuthenticationError = 1,
    OpenFileError = 2,
    WrittenError = 3,
    ReadError = 4,
    Success = 5,
};

}  // namespace Pelm::Saving
