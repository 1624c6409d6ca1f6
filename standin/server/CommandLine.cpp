/*
 * Binds two command line options to the fields of a ServerOptions, which are filled later, when
 * the parser runs.
 */
#include "standin/server/CommandLine.h"

#include "runtime/host/Options.h"
#include "standin/server/StandinServer.h"

namespace vq::standin {

void addEnvironmentOptions(Options& commandLine, ServerOptions& target) {
    commandLine.addFlag("--web", "serve the web layout in place of the device's", target.web);
    commandLine.add("--set", "KEY=JSON", "set a key of the served environment; null removes it",
                    [&target](const std::string& setting) {
                        // Appended rather than assigned, so that several settings add up in their
                        // given order.
                        target.settings.push_back(setting);
                        return isSetting(setting);
                    });
}

} // namespace vq::standin
