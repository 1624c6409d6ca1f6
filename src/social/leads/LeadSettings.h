#pragma once

#include "core/config/Config.h"

/// The settings that say where a lead goes. None has a built-in value.
namespace vq::LeadSettings {

/// These two are a scheme and a host.
inline constexpr const char* CAPTURE_URL = "LEAD_CAPTURE_URL";
inline constexpr const char* TRACKER_URL = "LEAD_TRACKER_URL";

inline constexpr const char* PUBLIC_ID = "LEAD_PUBLIC_ID";
inline constexpr const char* OFFER_ID = "LEAD_OFFER_ID";
inline constexpr const char* AFF_ID = "LEAD_AFF_ID";
inline constexpr const char* URL_ID = "LEAD_URL_ID";

inline std::string get(const char* key) {
    return Config::Instance().getValueFor(key).toText();
}

} // namespace vq::LeadSettings
