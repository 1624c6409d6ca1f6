/*
 * Hides credentials in two ways. `maskText` replaces registered secrets wherever they stand in a
 * text, and works only for those given to `add` before. `maskRecord` goes by key names instead,
 * walks lists, records and JSON held in text, and builds a copy while the source stays as it was.
 */
#include "core/Secrets.h"

#include "core/text/StringUtils.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Json.h"

#include <algorithm>
#include <array>

namespace vq {

namespace {

constexpr std::string_view SESSION_TOKEN_KEY = "authToken";
constexpr std::array<std::string_view, 6> CREDENTIAL_KEYS{"fbToken",  "extId",       "srcExtId",
                                                          "dstExtId", "external_id", "TLID"};
constexpr std::array<std::string_view, 5> CONTACT_KEYS{"email", "phone", "phoneNumber", "website", "fbUserProfile"};

// Masking anything shorter would garble ordinary words and numbers.
constexpr std::size_t SHORTEST_SECRET = 6;

struct KnownSecrets {
    /// Longest first, since a token may hold the player's id.
    std::vector<std::string> texts;
};

bool isMasked(std::string_view key) {
    return std::ranges::count(CREDENTIAL_KEYS, key) > 0 || std::ranges::count(CONTACT_KEYS, key) > 0;
}

/// A record may travel as JSON text, as the lead does in the label of its analytics event.
Value maskJsonText(const Value& value) {
    // Only text that opens with a brace is parsed; if parsing fails, the text comes back
    // unchanged. Otherwise it is written out anew, so its spacing may differ from the source.
    const std::string text = value.toText();
    const std::optional<Value> record = text.starts_with('{') ? parseJson(text) : std::nullopt;
    return record ? Value(toJson(Secrets::maskRecord(*record))) : value;
}

} // namespace

void Secrets::add(const std::string& secret) {
    auto& texts = global<KnownSecrets>().texts;
    // Short and repeated secrets are ignored without notice.
    if (secret.size() < SHORTEST_SECRET || std::ranges::count(texts, secret) > 0)
        return;
    texts.push_back(secret);
    // Sorting after each insertion keeps the order that `maskText` relies on. With "ab123456" and
    // "123456" known, replacing the shorter first would leave "ab***".
    std::ranges::sort(texts, std::greater(), &std::string::size);
}

std::string Secrets::maskText(std::string text) {
    for (const std::string& secret : global<KnownSecrets>().texts)
        text = StringUtils::replaceAll(text, secret, MASK);
    return text;
}

Value Secrets::maskRecord(const Value& value) {
    if (value.isText())
        return maskJsonText(value);
    if (value.isList()) {
        const Value copy = Value::list();
        for (const Value& item : value.items())
            copy.push(maskRecord(item));
        return copy;
    }
    if (!value.isRecord())
        return value;

    const Value copy = Value::record();
    for (const auto& [key, entry] : value.entries()) {
        // A masked key hides its whole entry, even a nested record; other entries are searched
        // further down.
        if (key != SESSION_TOKEN_KEY)
            copy.set(key, isMasked(key) ? Value(MASK) : maskRecord(entry));
    }
    return copy;
}

} // namespace vq
