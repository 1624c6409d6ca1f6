/*
 * Runs a stage on simulated time and paints it into an image in memory. Requests for a paint do
 * nothing here, so the caller alternates advance, which lets due turns run, with paint or
 * savePicture, which bring the image up to date.
 */
#include "runtime/host/HeadlessHost.h"

#include "runtime/base/Loop.h"
#include "runtime/base/Numbers.h"

#include <QImage>
#include <QRegion>

namespace vq {

HeadlessHost::HeadlessHost(Size screenSize, std::uint64_t seed)
    : Host(screenSize), m_frame(std::make_unique<QImage>()) {
    loop().seed(seed);
    loop().setWallClock(WALL_CLOCK_AT_START);
    stage().setHost(this);
}

HeadlessHost::~HeadlessHost() {
    stage().setHost(nullptr);
}

void HeadlessHost::advance(Milliseconds time) {
    loop().simulateUntil(loop().now() + time);
}

bool HeadlessHost::paint() {
    const QSize size(toInt(roundHalfUp(stage().stageWidth() * stage().pixelScale())),
                     toInt(roundHalfUp(stage().stageHeight() * stage().pixelScale())));
    // A new image starts with undefined pixels, so the whole stage must be painted again. A stage
    // 1024 wide at a pixel scale of 1.5 needs 1536 pixels.
    if (m_frame->size() != size) {
        *m_frame = QImage(size, QImage::Format_RGB32);
        stage().invalidateAll();
    }
    if (!stage().needsPaint()) {
        Stage::frameWentBy();
        return false;
    }
    return !stage().render(*m_frame).isEmpty();
}

bool HeadlessHost::savePicture(const std::string& path) {
    constexpr int QUICK_COMPRESSION = 80;
    stage().settle();
    paint();
    return m_frame->save(QString::fromStdString(path), "PNG", QUICK_COMPRESSION);
}

bool HeadlessHost::launchBrowser(const std::string& url) {
    m_openedLinks.push_back(url);
    return true;
}

void HeadlessHost::requestDisplayState(DisplayState state) {
    // Granted in a posted task, not inside the stage's own request.
    post({this, [this, state] { stage().displayStateChanged(state); }});
}

} // namespace vq
