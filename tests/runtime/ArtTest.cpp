/*
 * Checks that SVG sources become the right clips, buttons, text fields and pictures. Most tests
 * here define a symbol from a short SVG string, make a clip of it, step the timeline or the
 * pointer, and then compare geometry, frames or single pixels. The rendering tests at the end of
 * the synthetic cases go another way: they draw the same art twice, by the renderer and by a plain
 * QPainter or by another route, and compare the images pixel by pixel. The last tests walk over
 * the real resources, so adding or changing an art file can fail them without a change in code. A
 * symbol has to be defined before it is made, and time passes only when a test advances the loop.
 */
#include "runtime/art/ArtCheck.h"
#include "runtime/art/Picture.h"
#include "runtime/art/SvgFile.h"
#include "runtime/art/SymbolLibrary.h"
#include "runtime/art/Symbols.h"
#include "runtime/base/Resources.h"
#include "runtime/text/TextField.h"
#include "support/HeadlessTest.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>

namespace vq {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Pixels are compared as ARGB with full alpha in the top byte, so a half transparent red is not
// RED. A pixel nothing has drawn on reads as 0.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;

// The view box is fixed at 100 by 100, and the coordinates and expected bounds in the tests count
// on it. The root attributes carry what belongs to the whole symbol, such as data-frames,
// data-stop, data-slice or data-button.
std::string svg(const std::string& content, const std::string& rootAttributes = "") {
    return "<svg viewBox='0 0 100 100' " + rootAttributes + ">" + content + "</svg>";
}

// Sits at 0,0 unless the attributes give x or y, so squares given without a place lie on top of
// one another and the last one shown decides the colour at 10,10.
std::string square(const std::string& attributes) {
    return "<rect width='20' height='20' " + attributes + "/>";
}

class Art : public HeadlessTest {
protected:
    // Each call defines "sample" anew, so a test that calls this twice gets a clip of the new
    // content the second time. The earlier clip stays on the stage, beneath the later one.
    Ref<MovieClip> show(const std::string& content, const std::string& rootAttributes = "") {
        defineSymbol("sample", svg(content, rootAttributes));
        return stage().addChild(makeSymbol("sample"));
    }

    // The extra hundredth of a millisecond carries the clock just past the last frame's moment.
    // Four frames at thirty a second take 133.33... ms, and a rounded sum could otherwise end a
    // hair before the fourth frame.
    void advanceFrames(int count) { advance(Seconds(count / double(FRAMES_PER_SECOND)) + 0.01ms); }

    // The snapshot is 200 units wide and high, twice the view box, so that tests can also look at
    // what lies outside it, such as the point 130,60.
    static uint32_t colorAt(const DisplayObject& view, Point point) {
        return BitmapData::snapshot(view, 200, 200)->pixelAt(point);
    }
};

TEST_F(Art, NamedChildrenTakeTheirPlaceAndStyleFromTheGroupsAroundThem) {
    const auto clip = show(R"svg(
        <g transform="translate(10 20)" fill="#F00" font-family="font_Badaboom">
            <g data-name="card" transform="translate(30 0) scale(-2 1)" opacity="0.5">
                <rect data-name="slot" x="5" y="6" width="10" height="8"/>
            </g>
            <text data-name="title" x="1" y="40" data-width="80" data-height="24" font-size="18" text-anchor="end">Hi</text>
            <rect width="5" height="5"/>
        </g>)svg",
                           "stroke='none'");
    // Groups without a data-name make no child; their transform goes into the named children below
    // them. Here x becomes 10 + 30 - 2x and y becomes 20 + y, which gives the matrix with offsets
    // 40 and 20.
    const auto card = clip->child<MovieClip>("card");
    EXPECT_EQ(card->matrix(), (Matrix{-2, 0, 0, 1, 40, 20}));
    EXPECT_EQ(card->alpha(), 0.5);
    // A dotted name walks down through nested children. The slot keeps its place in the card's own
    // units, untouched by the transforms around it.
    EXPECT_EQ(clip->child("card.slot")->position(), (Point{5, 6}));
    // The slot spans 5 to 15 in the card, and 40 - 2x turns that round to 10 to 30: the left edge
    // comes from the slot's right one. Vertically 20 + 6 gives 26.
    EXPECT_EQ(card->bounds(), (Rect{10, 26, 20, 8}));

    const auto title = clip->child<TextField>("title");
    // The text's x and y mark the top left corner of the field, moved by the outer group: 1 + 10
    // and 40 + 20. The anchor "end" changes the alignment and not the place.
    EXPECT_EQ(title->bounds(), (Rect{11, 60, 80, 24}));
    EXPECT_EQ(title->format(), (TextFormat{font_Badaboom, 18, 0xFF0000, TextAlign::Right}));
    EXPECT_EQ(title->text(), "Hi");
    // The unnamed rectangle covers 10 to 15 by 20 to 25 after the group's translation, and takes
    // its red from the group.
    EXPECT_EQ(colorAt(*clip, {12, 22}), RED);
    EXPECT_THROW(makeSymbol("no such symbol"), Error);
}

TEST_F(Art, TheViewBoxIsTheBoundsUntilCodeAddsOrMovesChildren) {
    const auto clip = show("<rect x='90' width='50' height='20' fill='#F00'/><g data-name='glow'>" +
                           square("x='120' y='50' fill='#0F0'") + "</g>");
    // The glow reaches to 140, yet the bounds stay those of the view box while nobody has touched
    // the children.
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 100, 100}));
    // Plain drawing is cut at the view box, so the rectangle that runs from 90 to 140 does not
    // show at 110. The named child beside it is not cut and shows at 130.
    EXPECT_EQ(colorAt(*clip, {110, 10}), 0u);
    EXPECT_EQ(colorAt(*clip, {130, 60}), GREEN);

    // Moving a child makes the clip measure its children: the glow's right edge is now 120 + 20 +
    // 10 = 150.
    clip->child("glow")->setX(10);
    EXPECT_EQ(clip->width(), 150);
    // A new text field is 100 high, so at y 60 it ends at 160.
    clip->addChild(make<TextField>())->setY(60);
    EXPECT_EQ(clip->height(), 160);
}

TEST_F(Art, ChildrenKeepTheirIdentityAndOrderAcrossFrames) {
    // The red square has no data-frame and shows on all three frames. The badge covers it on
    // frames 2 and 3, and the blue square covers both on 3, so the colour at one point tells the
    // frame.
    const auto clip = show(square("fill='#F00'") + "<g data-frame='2-3'>" + square("data-name='badge' fill='#0F0'") +
                               "</g>" + square("data-frame='3' fill='#00F'"),
                           "data-stop='1'");
    // The badge can be fetched on frame 1, where it does not show yet. Code may therefore keep a
    // pointer to it from the start.
    const auto badge = clip->child("badge");
    const auto added = clip->addChild(make<Sprite>());
    // The order jumps forwards and backwards on purpose. Frames out of range are brought to the
    // nearest one: -4 gives frame 1 and 99 gives frame 3.
    const std::pair<int, uint32_t> steps[] = {{1, RED}, {3, BLUE}, {2, GREEN}, {-4, RED}, {99, BLUE}};
    for (const auto& [frame, color] : steps) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(colorAt(*clip, {10, 10}), color) << frame;
        EXPECT_EQ(clip->child("badge"), badge);
        // A child added by code stays in front, even when the timeline brings in art after it.
        EXPECT_EQ(clip->children().back().get(), added.get());
    }

    // Once code has hidden the badge, coming back to its frame must not show it again, so the red
    // beneath remains visible.
    badge->setVisible(false);
    clip->gotoAndStop(1);
    clip->gotoAndStop(2);
    EXPECT_EQ(colorAt(*clip, {10, 10}), RED);

    // A child that code has moved to another parent belongs there. The timeline must not pull it
    // back when its frames come round.
    stage().addChild(badge);
    clip->gotoAndStop(1);
    clip->gotoAndStop(2);
    EXPECT_EQ(badge->parent(), &stage());
}

TEST_F(Art, PlaysLoopsStopsAndRunsScriptsAlsoOffTheStage) {
    defineSymbol("looping", svg("", "data-frames='3'"));
    // This clip is never added to the stage, and still has to play.
    const auto clip = makeSymbol("looping");
    std::vector<int> scripts;
    for (const int frame : {1, 3})
        clip->addFrameScript(frame, detached([&, frame] { scripts.push_back(frame); }));
    // From frame 1, four steps go 2, 3, 1, 2. The script of the starting frame runs as well, hence
    // 1, 3, 1.
    advanceFrames(4);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_THAT(scripts, ElementsAre(1, 3, 1));

    // The clip stores this script, so the script captures a plain pointer; a Ref in it would make
    // the clip hold itself.
    clip->addFrameScript(3, {clip, [self = clip.get()] { self->gotoAndStop(2); }});
    advanceFrames(5);
    EXPECT_EQ(clip->currentFrame(), 2);
    // A stopped clip must not go on listening for frames, or idle clips would cost time on each
    // one.
    EXPECT_FALSE(clip->hasEventListener(Event::ENTER_FRAME));

    // A stop frame holds a clip that plays into it or begins on it, but gotoAndPlay leaves it:
    // from 1 the clip runs to 4 and stays there through the remaining steps.
    const auto once = show("", "data-frames='5' data-stop='1,4'");
    advanceFrames(2);
    EXPECT_EQ(once->currentFrame(), 1);
    once->gotoAndPlay(1);
    advanceFrames(9);
    EXPECT_EQ(once->currentFrame(), 4);
}

TEST_F(Art, KeysMoveEachPropertyByItself) {
    // Properties are keyed apart from one another. The y of 7 has no key and stays as the
    // transform set it, while the last key, at frame 5, sets the length of the timeline.
    const auto clip = show(R"svg(
        <g transform="translate(50 0)">
            <g data-name="coin" transform="translate(0 7)"
               data-keys="1: x 0 scale 0; 3: scale 1 easeInQuad; 5: x 40 alpha 0"/>
        </g>)svg");
    const auto coin = clip->child("coin");
    EXPECT_EQ(clip->totalFrames(), 5);
    clip->gotoAndStop(2);
    // At frame 2, x is a quarter of the way from frame 1 to frame 5, since the key at 3 does not
    // name it: 40 / 4 = 10, plus 50 from the outer group.
    EXPECT_EQ(coin->localToGlobal({}), (Point{60, 7}));
    // Scale is halfway between its keys at 1 and 3, and the easing squares that: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(coin->scaleY(), 0.25);
    EXPECT_EQ(coin->alpha(), 1);
    clip->gotoAndStop(4);
    EXPECT_EQ(coin->scaleX(), 1);
    // Alpha has no earlier key of its own, so it starts at 1 from the key just before, at frame 3.
    // Frame 4 is halfway from there to 5; counted from frame 1 it would be 0.25.
    EXPECT_EQ(coin->alpha(), 0.5);
}

TEST_F(Art, ANestedClipFollowsItsParentUnlessItHasATimelineOrIsSteered) {
    defineSymbol("spinner", svg("", "data-frames='9'"));
    // Three kinds of nested clip: the follower has frames but no timeline of its own, the second
    // has its own length, and the third plays a symbol with a timeline but first appears on frame
    // 3.
    const auto clip =
        show("<g data-name='follower'>" + square("data-frame='2'") + "</g>" +
                 "<g data-name='own' data-frames='9'/><g data-name='late' data-symbol='spinner' data-frame='3'/>",
             "data-stop='3'");
    const auto frameOf = [&](const char* name) { return clip->child<MovieClip>(name)->currentFrame(); };
    EXPECT_EQ(frameOf("late"), 1);
    advanceFrames(5);
    // The parent stops at 3 and the follower stands there with it, though its own art names no
    // frame beyond 2. The clip with its own timeline has gone on for five steps, from 1 to 6.
    EXPECT_EQ(frameOf("follower"), 3);
    EXPECT_EQ(frameOf("own"), 6);
    // Had it played from the start it would be at 6 too. A lower number shows that it waited until
    // its frame came.
    EXPECT_LE(frameOf("late"), 5);

    // Once steered by code, the follower keeps its frame and no longer goes back to 1 with the
    // parent. Stopping everything then holds the other clip at 6.
    clip->child<MovieClip>("follower")->gotoAndStop(2);
    clip->gotoAndStop(1);
    clip->stopAll();
    advanceFrames(2);
    EXPECT_EQ(frameOf("follower"), 2);
    EXPECT_EQ(frameOf("own"), 6);
}

TEST_F(Art, AButtonShowsItsStatesBetweenWhatLiesBeneathAndAbove) {
    // The black rectangle lies beneath the states and is 30 wide against their 20, so at x 25 it
    // shows whatever the state. The hit area is wider still and comes after the states, but does
    // not cover them.
    defineSymbol("button", svg("<rect width='30' height='20' fill='#000'/>" + square("data-name='up' fill='#F00'") +
                                   square("data-name='over' fill='#0F0'") + square("data-name='down' fill='#00F'") +
                                   "<rect data-name='hit' width='60' height='20'/>" +
                                   "<text data-name='label' y='50' data-width='40'/>",
                               "data-button=''"));
    const auto button = show("<g data-name='buy' data-symbol='button'/>")->child<SimpleButton>("buy");
    EXPECT_EQ(colorAt(*button, {10, 10}), RED);
    // The point 50,10 is outside the visible art and inside the 60 wide hit area, which proves
    // that the hit area alone decides.
    hover(Point{50, 10});
    EXPECT_EQ(colorAt(*button, {10, 10}), GREEN);
    press({50, 10});
    EXPECT_EQ(colorAt(*button, {10, 10}), BLUE);
    EXPECT_EQ(colorAt(*button, {25, 10}), 0xFF000000);
    EXPECT_EQ(button->width(), 100);
    // The same symbol can be made as a button or as a plain clip, and its text field has to be
    // found either way.
    EXPECT_TRUE(makeButtonSymbol("button")->findChild<TextField>("label"));
    EXPECT_TRUE(makeSymbol("button")->findChild<TextField>("label"));
}

TEST_F(Art, IsHitByItsShapeEvenWhereTransparent) {
    const auto clip = show("<circle cx='50' cy='50' r='40' fill='none' stroke='#000' stroke-width='10'/>" +
                           square("fill-opacity='0'") + square("x='80' opacity='0'"));
    // The ring runs from radius 35 to 45. The point 50,8 is 42 from the centre and so lies on the
    // stroke.
    EXPECT_TRUE(clip->hitTestPoint({50, 8}));
    // Zero opacity, on the fill or on the whole shape, still leaves something to hit; a fill of
    // "none", as in the middle of the ring, does not.
    EXPECT_TRUE(clip->hitTestPoint({2, 2}));
    EXPECT_TRUE(clip->hitTestPoint({98, 2}));
    EXPECT_FALSE(clip->hitTestPoint({50, 50}));
}

TEST_F(Art, ClipsAndSlices) {
    const auto clipped = show("<g data-name='window' data-clip='0 0 10 20'>" + square("fill='#F00'") + "</g>");
    EXPECT_EQ(colorAt(*clipped, {5, 5}), RED);
    // The red square reaches to 20, but its group's window ends at 10.
    EXPECT_EQ(colorAt(*clipped, {15, 5}), 0u);

    const auto frame =
        show("<rect width='100' height='100' fill='#00F'/>" + square("fill='#F00'"), "data-slice='20 20 60 60'");
    // The slice keeps the outer 20 units at their size and stretches the middle 60 to 160. The red
    // corner therefore still ends at 20; scaled evenly, it would end at 40 and cover the point at
    // 24.
    frame->setWidth(200);
    EXPECT_EQ(colorAt(stage(), {18, 5}), RED);
    EXPECT_EQ(colorAt(stage(), {24, 5}), BLUE);
    EXPECT_EQ(colorAt(stage(), {195, 5}), BLUE);
}

TEST_F(Art, APictureKeepsItsDensityJoinsSharedPiecesAndRendersOnAnyThread) {
    // The gradient called green holds blue, so a blue pixel can only come from this file's own
    // definition. The coin is not defined here and has to be joined in from the shared pieces.
    const std::string file = svg(R"svg(
        <defs><linearGradient id="green"><stop stop-color="#00F"/></linearGradient></defs>
        <rect width="20" height="20" fill="url(#green)"/>
        <use href="#coin" x="60" y="60"/>
        <text y="95" font-family="font_Badaboom" font-size="20">Hi</text>)svg");
    const auto render = [&] { return renderPicturePng(file, 3); };
    // The async policy forces real threads, so two renderings may overlap while this one waits.
    // Both read the same string, which outlives the futures.
    auto first = std::async(std::launch::async, render);
    auto second = std::async(std::launch::async, render);
    const std::string png = first.get();
    EXPECT_EQ(png, second.get());

    const auto picture = BitmapData::decode(png);
    // The size is in units and not in pixels: the picture is 100 wide at density 3, which it reads
    // back from the PNG itself.
    EXPECT_EQ(picture->width(), 100);
    EXPECT_EQ(picture->density(), 3);
    EXPECT_EQ(picture->pixelAt({10, 10}), BLUE);
    EXPECT_NE(picture->pixelAt({60, 60}), 0u);
    EXPECT_THROW(renderPicturePng("<svg", 3), std::runtime_error);
}

TEST_F(Art, ALargePolygonDrawnInBandsLooksAsDrawnWhole) {
    // Long wedges around a point under a gradient, a frame with a hole, and a star that crosses itself: each band of
    // a large picture sees only its rows of such polygons, and must draw them as one painter drawing them whole does,
    // but for a unit or two along an edge where a band's cut rounds a point.
    using Outline = std::vector<QPointF>;
    // Fill is the SVG text of a paint and brush the same paint for QPainter. The two must be
    // changed together, or the comparison fails for reasons that have nothing to do with bands.
    struct Figure {
        std::vector<Outline> outlines;
        std::string fill;
        QBrush brush;
        Qt::FillRule rule = Qt::WindingFill;
        double opacity = 1;
    };
    QRadialGradient fade(QPointF(50, 50), 60);
    fade.setStops({{0, QColor(255, 255, 0)}, {1, QColor(0, 0, 255, 51)}});
    // SVG blends colour and opacity apart from each other, while Qt by default blends
    // premultiplied colours. The stops match the SVG below: 51 of 255 is its opacity of 0.2.
    fade.setInterpolationMode(QGradient::ComponentInterpolation);
    const Figure figures[] = {
        {{{{50, 50}, {99, 42}, {99, 58}},
          {{50, 50}, {58, 99}, {42, 99}},
          {{50, 50}, {1, 58}, {1, 42}},
          {{50, 50}, {42, 1}, {58, 1}},
          {{50, 50}, {95, 80}, {85, 90}},
          {{50, 50}, {5, 80}, {15, 90}},
          {{50, 50}, {95, 20}, {85, 10}},
          {{50, 50}, {5, 20}, {15, 10}},
          {{50, 50}, {99, 30}, {99, 35}},
          {{50, 50}, {1, 30}, {1, 35}},
          {{50, 50}, {99, 70}, {99, 65}},
          {{50, 50}, {1, 70}, {1, 65}}},
         "url(#fade)",
         fade,
         Qt::WindingFill,
         0.5},
        {{{{5, 5}, {40, 5}, {40, 40}, {5, 40}}, {{15, 15}, {15, 30}, {30, 30}, {30, 15}}},
         "#F00",
         QColor(255, 0, 0),
         Qt::OddEvenFill},
        {{{{70, 95}, {80, 62}, {90, 95}, {62, 74}, {98, 74}}}, "#00A000", QColor(0, 160, 0)},
    };
    constexpr double DENSITY = 8;

    std::string content = R"svg(<defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="60">
        <stop stop-color="#FF0"/><stop offset="1" stop-color="#00F" stop-opacity="0.2"/></radialGradient></defs>)svg";
    QImage whole(int(100 * DENSITY), int(100 * DENSITY), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outlines and the gradient are given in the units of the view box, and the scale brings
    // both to the 800 by 800 pixels.
    painter.scale(DENSITY, DENSITY);
    painter.setPen(Qt::NoPen);
    for (const Figure& figure : figures) {
        std::string path;
        QPainterPath drawn;
        drawn.setFillRule(figure.rule);
        for (const Outline& outline : figure.outlines) {
            drawn.addPolygon(QPolygonF(QList<QPointF>(outline.begin(), outline.end())));
            drawn.closeSubpath();
            // The first point is known by its address, so the loop must run by reference. The
            // result reads like "M50,50 99,42 99,58 Z", where pairs after the first count as
            // lines.
            for (const QPointF& point : outline)
                path += fmt::format("{}{},{} ", &point == &outline.front() ? "M" : "", point.x(), point.y());
            path += "Z ";
        }
        content += fmt::format("<path d='{}' fill='{}' fill-opacity='{}' fill-rule='{}'/>", path, figure.fill,
                               figure.opacity, figure.rule == Qt::OddEvenFill ? "evenodd" : "nonzero");
        // Set for each figure, since the painter keeps its state: without it the opacity of 0.5
        // would carry over from the wedges to the frame and the star.
        painter.setOpacity(figure.opacity);
        painter.setBrush(figure.brush);
        painter.drawPath(drawn);
    }
    painter.end();
    const QImage banded = BitmapData::decode(renderPicturePng(svg(content), DENSITY))->image();

    // An assertion and not an expectation, since the loop below reads both images at the same
    // coordinates.
    ASSERT_EQ(banded.size(), whole.size());
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb one = banded.pixel(x, y);
            const QRgb other = whole.pixel(x, y);
            // Takes the largest difference in one channel over the whole picture. An average would
            // hide a thin seam between two bands.
            worst = std::max({worst, std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                              std::abs(qBlue(one) - qBlue(other)), std::abs(qAlpha(one) - qAlpha(other))});
        }
    }
    EXPECT_LE(worst, 2);
}

TEST_F(Art, AWideDetailedFigureDrawnInColumnsLooksAsDrawnWhole) {
    // A wave with holes, as wide and detailed as a line of lettering, once filled and once filled and outlined: it is
    // cut in columns, and must still look as one painter drawing it whole.
    QPainterPath wave;
    std::string path = "M2,40 ";
    wave.moveTo(2, 40);
    // Twelve waves of 8 units lead from 2 to 98. The path text and the Qt path are built side by
    // side and must stay the same curve, point for point.
    for (int step = 0; step < 12; ++step) {
        const double x = 2 + 8 * step;
        wave.cubicTo(x + 2, 30, x + 6, 50, x + 8, 40);
        path += fmt::format("C{},30 {},50 {},40 ", x + 2, x + 6, x + 8);
    }
    wave.lineTo(98, 70);
    wave.lineTo(2, 70);
    wave.closeSubpath();
    path += "L98,70 L2,70 Z ";
    // Six ovals, 8 wide and 12 high, centred at x 8, 24 and so on to 88. The even-odd rule makes
    // them holes whichever way they turn.
    for (int hole = 0; hole < 6; ++hole) {
        const double x = 8 + 16 * hole;
        wave.moveTo(x + 4, 58);
        wave.cubicTo(x + 4, 62, x + 2, 64, x, 64);
        wave.cubicTo(x - 2, 64, x - 4, 62, x - 4, 58);
        wave.cubicTo(x - 4, 54, x - 2, 52, x, 52);
        wave.cubicTo(x + 2, 52, x + 4, 54, x + 4, 58);
        wave.closeSubpath();
        // The numbered arguments are the five x values from right to left. The first hole, centred
        // at 8, starts as "M12,58 C12,62 10,64 8,64".
        path += fmt::format("M{0},58 C{0},62 {1},64 {2},64 C{3},64 {4},62 {4},58 C{4},54 {3},52 {2},52 C{1},52 {0},54 "
                            "{0},58 Z ",
                            x + 4, x + 2, x, x - 2, x - 4);
    }
    wave.setFillRule(Qt::OddEvenFill);
    constexpr double DENSITY = 8;
    // Renders the path and draws it whole, then returns the largest channel difference. The plain
    // image takes its size from the rendered one, so both can be read at the same points.
    const auto differences = [&](bool outlined) {
        const std::string content =
            fmt::format("<path d='{}' fill='#0A0' fill-rule='evenodd' {}/>", path,
                        outlined ? "stroke='#000' stroke-width='1.5' stroke-linejoin='round' stroke-linecap='round'"
                                 : "stroke='none'");
        const QImage cut = BitmapData::decode(renderPicturePng(svg(content), DENSITY))->image();
        QImage whole(cut.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(DENSITY, DENSITY);
        painter.setBrush(QColor(0, 170, 0));
        // The pen's width is in art units and grows with the scale: 1.5 becomes 12 pixels. Cap and
        // join have to match the attributes above.
        painter.setPen(outlined ? QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        painter.drawPath(wave);
        painter.end();
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                // As stored, premultiplied, so that a faint pixel's colour counts as little as it shows.
                const QRgb one = qPremultiply(cut.pixel(x, y));
                const QRgb other = qPremultiply(whole.pixel(x, y));
                worst = std::max({worst, std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                  std::abs(qBlue(one) - qBlue(other)), std::abs(qAlpha(one) - qAlpha(other))});
            }
        }
        return worst;
    };
    // Qt lays its curves as lines in pixels here, and in the art's own units when drawn whole, which moves an edge by
    // a fraction of a pixel; a missing piece, a seam or a wrong winding would differ by far more.
    constexpr int MOST = 32;
    for (const bool outlined : {false, true})
        EXPECT_LE(differences(outlined), MOST) << (outlined ? "outlined" : "filled");
}

TEST_F(Art, StillsMadeAtOnceFromManyFilesPaintAsEachFileDrawnByItself) {
    constexpr int FILES = 12;
    constexpr int COLUMNS = 4;
    constexpr int CELL = 120; // Art spills a pixel over its view box, so the files keep apart.
    // The gradient has the same id in each file but another colour, so a mix-up between files
    // shows at once. The empty named groups split the drawing into separate stills with children
    // between them. Position, radius, colour and text depend on the index; file 5 has its
    // rectangle at x 5 and a circle of radius 15.
    const auto fileOf = [](int index) {
        return svg(fmt::format(R"svg(
            <defs><linearGradient id="fade"><stop stop-color="#{0:06X}"/><stop offset="1" stop-color="#FFF"/></linearGradient></defs>
            <rect x="{1}" y="2" width="30" height="20" fill="url(#fade)"/>
            <g data-name="between"/>
            <circle cx="70" cy="25" r="{2}" fill="#{0:06X}" stroke="#000" stroke-width="3"/>
            <g data-name="again"/>
            <use href="#coin" x="5" y="45"/>
            <text x="55" y="90" font-family="font_VAG" font-size="20" fill="#{0:06X}">{1}</text>)svg",
                               0x13579B * (index + 1) & 0xFFFFFF, index, 10 + index));
    };
    // Integer division comes before the multiplication: index 5 gives column 1 and row 1, hence
    // 120,120.
    const auto cellOf = [](int index) { return QPoint(index % COLUMNS * CELL, index / COLUMNS * CELL); };
    const auto sheet = make<Sprite>();
    for (int index = 0; index < FILES; ++index) {
        const std::string name = fmt::format("many{}", index);
        defineSymbol(name, fileOf(index));
        const auto clip = sheet->addChild(makeSymbol(name));
        clip->setPosition(cellOf(index).x(), cellOf(index).y());
        // Asked at once, before a worker can have finished it.
        EXPECT_EQ(clip->getChildAt(0)->bounds(), (Rect{double(index), 2, 30, 20}));
    }

    // Both sides are brought to one format, since they are compared as whole images and must match
    // exactly.
    const QImage painted = BitmapData::snapshot(*sheet, CELL * COLUMNS, CELL * FILES / COLUMNS)
                               ->image()
                               .convertToFormat(QImage::Format_ARGB32);
    for (int index = 0; index < FILES; ++index) {
        const QImage alone =
            BitmapData::decode(renderPicturePng(fileOf(index), 1))->image().convertToFormat(QImage::Format_ARGB32);
        // A file drawn at density 1 is 100 by 100, so the copy takes that much from the cell and
        // leaves out the gap of 20.
        EXPECT_EQ(painted.copy({cellOf(index), alone.size()}), alone) << index;
    }
}

// A screen does not wait for the picture of a very large still: a worker draws it while the frames go on without it,
// and then it shows as a settled frame draws it. A headless run takes it at the sixth frame.
TEST_F(Art, AVeryLargeStillIsDrawnOnAWorkerWhileTheFramesGoOn) {
    setScreenSize({1200, 1000});
    stage().setColor(0x000000);
    Stage::setDrawingBudget(3ms);
    const auto disc = show("<circle cx='50' cy='50' r='50' fill='#F00'/>");
    // The disc becomes 1200 pixels across, with its centre at 600,600, so the point read at
    // 600,500 lies well inside it.
    disc->setScale(12);
    QImage frame(1200, 1000, QImage::Format_RGB32);
    // Reads the frame as it is at the time of the call. The mask drops the top byte, which carries
    // no colour in this format.
    const auto centre = [&] { return frame.pixel(600, 500) & 0xFFFFFF; };
    stage().render(frame);
    EXPECT_EQ(centre(), 0u);
    // The stage has to ask for another painting although nothing on it moves, or the finished
    // picture would not reach the screen.
    EXPECT_TRUE(stage().needsPaint());
    advance(PAINT_FRAME);
    stage().render(frame);
    EXPECT_EQ(centre(), 0u);
    advance(5 * PAINT_FRAME);
    stage().render(frame);
    EXPECT_EQ(centre(), 0xFF0000u);
    // A copy of its own, as the next render paints into the same frame.
    const QImage drawn = frame.copy();
    stage().invalidateAll();
    // Settling first means that the picture is drawn before the render, which gives the reference
    // for what the worker made.
    stage().settle();
    stage().render(frame);
    EXPECT_EQ(frame, drawn);
}

TEST_F(Art, TheCheckFindsWhatTheRendererWouldIgnore) {
    // Pairs a piece of SVG with words its fault must contain. Each piece may have just one fault,
    // since the check below accepts a list of exactly one. In the case of two children the second
    // sits in an unnamed group, which makes no level of its own, so the names still clash.
    const std::pair<std::string, const char*> cases[] = {
        {"<clipPath/>", "<clipPath>"},
        {square("style='filter: blur(2px)'"), "filter"},
        {square("fill='rgba(0,0,0,0.5)'"), "no colour"},
        {square("fill='url(#nowhere)'"), "no id nowhere"},
        {square("fill='url(#coin)'"), "cannot be used"},
        {"<radialGradient id='a'/>", "needs its r"},
        {"<g id='a'/><g id='a'/>", "twice"},
        {"<g data-name='a'/><g><g data-name='a'/></g>", "two children"},
        {"<g data-symbol='nothing'/>", "no symbol"},
        {"<g data-keys='1: size 2'/>", "key frame"},
        {"<g data-frames='2'>" + square("data-frame='3'") + "</g>", "no frame"},
        {"<text font-family='Serif'>a</text>", "typeface"},
        {"<g>", "line 1"},
    };
    for (const auto& [content, fault] : cases)
        EXPECT_THAT(findArtFaults(svg(content)), ElementsAre(HasSubstr(fault))) << content;
}

TEST_F(Art, EverySymbolIsSoundAndBuildsOnEveryFrame) {
    std::set<std::string> names;
    for (const std::string& path : symbolPaths()) {
        SCOPED_TRACE(path);
        // Symbols are found by name alone, whatever their path, so two files with one name would
        // hide each other.
        EXPECT_TRUE(names.insert(symbolNameOf(path)).second) << "The name is taken";
        const std::vector<std::string> faults = findArtFaults(resource(path));
        EXPECT_THAT(faults, IsEmpty());
        // Art with faults is reported above and not built, so that one bad file does not stop the
        // test for the rest.
        if (!faults.empty())
            continue;
        const auto clip = makeSymbol(symbolNameOf(path));
        for (int frame = 1; frame <= clip->totalFrames(); ++frame)
            clip->gotoAndStop(frame);
    }
    // Without this the test would pass when no symbols are found at all.
    EXPECT_FALSE(names.empty());
}

TEST_F(Art, ArtReadAheadIsTheArtInUse) {
    readSymbolsAhead({"assets/art/"});
    // From the other end, so that this thread and the reader meet halfway, each finding what the other has read.
    std::vector<std::string> names = symbolNames();
    std::ranges::reverse(names);
    // Holds addresses and not copies: the test is about being handed the very same node again.
    std::map<std::string, const ArtNode*> read;
    for (const std::string& name : names) {
        read[name] = &symbolArt(name);
        EXPECT_EQ(makeSymbol(name)->symbolName(), name);
    }
    // Reading ahead a second time must leave the nodes in place, as clips may be using them.
    readSymbolsAhead({"assets/art/"});
    for (const auto& [name, art] : read)
        EXPECT_EQ(&symbolArt(name), art) << name;
}

TEST_F(Art, EveryStandInPictureIsSound) {
    for (const std::string& path : resourcePaths("standin/content/images/")) {
        EXPECT_THAT(findArtFaults(resource(path)), IsEmpty()) << path;
        // A quarter of the normal density is enough to show that the file can be drawn and
        // decoded.
        EXPECT_TRUE(BitmapData::decode(renderPicturePng(resource(path), 0.25))) << path;
    }
}

TEST_F(Art, TheSharedPiecesAreSoundAndNoIdOccursTwice) {
    // One set serves all the shared files, because art refers to a piece by its id without naming
    // a file.
    std::set<QString> ids;
    for (const std::string& path : resourcePaths(SvgFile::SHARED_FOLDER)) {
        EXPECT_THAT(findArtFaults(resource(path)), IsEmpty()) << path;
        SvgElement::parse(resource(path)).forEach([&](const SvgElement& element) {
            const QString id = element.value("id");
            // Elements without an id are let through before the insertion, or the second of them
            // would count as a repeated id.
            EXPECT_TRUE(id.isEmpty() || ids.insert(id).second) << path << ": " << id.toStdString();
        });
    }
}

} // namespace

} // namespace vq
