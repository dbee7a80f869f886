// What the benchmarks share: a scratch data directory for the saves they write,
// and a warehouse kept half full so production and sales never stall or idle.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/model/economy/warehouses/Warehouse.h"

namespace Bench {

class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

inline void RestockToHalf(Game::Warehouse& warehouse) {
    for (Game::WarehouseProduct& stock : warehouse) {
        const std::int64_t target = stock.Capacity().Value() / 2;
        const std::int64_t now = stock.InStock().Value();
        if (now > target)
            (void)stock.TrySpend(now - target);  // now > target: always enough
        else
            stock.Add(target - now);
    }
}

}  // namespace Bench
