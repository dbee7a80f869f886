// Where the game keeps its data and finds its assets. Both are settings.
#pragma once

#include <string>

namespace Engine {

class Paths {
public:
    // Default $XDG_DATA_HOME/<product name>, else $HOME/.local/share/<product
    // name>; created on first use (a failure, or no name, throws std::runtime_error).
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& directory);
    // The game's name, given by the application: the folder of the default
    // data directory. One folder name (std::invalid_argument otherwise).
    static void SetProductName(const std::string& name);

    // Default: the first existing of <executable dir>/assets and <executable dir>/../assets.
    static std::string AssetsRoot();
    static void SetAssetsRoot(const std::string& directory);

    // Back to the defaults, worked out again at the next use.
    static void ResetForTests();
};

}  // namespace Engine
