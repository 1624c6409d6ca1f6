#pragma once

#include "core/config/ClientFileLoader.h"

namespace vq {

/// Adds the settings of the environment file to `Config`. The file looks like a script but is only read as JSON.
class EnvParamsLoader : public ClientFileLoader {
public:
    EnvParamsLoader(const std::string& clientFolderURL, const Task& success, const Task& error);

private:
    bool read(const std::string& text) override;
};

} // namespace vq
