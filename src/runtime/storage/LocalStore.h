#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// A named key/value store that lasts across runs: `LocalStore("velquist_options").get("fxVolume")`. Each is one JSON
/// file that only the user can read. All `LocalStore`s of one name see the same values.
class LocalStore {
public:
    /// The name is a plain word, since it names the file.
    explicit LocalStore(std::string_view name);

    /// Null when nothing is stored under the key.
    Value get(std::string_view key) const;
    /// Writes the file at once and atomically. When that fails it is logged, and the value lasts for this run only.
    void set(std::string_view key, const Value& value);
    void remove(std::string_view key);

    /// Where the files are kept, made when first written to. Without a folder the stores live in memory.
    static void setFolder(const std::string& folder);

private:
    void flush() const;

    std::string m_name;
    Value m_data;
};

/// The program's place in the user's data folder.
std::string defaultDataFolder();
/// Makes the folder when it is missing, for the user alone. False when it cannot be made.
bool makePrivateFolder(const std::string& folder);

} // namespace vq
