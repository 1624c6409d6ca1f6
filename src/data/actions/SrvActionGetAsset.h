#pragma once

#include "runtime/base/Callback.h"

#include <string>

namespace vq {

class BitmapData;
class HttpExchange;

using PictureCallback = Handler<const Ref<BitmapData>&>;

/// Loads one remote picture, at once and without a cache, and has a worker unpack it. It lives until the picture is
/// ready, so a caller keeps it only in order to cancel. Exactly one callback runs; that for an empty address runs
/// before `make` returns.
class SrvActionGetAsset : public Object {
public:
    explicit SrvActionGetAsset(std::string address, PictureCallback success = {}, ErrorCallback error = {});

    /// Neither callback runs after this.
    void cancel();

protected:
    void start() override;

private:
    void handleContent(const std::string& bytes);
    void handlePicture(const Ref<BitmapData>& picture);
    void handleLoadError(const Error& error);
    void fail(const Error& error, const std::string& logLine);

    std::string m_address;
    PictureCallback m_success;
    ErrorCallback m_error;
    Weak<HttpExchange> m_load;
};

} // namespace vq
