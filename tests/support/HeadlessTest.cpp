/*
 * Simulates a process for each test: a headless host, a loop whose time moves only on demand, and
 * input that goes through the stage. Constructor and destructor frame the test, while
 * restartProcess swaps the process in the middle of one. The logs and the served replies belong to
 * the fixture and so outlive a restart. Input runs what is due at once; advance alone lets time
 * pass.
 */
#include "support/HeadlessTest.h"

#include "runtime/base/DebugOutput.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"
#include "runtime/base/Numbers.h"

#include <QBuffer>
#include <QImage>

namespace vq {

HeadlessTest::HeadlessTest() {
    startProcess();
    if (fixedPixelSize)
        setScreenSize({stage().stageWidth(), stage().stageHeight()});
}

HeadlessTest::~HeadlessTest() {
    // The host and the globals must be gone before the count, or their own objects would be taken
    // for leaks. The count to compare with was taken before the first host was made.
    endProcess();
    EXPECT_LE(Object::liveCount(), m_objectsBefore) << "objects hold each other, or a plain static holds one";
}

void HeadlessTest::startProcess() {
    m_host = make<HeadlessHost>();
    Stage::setDrawingBudget(drawingBudget);
    loop().setExceptionHandler(detached([](const std::exception& exception) {
        ADD_FAILURE() << "An exception reached the loop: " << exception.what();
    }));
    redirectDebugOutput(detached([this](const std::string& line) { debugLines.push_back(line); }));
    setHttpTransport(detached([this](const Ref<HttpExchange>& exchange) { carry(exchange); }));
}

void HeadlessTest::endProcess() {
    m_host = nullptr;
    resetGlobals();
}

void HeadlessTest::setScreenSize(Size size) {
    if (fixedPixelSize) {
        // The height asked for is kept and the width follows the pixels. With 1920 by 1080 pixels,
        // a request for 1024 by 768 gives a scale of 1.40625 and a stage about 1365 wide.
        const double scale = fixedPixelSize->height / size.height;
        stage().setViewport(scale, {});
        size.width = fixedPixelSize->width / scale;
    }
    stage().setStageSize(size);
}

void HeadlessTest::restartProcess() {
    // Size and clock are read before the process ends, since they go with it. Setting them again
    // makes the new process start on the same screen at the same time of day.
    const Size screenSize{stage().stageWidth(), stage().stageHeight()};
    const double wallClock = loop().wallClock();
    endProcess();
    startProcess();
    setScreenSize(screenSize);
    loop().setWallClock(wallClock);
}

void HeadlessTest::advance(Milliseconds time) {
    const Milliseconds end = loop().now() + time;
    // Stops at each paint that falls within the time, the end included, and tells the hook how
    // much remains. Without a hook the loop goes to the end in one go.
    while (frameHook && loop().nextBeat(PAINTS_PER_SECOND) <= end) {
        loop().simulateUntil(loop().nextBeat(PAINTS_PER_SECOND));
        frameHook(host(), end - loop().now());
    }
    loop().simulateUntil(end);
}

bool HeadlessTest::advanceUntil(const std::function<bool()>& condition, Milliseconds limit) {
    constexpr Milliseconds STEP = 50ms;
    // Runs what is already due, so a condition that holds by then costs no time.
    advance(0ms);
    // Time goes in whole steps, so a limit of 120 ms waits up to 150.
    for (Milliseconds waited{0}; waited < limit && !condition(); waited += STEP)
        advance(STEP);
    return condition();
}

void HeadlessTest::input(const std::function<void()>& event) {
    loop().runTurn(event);
    // Runs the turns that the event has made due, so a test sees its effect without advancing.
    host().advance(0ms);
}

void HeadlessTest::tap(Point point) {
    press(point);
    release(point);
}

void HeadlessTest::tap(DisplayObject& root, std::string_view name) {
    const Ref<DisplayObject> view = findNamed(root, name);
    // A fatal assertion leaves only this function: the test is marked as failed, but its body goes
    // on.
    ASSERT_TRUE(view) << "No view named " << name << " shows";
    tap(*view);
}

void HeadlessTest::tapText(DisplayObject& root, std::string_view text) {
    const Ref<DisplayObject> field = findText(root, text);
    ASSERT_TRUE(field) << text << " is not among " << testing::PrintToString(shownTexts(root));
    tap(*field);
}

void HeadlessTest::hover(Point point) {
    input([&] { stage().pointerMove(point, m_pointerKind); });
}

void HeadlessTest::press(Point point) {
    // Moves the pointer there first, so that views get their hover before the press, as with a
    // real mouse.
    hover(point);
    input([&] { stage().pointerPress(point, m_pointerKind); });
}

void HeadlessTest::release(Point point) {
    input([&] { stage().pointerRelease(point, m_pointerKind); });
}

void HeadlessTest::drag(Point from, Point to) {
    press(from);
    // The stop halfway gives a view that follows the pointer more than a single jump.
    hover((from + to) * 0.5);
    hover(to);
    release(to);
}

void HeadlessTest::type(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 1;
        // Continuation bytes have 10 as their top bits. The two bytes C3 A9 of "é" therefore go
        // out together as one key and one text input, never as half a character.
        while (length < text.size() && (text[length] & 0xC0) == 0x80) // The rest of a UTF-8 character.
            ++length;
        input([&] {
            stage().keyDown(Key::Unknown, {}, text.substr(0, length));
            stage().textInput(text.substr(0, length));
            stage().keyUp(Key::Unknown);
        });
        text.remove_prefix(length);
    }
}

void HeadlessTest::pressKey(Key key) {
    input([&] { stage().keyDown(key); });
    input([&] { stage().keyUp(key); });
}

void HeadlessTest::shoot(const std::string& name) {
    if (frameHook)
        frameHook(host(), 0ms);
    else if (pictureFolder.empty())
        host().paint();
    else
        EXPECT_TRUE(host().savePicture(pictureFolder + '/' + name + ".png")) << "Cannot write " << name;
}

void HeadlessTest::serve(const std::string& urlEnding, HttpReply reply) {
    // Goes to the front because carry takes the first ending that fits, so the latest call wins.
    m_served.emplace(m_served.begin(), urlEnding, std::move(reply));
}

void HeadlessTest::handleHttp(const Ref<HttpExchange>& exchange) {
    exchange->finish({.status = 404});
}

void HeadlessTest::carry(const Ref<HttpExchange>& exchange) {
    // Logged before it is answered, so requests that end in a 404 are in the log too.
    httpLog.push_back(exchange->request());
    for (const auto& [urlEnding, reply] : m_served) {
        if (exchange->request().url.ends_with(urlEnding))
            return exchange->finish(reply);
    }
    handleHttp(exchange);
}

std::string HeadlessTest::freshPngFile(Size size, uint32_t color, int density) {
    // The counter goes into the file as a text entry, so two pictures of the same size and colour
    // still differ in their bytes.
    static int files = 0;
    QImage image(toInt(size.width * density), toInt(size.height * density), QImage::Format_RGB32);
    image.fill(0xFF000000 | color);
    image.setText("density", QString::number(density));
    image.setText("file", QString::number(++files));
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data().toStdString();
}

} // namespace vq
