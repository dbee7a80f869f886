// Assets by path: <AssetsRoot>/Resources/<path>.json, else <AssetsRoot>/<path>.json
// (texts such as "Localization/English" live outside Resources). Records are
// loaded once per type and path and shared.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/RecordReader.h"

namespace Engine {

// A broken asset: the message holds the asset path and the failing field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    // nullptr when there is no such asset; a broken one throws AssetError.
    template <detail::Record T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        const std::string key(path);
        if (auto cached = Cached(typeid(T), key)) return std::static_pointer_cast<const T>(cached);
        const std::optional<std::string> text = LoadText(path);
        if (!text) return nullptr;
        std::shared_ptr<const T> loaded;
        try {
            loaded = std::make_shared<const T>(FromJsonText<T>(*text));
        } catch (const RecordError& e) {
            throw AssetError("Broken asset \"" + key + "\": " + e.what());
        }
        return std::static_pointer_cast<const T>(Store(typeid(T), key, loaded));
    }

    // Every *.json directly in <AssetsRoot>/Resources/<folder>/, in file-name order.
    template <detail::Record T>
    static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> all;
        for (const std::string& path : AssetPathsIn(folder))
            if (auto asset = Load<T>(path)) all.push_back(std::move(asset));
        return all;
    }

    // The asset's text; nullopt when there is none. An unreadable file throws AssetError.
    static std::optional<std::string> LoadText(std::string_view path);

    static void ClearCache();

    // The asset paths of every *.json directly in <AssetsRoot>/Resources/<folder>/,
    // in file-name order (the order LoadAll reads them in).
    static std::vector<std::string> AssetPathsIn(std::string_view folder);

private:
    static std::shared_ptr<const void> Cached(std::type_index type, const std::string& path);
    // Keeps the first one stored when two loads race.
    static std::shared_ptr<const void> Store(std::type_index type, const std::string& path,
                                             std::shared_ptr<const void> asset);
};

}  // namespace Engine
