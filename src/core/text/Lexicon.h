#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct XmlElement;

/// The texts of the loaded locale by dotted key, such as "worlds.clue.HELP_CHOOSE_TEXT". A later load adds to an
/// earlier.
class Lexicon {
public:
    Lexicon() = delete;

    /// "" for a key that is missing.
    static std::string get(std::string_view key);
    static void add(std::string_view key, std::string_view value);
    static void parseXML(const XmlElement& root);

    /// Every key that `get` did not find, sorted.
    static std::vector<std::string> missingKeys();
};

} // namespace vq
