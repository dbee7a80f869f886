/*
 * Removes or counts the entries directly inside the persistent data directory by how their names
 * begin, so copies with a suffix are matched too.
 */
#include "game/model/ModelFixture.h"

#include <filesystem>
#include <system_error>

namespace IsleTest {

namespace {
const char* const kSaveNames[] = {"saved.data", "SavedGame"};

bool IsSaveFile(const std::string& name) {
    for (const char* prefix : kSaveNames)
        if (name.starts_with(prefix)) return true;
    return false;
}
}  // namespace

void ModelTest::RemoveSaveFiles() {
    std::error_code error;
    // The error code keeps a missing directory from throwing: the loop then has no entries.
    // Removal errors are ignored as well, and a matching directory goes with its contents.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::PersistentDataPath(), error))
        if (IsSaveFile(entry.path().filename().string())) std::filesystem::remove_all(entry.path(), error);
}

int ModelTest::CountFilesStartingWith(const std::string& prefix) {
    int n = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::PersistentDataPath(), error))
        if (entry.path().filename().string().starts_with(prefix)) ++n;
    return n;
}

}  // namespace IsleTest
