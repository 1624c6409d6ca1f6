#pragma once

#include "core/config/ClientFileLoader.h"

namespace vq {

/// Stores the advert list under the setting "ADVS". A list that does not parse is logged and still counts as loaded.
class AdvLoader : public ClientFileLoader {
public:
    explicit AdvLoader(const std::string& clientFolderURL, const Task& success = {}, const Task& error = {});

private:
    bool read(const std::string& text) override;
};

} // namespace vq
