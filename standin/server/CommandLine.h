#pragma once

namespace vq {
class Options;
}

namespace vq::standin {

struct ServerOptions;

/// Adds `--web` and `--set KEY=JSON`, which both programs take. `target` must outlive the parsing.
void addEnvironmentOptions(Options& commandLine, ServerOptions& target);

} // namespace vq::standin
