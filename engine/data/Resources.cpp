/*
 * Finds JSON assets below the assets root, reads their text, lists those of a folder and keeps
 * loaded ones in a cache shared by the whole process. Asset paths carry no ".json". Cached and
 * Store each take the lock on their own, so two threads can both miss and load the same asset;
 * Store then keeps the first one and returns it to both.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"

namespace Engine {

namespace {

struct Cache {
    std::mutex mutex;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string_view WithoutTrailingSlashes(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string root = Paths::AssetsRoot();
    const std::string relative = std::string(path) + ".json";
    // "ui/menu" is tried as Resources/ui/menu.json, then as ui/menu.json. A file that exists in
    // the first place hides the second, and a read error ends the search with an AssetError.
    for (const std::string& file : {root + "/Resources/" + relative, root + "/" + relative}) {
        try {
            if (auto text = FileIO::ReadAllText(file)) return text;
        } catch (const std::runtime_error& e) {
            throw AssetError("Unreadable asset \"" + std::string(path) + "\": " + e.what());
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::AssetPathsIn(std::string_view folder) {
    namespace fs = std::filesystem;
    const std::string_view base = WithoutTrailingSlashes(folder);
    const fs::path directory = fs::path(Paths::AssetsRoot()) / "Resources" / fs::path(base);
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (file.extension() == ".json" && it->is_regular_file(error)) names.push_back(file.stem().string());
    }
    // Directory order is unspecified, so sorting keeps the result the same everywhere.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const auto& name : names) paths.push_back(base.empty() ? name : std::string(base) + "/" + name);
    return paths;
}

std::shared_ptr<const void> Resources::Cached(std::type_index type, const std::string& path) {
    Cache& c = TheCache();
    std::lock_guard lock(c.mutex);
    auto it = c.assets.find({type, path});
    // The pointer is copied under the lock, so the caller's asset outlives a later ClearCache.
    return it == c.assets.end() ? nullptr : it->second;
}

std::shared_ptr<const void> Resources::Store(std::type_index type, const std::string& path,
                                             std::shared_ptr<const void> asset) {
    Cache& c = TheCache();
    std::lock_guard lock(c.mutex);
    // An entry already there wins and the new asset is dropped, so callers must go on with the
    // returned pointer.
    return c.assets.try_emplace({type, path}, std::move(asset)).first->second;
}

void Resources::ClearCache() {
    Cache& c = TheCache();
    std::lock_guard lock(c.mutex);
    c.assets.clear();
}

}  // namespace Engine
