#include "config/common/ConfigAssets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/data/Paths.h"

namespace Game::Config {

void ThrowBrokenAsset(std::string_view path, std::string_view field, std::string_view problem) {
    std::string message = "Broken asset \"";
    message += path;
    message += "\": ";
    message += field;
    message += ": ";
    message += problem;
    throw Engine::AssetError(message);
}

std::vector<std::string> AssetPathsIn(std::string_view folder) {
    namespace fs = std::filesystem;
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const fs::path directory = fs::path(Engine::Paths::AssetsRoot()) / "Resources" / fs::path(folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (file.extension() == ".json" && it->is_regular_file(error)) names.push_back(file.stem().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const auto& name : names) paths.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    return paths;
}

}  // namespace Game::Config
