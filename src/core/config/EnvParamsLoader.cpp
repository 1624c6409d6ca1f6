/*
 * Loads the environment settings from the client folder and merges them through addSource, so
 * Config's override flag decides whether they replace earlier values.
 */
#include "core/config/EnvParamsLoader.h"

#include "core/config/Config.h"
#include "core/text/StringUtils.h"
#include "runtime/base/Json.h"

namespace vq {

EnvParamsLoader::EnvParamsLoader(const std::string& clientFolderURL, const Task& success, const Task& error)
    : ClientFileLoader(clientFolderURL + "fbcanvas/env/env.js", "onLoadEnvParamsError > Couldn't load env file!",
                       success, error) {}

bool EnvParamsLoader::read(const std::string& text) {
    // Leaves only the object literal: var ENV={"A":1} becomes {"A":1}. The prefix has to match
    // exactly, spaces included.
    const std::string json = StringUtils::without(StringUtils::replaceAll(text, "var ENV=", ""), "\n\t");
    // A text that does not parse becomes null, which is no record, so it ends in the error
    // callback too.
    const Value settings = parseJson(json).value_or(nullptr);
    if (!settings.isRecord())
        return false;
    Config::Instance().addSource(settings);
    return true;
}

} // namespace vq
