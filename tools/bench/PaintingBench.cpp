/*
 * Measures painting on a made-up scene that needs no game data. Headless tests repaint all of it,
 * change one label or zoom the whole, and report the mean frame against a frame copy. The last
 * test opens a real window and counts how often it paints while nothing changes. The scene has to
 * stay the same from run to run, since a change to its items shifts the reported figures.
 */
#include "runtime/base/Globals.h"
#include "runtime/display/Props.h"
#include "runtime/display/Shape.h"
#include "runtime/host/WindowHost.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "tools/bench/Bench.h"

namespace vq {
namespace {

constexpr int FRAMES = 300;
constexpr uint32_t INK = 0x2B2350;

/// Stands for a trading board: a backdrop and four panels, 285 items in all, 80 of them outlined labels.
class BoardLikeScene : public Sprite {
public:
    BoardLikeScene() {
        // The scene is laid out 625 units high and scaled by 1080 / 625 = 1.728 to fill the
        // screen. The width follows from the screen's proportions, about 1111 units.
        setScale(BENCH_SCREEN.height / HEIGHT);
        graphics().beginLinearGradientFill({0, 0}, {0, HEIGHT}, {{0x2E9BF0, 1, 0}, {0x27408B, 1, 1}});
        graphics().drawRect(0, 0, WIDTH, HEIGHT);
        for (int index = 0; index < PANELS; ++index)
            buildPanel(*addChild(make<Sprite>()), index);
    }

    // Adding 10,000 keeps the text at the same length for the prices used here: 0 gives 10000.25
    // and 299 gives 10299.25. Each price differs from the one before, so there is always something
    // to paint.
    void showPrice(int price) { m_price->setText(std::to_string(10'000 + price) + ".25"); }

private:
    static constexpr double HEIGHT = 625;
    static constexpr double WIDTH = HEIGHT * BENCH_SCREEN.width / BENCH_SCREEN.height;
    static constexpr int PANELS = 4;
    static constexpr int ROWS = 10;
    static constexpr int ICONS_PER_ROW = 3;
    static constexpr Size PANEL{180, 470};

    void buildPanel(Sprite& panel, int index) {
        panel.setPosition(180 + index * (PANEL.width + 10), 80);
        panel.graphics().lineStyle(2, INK).beginFill(0xFFF0CE).drawRoundRect(0, 0, PANEL.width, PANEL.height, 24);
        // Each row adds two plates, two labels and three icons. Four panels of ten rows make 280
        // items, and with the panels and the scene itself 285.
        for (int row = 0; row < ROWS; ++row) {
            const double y = 10 + row * 45;
            for (const double x : {8, 92}) {
                addPlate(panel, {x, y});
                // The sum gives each of the 80 labels a text of its own, so none can profit from a
                // picture made for another. Panel 2, row 3, x 92 shows 2000 + 111 + 92 = 2203,
                // followed by .50.
                addLabel(panel, {x + 4, y}, std::to_string(1000 * index + 37 * row + static_cast<int>(x)) + ".50");
            }
            for (int icon = 0; icon < ICONS_PER_ROW; ++icon)
                addIcon(panel, {35.0 + 55 * icon, y + 35});
        }
    }

    static void addPlate(Sprite& panel, Point place) {
        const auto plate = panel.addChild(make<Shape>());
        plate->graphics().lineStyle(2, INK).beginLinearGradientFill({0, 0}, {0, 26},
                                                                    {{0x8FE06A, 1, 0}, {0x4CC43C, 1, 1}});
        plate->graphics().drawRoundRect(0, 0, 80, 26, 14);
        plate->setPosition(place);
    }

    static void addIcon(Sprite& panel, Point place) {
        const auto icon = panel.addChild(make<Shape>());
        icon->graphics().lineStyle(1.5, INK).beginFill(0xFFB820).drawStar({}, 5, 4, 9, -90);
        icon->setPosition(place);
    }

    void addLabel(Sprite& panel, Point place, const std::string& text) {
        // Each label replaces the one before in m_price, so after construction it holds the last:
        // the right one in the bottom row of the last panel. That is the label showPrice changes.
        m_price = panel.addChild(make<TextField>(TextFormat{.size = 16, .color = 0xFFFFFF}, text));
        m_price->setAutoSize(AutoSize::Left);
        m_price->setPosition(place);
        m_price->setFilters({GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 12},
                             DropShadowFilter{.distance = 2, .angle = 70, .blurX = 0, .blurY = 0, .strength = 3}});
    }

    Ref<TextField> m_price;
};

class Painting : public HeadlessTest {
protected:
    Painting() { setScreenSize(BENCH_SCREEN); }

    // Initialised after the base fixture, whose stage it needs, but before the constructor's body
    // sets the screen size.
    Ref<BoardLikeScene> scene = stage().addChild(make<BoardLikeScene>());
};

TEST_F(Painting, FullRepaint) {
    FrameTimer frames(host());
    for (int frame = 0; frame < FRAMES; ++frame)
        frames.step([&] { stage().invalidateAll(); });
    report("full_repaint_vs_frame_copy", frames.mean() / frameCopyTime());
}

TEST_F(Painting, LabelChange) {
    FrameTimer frames(host());
    // Only one of the 285 items changes in each frame, so this shows what a small change costs in
    // a full scene.
    for (int frame = 0; frame < FRAMES; ++frame)
        frames.step([&] { scene->showPrice(frame); });
    report("label_change_vs_frame_copy", frames.mean() / frameCopyTime());
}

TEST_F(Painting, WholeSceneZoom) {
    FrameTimer frames(host());
    const double restingScale = scene->scaleX();
    // Shrinks to half and grows back within two seconds, from 1.728 to 0.864 and again to 1.728.
    // Both axes move together, and the scale differs from frame to frame.
    for (const double scale : {restingScale / 2, restingScale}) {
        tween(*scene).to(prop::scaleX, scale).to(prop::scaleY, scale).seconds(1).ease(Ease::Linear);
        advance(1s);
    }
    report("scene_zoom_vs_frame_copy", frames.mean() / frameCopyTime());
}

TEST(WindowPainting, Idle) {
    constexpr Seconds WATCHED{2};
    {
        const auto host = make<WindowHost>("Velquist", BENCH_SCREEN);
        const auto scene = host->stage().addChild(make<BoardLikeScene>());
        int frameEvents = 0;
        scene->addEventListener(Event::ENTER_FRAME, {scene, [&frameEvents] { ++frameEvents; }});
        // The condition is never true, so the loop runs for the whole time given.
        const auto letPass = [&](Milliseconds time) { host->realTime().runUntil([] { return false; }, time); };

        // A window that never paints would pass for an idle one.
        letPass(500ms);
        // Counted after the first paints of the new window have had time to pass, so the check
        // below rests on the price change.
        const int paintsBeforeChange = host->paintCount();
        host->realTime().runTurn([&] { scene->showPrice(1); });
        letPass(500ms);
        const int paintsBefore = host->paintCount();
        EXPECT_GT(paintsBefore, paintsBeforeChange);

        frameEvents = 0;
        letPass(WATCHED);
        // Shows that the scene was still receiving frames while it was watched. Without this, a
        // stalled loop would also report few paints.
        EXPECT_GT(frameEvents, 0);
        // Paints over the two seconds watched, so 3 paints would be reported as 1.5.
        report("idle_paints_per_second", (host->paintCount() - paintsBefore) / WATCHED.count());
        scene->retire();
    }
    // Comes after the block, when its references to the window and the scene are gone.
    resetGlobals();
}

} // namespace
} // namespace vq
