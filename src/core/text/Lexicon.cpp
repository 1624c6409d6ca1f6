/*
 * Flattens nested XML groups into one global table of texts by dotted key, and notes the keys that
 * were looked up in vain. `parseXML` walks the tree through `readGroup`, which stores what it
 * finds with `add`.
 */
#include "core/text/Lexicon.h"

#include "core/text/StringUtils.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Xml.h"

#include <map>
#include <set>

namespace vq {

namespace {

struct LexiconTable {
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string> missingKeys;
};

LexiconTable& table() {
    return global<LexiconTable>();
}

// A group "a" that holds a group "b" with the key "C" gives "a.b.C". Tags match in any letter
// case, and other elements are skipped with all they hold.
void readGroup(const XmlElement& group, const std::string& prefix) {
    for (const XmlElement& child : group.children) {
        const std::string name = StringUtils::toUpperCase(child.name);
        if (name == "GROUP")
            readGroup(child, prefix + child.attribute("name") + ".");
        else if (name == "ADD")
            Lexicon::add(prefix + child.attribute("key"), child.text);
    }
}

} // namespace

std::string Lexicon::get(std::string_view key) {
    if (const auto found = table().texts.find(key); found != table().texts.end())
        return found->second;
    table().missingKeys.emplace(key);
    return "";
}

void Lexicon::add(std::string_view key, std::string_view value) {
    // A key that is added again takes the newer text.
    table().texts[std::string(key)] = value;
}

void Lexicon::parseXML(const XmlElement& root) {
    readGroup(root, "");
}

std::vector<std::string> Lexicon::missingKeys() {
    return {table().missingKeys.begin(), table().missingKeys.end()};
}

} // namespace vq
