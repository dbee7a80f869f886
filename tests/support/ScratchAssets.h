// A scratch copy of the game's Resources folder that the engine loads from
// while it lives, so a test can damage, add or remove assets without touching
// the real ones. The cache is cleared on the way in and out.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Paths.h"
#include "engine/data/Resources.h"

namespace IsleTest {

class ScratchAssets {
public:
    // `folder` names the scratch copy under the persistent data path.
    explicit ScratchAssets(std::string_view folder = "scratch-assets")
        : oldRoot_(Engine::Paths::AssetsRoot()),
          root_(std::filesystem::path(Engine::Paths::PersistentDataPath()) / std::string(folder)) {
        namespace fs = std::filesystem;
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(oldRoot_) / "Resources", root_ / "Resources", fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "Resources"))
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path(), std::ios::binary);
                files_.push_back({entry.path(), std::string(std::istreambuf_iterator<char>(in), {})});
            }
        Engine::Paths::SetAssetsRoot(root_.string());
        Engine::Resources::ClearCache();
    }
    ~ScratchAssets() {
        Engine::Paths::SetAssetsRoot(oldRoot_);
        Engine::Resources::ClearCache();
        std::filesystem::remove_all(root_);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    struct File {
        std::filesystem::path path;
        std::string text;
    };
    // The JSON files as they were copied.
    const std::vector<File>& Files() const { return files_; }

    // An asset by its resource path ("Purchase/Configs/Promo/Daily1"), written
    // or replaced; the cache is cleared.
    void Put(std::string_view assetPath, const std::string& text) const {
        const std::filesystem::path path = FileOf(assetPath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        Engine::Resources::ClearCache();
    }
    void Remove(std::string_view assetPath) const {
        std::filesystem::remove(FileOf(assetPath));
        Engine::Resources::ClearCache();
    }

private:
    std::filesystem::path FileOf(std::string_view assetPath) const {
        return root_ / "Resources" / (std::string(assetPath) + ".json");
    }

    std::string oldRoot_;
    std::filesystem::path root_;
    std::vector<File> files_;
};

}  // namespace IsleTest
