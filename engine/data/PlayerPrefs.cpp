/*
 * Keeps the preferences in one map in memory, which is filled from the file on first access and
 * reaches the disk again only through Save. Getters, setters and deletions lock the store and go
 * through Values, which does the loading, so callers need no load step. Get and Set carry the
 * typed public methods, with the variant's alternative recording the kind of each entry.
 */
#include "engine/data/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/Record.h"

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

// A double, so that the clamp happens before narrowing: 1e300 in the file becomes the largest
// float instead of an out-of-range conversion.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// The loaded flag tells "not read yet" from "read and empty"; both have an empty map. The mutex
// guards both other fields.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Asks Paths at each call, so a changed data directory applies to the next load or Save. Paths
// takes its own lock while the store's is held; the order is store first, then Paths.
std::string FilePath() { return Paths::PersistentDataPath() + "/prefs.json"; }

// Reads the file's entries; nullopt when it is not an object of ints, floats and strings.
std::optional<std::map<std::string, Value>> Parse(const std::string& text) {
    if (NestsTooDeep(text)) return std::nullopt;
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, Value> values;
    for (const auto& [key, item] : json.items()) {
        // The parser stores non-negative integers as unsigned, hence two integer branches: 5 takes
        // this one, -5 the next. 3000000000 does not fit a 32-bit int and matches no branch, so
        // the whole file is refused, not just that entry.
        if (item.is_number_unsigned() && std::in_range<int>(item.get<std::uint64_t>()))
            values[key] = static_cast<int>(item.get<std::uint64_t>());
        else if (item.is_number_integer() && !item.is_number_unsigned() && std::in_range<int>(item.get<std::int64_t>()))
            values[key] = static_cast<int>(item.get<std::int64_t>());
        else if (item.is_number_float())
            values[key] = static_cast<float>(std::clamp(item.get<double>(), -kFloatMax, kFloatMax));
        else if (item.is_string())
            values[key] = item.get<std::string>();
        else
            return std::nullopt;
    }
    return values;
}

// Moves the file out of the way so that the next Save does not overwrite it. On POSIX the rename
// replaces an earlier .broken file, so only the latest one is kept.
void KeepAside(const std::string& path, std::string_view reason) {
    const std::string aside = path + ".broken";
    std::string message = "PlayerPrefs: " + path + " " + std::string(reason) + "; ";
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        message += "kept aside as " + aside + ", starting empty";
    else
        message += "could not keep it aside, starting empty";
    Debug::LogError(message);
}

// Caller holds the lock.
std::map<std::string, Value>& Values(Store& s) {
    if (s.loaded) return s.values;
    s.loaded = true;
    s.values.clear();
    const std::string path = FilePath();
    std::optional<std::string> text;
    try {
        text = FileIO::ReadAllText(path);
    } catch (const std::runtime_error& e) {
        KeepAside(path, std::string("cannot be read (") + e.what() + ")");
        return s.values;
    }
    // No file is the normal state before the first Save: the map stays empty and nothing is
    // logged.
    if (!text) return s.values;
    if (auto values = Parse(*text))
        s.values = std::move(*values);
    else
        KeepAside(path, "is damaged");
    return s.values;
}

// T comes from the type of the default value, and the stored kind must match it exactly. After
// SetInt("a", 3), GetFloat("a", 1.5f) gives 1.5, with no conversion. The value is returned by copy
// because the map may change once the lock is released.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const auto& values = Values(s);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(const std::string& key, Value value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Values loads before the assignment; a load that came later would clear the new entry.
    // Assigning also replaces an older value of another kind.
    Values(s)[key] = std::move(value);
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// Looks at the key alone, so it can be true where a getter of another kind gives its default.
bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return Values(s).count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Values(s).erase(key);
}

// Empties the map only; the file keeps its entries until Save.
void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Values(s).clear();  // loads first, so a damaged file is still kept aside
}

void PlayerPrefs::Save() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Json json = Json::object();
    std::string badKeys;
    // Loads first when nothing has been used yet, so an early Save writes the file's entries back
    // rather than an empty object.
    for (const auto& [key, value] : Values(s)) {
        if (const int* i = std::get_if<int>(&value)) {
            json[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            if (std::isfinite(*f)) {
                // The kind survives the round trip: 2.0f is written as 2.0, which Parse reads as a
                // float, while the int 2 is written as 2.
                json[key] = detail::FloatToDouble(*f);
            } else {
                // JSON has no NaN or infinity.
                json[key] = 0.0;
                badKeys += badKeys.empty() ? key : ", " + key;
            }
        } else {
            json[key] = std::get<std::string>(value);
        }
    }
    if (!badKeys.empty()) Debug::LogError("PlayerPrefs: non-finite values written as 0: " + badKeys);
    FileIO::WriteAllTextAtomic(FilePath(), detail::DumpCompact(json));
}

// Changes that were not saved are lost.
void PlayerPrefs::ResetForTests() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.loaded = false;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &PlayerPrefs::ResetForTests);
}  // namespace

}  // namespace Engine
