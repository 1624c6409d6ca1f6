#pragma once

#include "runtime/base/Callback.h"

#include <string>

namespace vq {

/// Downloads one file of the client folder, once, and then calls one of its two callbacks. Nobody needs to hold it.
class ClientFileLoader : public Object {
protected:
    ClientFileLoader(std::string url, std::string failureLine, Task success, Task error);

    void start() override;
    /// False ends the load in the error callback.
    virtual bool read(const std::string& text) = 0;

private:
    void handleLoaded(const std::string& text);
    void handleFailed();
    void finish(Task callback);

    std::string m_url;
    std::string m_failureLine;
    Task m_success;
    Task m_error;
};

} // namespace vq
