#include "core/Secrets.h"

#include "core/text/StringUtils.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <array>

namespace vq {

namespace {

constexpr std::string_view SESSION_TOKEN_KEY = "authToken";
constexpr std::array<std::string_view, 4> MASKED_KEYS{"fbToken", "extId", "srcExtId", "dstExtId"};

// Masking anything shorter would garble ordinary words and numbers.
constexpr std::size_t SHORTEST_SECRET = 6;

struct KnownSecrets {
    /// Longest first, since a token may hold the player's id.
    std::vector<std::string> texts;
};

} // namespace

void Secrets::add(const std::string& secret) {
    auto& texts = global<KnownSecrets>().texts;
    if (secret.size() < SHORTEST_SECRET || std::ranges::count(texts, secret) > 0)
        return;
    texts.push_back(secret);
    std::ranges::sort(texts, std::greater(), &std::string::size);
}

std::string Secrets::maskText(std::string text) {
    for (const std::string& secret : global<KnownSecrets>().texts)
        text = StringUtils::replaceAll(text, secret, MASK);
    return text;
}

Value Secrets::maskRecord(const Value& value) {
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
        if (key != SESSION_TOKEN_KEY)
            copy.set(key, std::ranges::count(MASKED_KEYS, key) > 0 ? Value(MASK) : maskRecord(entry));
    }
    return copy;
}

} // namespace vq
