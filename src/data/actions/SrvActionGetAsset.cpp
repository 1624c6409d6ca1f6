/*
 * Fetches a picture's bytes over HTTP, has them decoded and hands the outcome to one of two
 * callbacks. The path runs from `start` through `handleContent` to `handlePicture`, and a failure
 * at any step ends in `fail`. Both endings copy their callback and call `cancel` before running
 * it, so nothing is left to run a second time.
 */
#include "data/actions/SrvActionGetAsset.h"

#include "core/Logger.h"
#include "core/protocol/SrvBaseAction.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/Http.h"

namespace vq {

SrvActionGetAsset::SrvActionGetAsset(std::string address, PictureCallback success, ErrorCallback error)
    : m_address(std::move(address)), m_success(success), m_error(error) {}

void SrvActionGetAsset::start() {
    // No load exists yet, so `fail` only clears the callbacks and reports.
    if (m_address.empty()) {
        const Error error("RSActionGetAsset - please supply an asset name!");
        fail(error, error.message());
        return;
    }
    if (SrvBaseAction::logRequest())
        Logger::log("RSActionGetAsset " + m_address);
    // The image server may hand its pictures to a content network.
    m_load = httpGet(m_address, held(this, &SrvActionGetAsset::handleContent),
                     held(this, &SrvActionGetAsset::handleLoadError), HttpRequest::Redirects::AnyHost);
}

void SrvActionGetAsset::cancel() {
    m_success = {};
    m_error = {};
    // The member is emptied before the load is cancelled, so a nested call finds nothing more to
    // cancel.
    if (const auto load = std::exchange(m_load, nullptr))
        load->cancel();
}

void SrvActionGetAsset::handleContent(const std::string& bytes) {
    // The load is over; a cancel from now on only keeps the callbacks from running.
    m_load = nullptr;
    BitmapData::decodeLater(bytes, held(this, &SrvActionGetAsset::handlePicture));
}

void SrvActionGetAsset::handlePicture(const Ref<BitmapData>& picture) {
    if (!picture) {
        handleLoadError(Error("The content is not a picture"));
        return;
    }
    // The copy must come first, because `cancel` empties `m_success`.
    const PictureCallback success = m_success;
    cancel();
    success(picture);
}

void SrvActionGetAsset::handleLoadError(const Error& error) {
    fail(error, "RSActionGetAsset " + m_address + " " + error.message());
}

// Logs only while an error callback is set: a load that was cancelled, or whose caller gave no
// error callback, leaves no log line.
void SrvActionGetAsset::fail(const Error& error, const std::string& logLine) {
    const ErrorCallback callback = m_error;
    cancel();
    if (callback && SrvBaseAction::logErrors())
        Logger::error(logLine);
    callback(error);
}

} // namespace vq
