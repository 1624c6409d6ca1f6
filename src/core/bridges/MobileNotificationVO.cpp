/*
 * Keeps a payload's raw text and its parsed value together; the text is stored first, even when
 * parsing then fails.
 */
#include "core/bridges/MobileNotificationVO.h"

#include "core/Logger.h"
#include "runtime/base/Json.h"

namespace vq {

void MobileNotificationVO::setPayloadStr(const std::string& json) {
    m_payloadStr = json;
    std::string error;
    if (const auto parsed = parseJson(json, error))
        payload = *parsed;
    else
        Logger::error(error);
}

} // namespace vq
