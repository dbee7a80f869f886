// Key-value preferences kept in "prefs.json" in the persistent data directory.
// Loaded on first use; written (atomically) only by Save. A damaged file is
// logged, kept aside as "prefs.json.broken", and the preferences start empty.
// A key holds one kind of value; a getter of another kind gives its default.
#pragma once

#include <string>

namespace Engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Throws std::runtime_error when the file cannot be written; the values stay in memory.
    static void Save();

    // Forgets what is in memory; the next use loads the file again.
    static void ResetForTests();
};

}  // namespace Engine
