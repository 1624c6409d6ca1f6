/*
 * Keeps the program's settings in one shared record. Each write goes through addValue, also for
 * the layers that addSource merges, so a credential is registered with Secrets before it is
 * stored.
 */
#include "core/config/Config.h"

#include "core/Secrets.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <array>

namespace vq {

namespace {

// A new credential needs its key in this list: it decides both what addValue registers with
// Secrets and what dump leaves out.
constexpr std::array<std::string_view, 8> CREDENTIAL_KEYS{
    Config::KEY_FACEBOOK_TOKEN,     Config::KEY_FACEBOOK_USER_ID,      Config::KEY_FAKE_TOKEN,
    Config::KEY_CLARITICS_API_KEY,  Config::KEY_ANALYTICS_PROPERTY_ID, Config::KEY_FLURRY_API_KEY,
    Config::KEY_BILLING_PUBLIC_KEY, Config::KEY_RECORDER_PASSWORD};

constexpr int CLOSING_LINE_LENGTH = 39;

bool isCredential(std::string_view key) {
    return std::ranges::count(CREDENTIAL_KEYS, key) > 0;
}

} // namespace

Config& Config::Instance() {
    return global<Config>();
}

bool Config::isMobile() {
    return Instance().getValueFor(KEY_MOBILE).isTruthy();
}

bool Config::isAnonymous() {
    // The comparison is loose, so the text "3" counts as well as the number.
    return Instance().getValueFor(APP_TYPE).looselyEquals(APP_TYPE_ANONYMOUS);
}

std::string Config::assetUrl(std::string_view fileName) {
    return Instance().getValueFor(KEY_ASSETS_URL).toText().append(fileName);
}

Value Config::getValueFor(std::string_view key, const Value& defaultValue) const {
    const Value value = m_store[key];
    return value ? value : defaultValue;
}

bool Config::isOn(std::string_view key) const {
    return m_store[key].looselyEquals(1);
}

void Config::addValue(std::string_view key, const Value& value) {
    if (isCredential(key))
        Secrets::add(value.toText());
    m_store.set(key, value);
}

void Config::deleteValue(std::string_view key) {
    m_store.remove(key);
}

void Config::addSource(const Value& record) {
    for (const auto& [key, value] : record.entries()) {
        // With override off, only null gives way. A stored 0 or false is kept, although
        // getValueFor would answer its default for it.
        if (m_override || m_store[key].isNull())
            addValue(key, value);
    }
}

std::string Config::dump() const {
    std::string text = "*************config dump***************\n\n";
    // Masked as a record here and once more as finished text below, since a secret can also be
    // part of another setting's value.
    for (const auto& [key, value] : Secrets::maskRecord(m_store).entries()) {
        if (!isCredential(key))
            text += key + " = " + value.toText() + "\n";
    }
    return Secrets::maskText(text) + "\n" + std::string(CLOSING_LINE_LENGTH, '*');
}

} // namespace vq
