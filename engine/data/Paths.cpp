/*
 * Works out the directory for saved data and the one for assets, and remembers each after its
 * first use. A directory given through a setter replaces the computed default. One mutex guards
 * the shared state, and the getters return copies, so a result stays valid after a later change.
 * The product name has to be set before the data path is first asked for, unless that path was set
 * outright.
 */
#include "engine/data/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/data/FileIO.h"

namespace Engine {

namespace {

struct Settings {
    std::mutex mutex;
    std::optional<std::string> dataPath;
    bool dataPathCreated = false;
    std::optional<std::string> assetsRoot;
    std::string productName;
};

Settings& TheSettings() {
    static Settings s;
    return s;
}

std::string DefaultDataPath(const std::string& productName) {
    if (productName.empty())
        throw std::runtime_error("No data directory: the application has not named the game");
    // XDG asks for an absolute path; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data and the name Demo the result is /data/Demo; with the relative value
    // data/x, HOME decides.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + productName;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/" + productName;
    throw std::runtime_error("No data directory: neither XDG_DATA_HOME nor HOME is set");
}

std::string DefaultAssetsRoot() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // For /opt/game/bin/app the candidates are /opt/game/bin/assets, then /opt/game/assets. If the
    // link cannot be read, the working directory takes the place of the executable's.
    const fs::path dir = error ? fs::current_path(error) : exe.parent_path();
    const fs::path candidates[] = {dir / "assets", dir.parent_path() / "assets"};
    for (const auto& c : candidates)
        if (fs::is_directory(c, error)) return c.string();
    // With neither directory present the caller still gets a path, not an exception.
    return candidates[0].string();
}

}  // namespace

std::string Paths::PersistentDataPath() {
    Settings& s = TheSettings();
    std::lock_guard lock(s.mutex);
    if (!s.dataPath) s.dataPath = DefaultDataPath(s.productName);
    if (!s.dataPathCreated) {
        FileIO::CreateDirectories(*s.dataPath);
        // Set only after the call returns, so a creation that throws is tried again at the next
        // use.
        s.dataPathCreated = true;
    }
    return *s.dataPath;
}

void Paths::SetPersistentDataPath(const std::string& directory) {
    // An empty setting would put the saves at the file-system root.
    if (directory.empty()) throw std::invalid_argument("The data directory cannot be empty");
    Settings& s = TheSettings();
    std::lock_guard lock(s.mutex);
    s.dataPath = directory;
    s.dataPathCreated = false;
}

std::string Paths::AssetsRoot() {
    Settings& s = TheSettings();
    std::lock_guard lock(s.mutex);
    if (!s.assetsRoot) s.assetsRoot = DefaultAssetsRoot();
    return *s.assetsRoot;
}

void Paths::SetAssetsRoot(const std::string& directory) {
    Settings& s = TheSettings();
    std::lock_guard lock(s.mutex);
    s.assetsRoot = directory;
}

void Paths::SetProductName(const std::string& name) {
    // The name is used as a single path component; a/b or .. would select some other folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        throw std::invalid_argument("The game's name must be one folder name");
    Settings& s = TheSettings();
    std::lock_guard lock(s.mutex);
    s.productName = name;
}

void Paths::ResetForTests() {
    Settings& s = TheSettings();
    std::lock_guard lock(s.mutex);
    s.dataPath.reset();
    s.dataPathCreated = false;
    s.assetsRoot.reset();
    s.productName.clear();
}

}  // namespace Engine
