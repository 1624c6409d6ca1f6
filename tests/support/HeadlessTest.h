#pragma once

#include "runtime/base/Json.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/net/Http.h"
#include "support/Views.h"

#include <functional>
#include <gmock/gmock.h>

namespace vq {

/// The base of every fixture: a fresh process on the headless host. A test fails when an exception reaches the loop,
/// and when objects are still alive after everything has been reset.
class HeadlessTest : public testing::Test {
public:
    /// Where `shoot` writes; with none it only paints.
    static inline std::string pictureFolder;
    /// When set, `advance` stops at each 60th of a second and calls this with the time that it has yet to go. `shoot`
    /// calls it in place of painting.
    static inline std::function<void(HeadlessHost&, Milliseconds)> frameHook;
    /// When set, every screen has so many pixels: the size that a test asks for is scaled and widened to fill it.
    static inline std::optional<Size> fixedPixelSize;
    /// When set, every process draws frames within this budget, as a window does (Stage::setDrawingBudget).
    static inline std::optional<Milliseconds> drawingBudget;

protected:
    HeadlessTest();
    ~HeadlessTest() override;

    HeadlessHost& host() const { return *m_host; }
    Stage& stage() const { return m_host->stage(); }
    /// The screen is 1024 by 768 at first.
    void setScreenSize(Size size);
    /// Ends the simulated process and begins another, with empty models and in-memory stores.
    void restartProcess();

    void advance(Milliseconds time);
    /// False when the limit came first.
    bool advanceUntil(const std::function<bool()>& condition, Milliseconds limit = 10s);

    // Real input events, through hit testing. Each runs the turns that are due at once, and takes no time.
    void tap(Point point);
    void tap(DisplayObject& view) { tap(aimAt(view)); }
    /// These two fail the test when no such view shows.
    void tap(DisplayObject& root, std::string_view name);
    void tapText(DisplayObject& root, std::string_view text);
    void hover(Point point);
    void hover(DisplayObject& view) { hover(aimAt(view)); }
    void press(Point point);
    void release(Point point);
    void drag(Point from, Point to);
    void type(std::string_view text);
    void pressKey(Key key);
    /// Lets so much time pass that the next press near the last one begins a tap of its own, and is not the second of
    /// a double tap, which goes only where the first went.
    void pauseBetweenTaps() { advance(PointerEvent::DOUBLE_CLICK_TIME + 1ms); }
    /// A mouse at first; a finger on a phone, which hovers nothing once it lifts.
    void setPointerKind(PointerKind kind) { m_pointerKind = kind; }

    /// Paints the screen; in the tour, into NAME.png.
    void shoot(const std::string& name);

    /// A PNG file of one opaque colour, with `density` pixels to a design pixel. Its bytes differ from those of every
    /// other file of the run, since a file unpacked of late is not unpacked again.
    static std::string freshPngFile(Size size, uint32_t color, int density = 1);

    /// Answers from now on every request whose address ends so. A later call for the same ending wins.
    void serve(const std::string& urlEnding, HttpReply reply);
    void serve(const std::string& urlEnding, const std::string& body) { serve(urlEnding, HttpReply{.body = body}); }
    /// Gets every exchange that `serve` does not cover, and calls its `finish` now, later or never. By default: 404.
    virtual void handleHttp(const Ref<HttpExchange>& exchange);

    std::vector<HttpRequest> httpLog;
    std::vector<std::string> debugLines;

private:
    void startProcess();
    void endProcess();
    void carry(const Ref<HttpExchange>& exchange);
    void input(const std::function<void()>& event);

    std::size_t m_objectsBefore = Object::liveCount();
    Ref<HeadlessHost> m_host;
    PointerKind m_pointerKind = PointerKind::Mouse;
    std::vector<std::pair<std::string, HttpReply>> m_served;
};

} // namespace vq
