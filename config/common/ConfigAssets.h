// Loading configuration assets that the model cannot do without, and the one
// error form for a broken one: the asset's path and the failing field, so a
// bad data set stops the build before any model object exists.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resources.h"

namespace Game::Config {

template <class T>
struct NamedAsset {
    std::string Path;
    std::shared_ptr<const T> Asset;
};

// Throws Engine::AssetError: Broken asset "<path>": <field>: <problem>.
[[noreturn]] void ThrowBrokenAsset(std::string_view path, std::string_view field, std::string_view problem);

// A missing asset throws Engine::AssetError; a broken one throws it through Resources.
template <Engine::detail::Record T>
std::shared_ptr<const T> LoadRequired(std::string_view path) {
    auto asset = Engine::Resources::Load<T>(path);
    if (!asset) throw Engine::AssetError("Missing asset \"" + std::string(path) + "\"");
    return asset;
}

// Every asset of the folder with its path, in file-name order.
template <Engine::detail::Record T>
std::vector<NamedAsset<T>> LoadFolder(std::string_view folder) {
    std::vector<NamedAsset<T>> all;
    for (std::string& path : Engine::Resources::AssetPathsIn(folder)) {
        auto asset = Engine::Resources::Load<T>(path);
        if (asset) all.push_back({std::move(path), std::move(asset)});
    }
    return all;
}

}  // namespace Game::Config
