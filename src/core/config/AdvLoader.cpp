/*
 * Downloads the advert list from the client folder and keeps it in Config as a single value.
 */
#include "core/config/AdvLoader.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/text/StringUtils.h"
#include "runtime/base/Json.h"

namespace vq {

AdvLoader::AdvLoader(const std::string& clientFolderURL, const Task& success, const Task& error)
    : ClientFileLoader(clientFolderURL + "adv/adv.js", "onLoadAdvError > Couldn't load adv file!", success, error) {}

bool AdvLoader::read(const std::string& text) {
    std::string error;
    if (const auto adverts = parseJson(StringUtils::without(text, "\n\t\r"), error))
        Config::Instance().addValue(Config::KEY_ADVS, *adverts);
    else
        Logger::error("ADV JSON PARSE ERROR > " + error);
    // With true on both paths, only a failed download can reach the error callback.
    return true;
}

} // namespace vq
