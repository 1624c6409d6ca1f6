#pragma once

#include <string>
#include <string_view>

namespace vq {

/// The country of a locale's name: "GB" for "en_GB", and "" when it names none.
inline std::string localeCountry(std::string_view locale) {
    const auto separator = locale.find('_');
    if (separator == locale.npos)
        return "";
    locale.remove_prefix(separator + 1);
    return std::string(locale.substr(0, locale.find('_')));
}

} // namespace vq
