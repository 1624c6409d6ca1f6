#pragma once

#include "runtime/base/Callback.h"

#include <string>

namespace vq {

/// Writes one line to the standard error stream, or to whoever took the output over.
void debugOutput(const std::string& line);
void redirectDebugOutput(const Handler<const std::string&>& sink);

} // namespace vq
