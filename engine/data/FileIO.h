// Whole-file text IO. Writes are atomic: a reader sees the old text or the new,
// never a mix, also when the process dies midway.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class FileIO {
public:
    // The file's bytes as they are; nullopt when there is no such file. Any other
    // failure throws std::runtime_error naming the path.
    static std::optional<std::string> ReadAllText(const std::string& path);

    // Writes a temporary file beside the target and renames it over the target;
    // with flush, the data and then the directory entry are synced to disk first.
    // A failure throws std::runtime_error naming the path and leaves the old file whole.
    static void WriteAllTextAtomic(const std::string& path, std::string_view text, bool flush = true);

    static bool Exists(const std::string& path);
    // True when a file was removed; false when there was none.
    static bool Remove(const std::string& path);
    static void CreateDirectories(const std::string& path);

    // The temporary file a write to path uses.
    static std::string TemporaryPathFor(const std::string& path);

    // Called halfway through writing the temporary file; a hook that throws
    // simulates a failed or torn write. Empty to remove.
    static void SetWriteHookForTests(std::function<void()> hook);
};

}  // namespace Engine
