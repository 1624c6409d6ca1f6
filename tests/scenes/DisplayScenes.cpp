/*
 * Draws the display code's shapes, pictures, masks, blend modes and filters into a grid of
 * captioned cells, and takes one picture per test. cell() hands out the next free place, and
 * addBadge() fills it with a standard badge, so that effects can be compared on the same drawing.
 * The grid's order is simply the order of the calls: a cell added in the middle moves all those
 * after it.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

constexpr uint32_t INK = 0x2B2350;
constexpr uint32_t BLUE = 0x2E9BF0;
constexpr uint32_t GAIN = 0x4CC43C;
constexpr uint32_t LOSS = 0xF0474F;
constexpr uint32_t GOLD = 0xFFB820;
constexpr uint32_t WHITE = 0xFFFFFF;

/// A grid of captioned cells, at a scale that is no whole number.
class DisplaySheet : public HeadlessTest {
protected:
    // Both tests fill 20 cells, which makes four rows of five.
    static constexpr int COLUMNS = 5;
    static constexpr Size CELL{150, 140};

    DisplaySheet() {
        stage().setColor(0x4A6FC0);
        // The uneven scale puts many edges between whole pixels, where faults in smoothing and
        // joins are easiest to see.
        stage().setContentScale(1.35, 1.35);
        m_sheet->setScale(1.35);
    }

    /// The next cell, with room for 120 by 100.
    Sprite& cell(const std::string& caption) {
        // Read before the holder is added, so the first cell gets 0. Index 7 lands in column 7 % 5
        // = 2 and row 7 / 5 = 1, at x = 18 + 2 * 150 = 318 and y = 32 + 140 = 172.
        const int index = m_sheet->numChildren();
        const auto holder = m_sheet->addChild(make<Sprite>());
        holder->setPosition(18 + index % COLUMNS * CELL.width, 32 + index / COLUMNS * CELL.height);
        const auto title = holder->addChild(make<TextField>(TextFormat{.size = 12, .color = WHITE}, caption));
        title->setAutoSize(AutoSize::Left);
        // The caption sits above the holder's origin, which leaves (0, 0) as the top left corner
        // for the cell's content.
        title->setY(-26);
        return *holder;
    }

    static Ref<Sprite> badge() {
        const auto view = make<Sprite>();
        // The 2 wide outline is centred on its path, so a rectangle from 1 to 99 by 1 to 79 fills
        // exactly 100 by 80. The snapshot and the alpha ramp in ShapesAndPictures rely on that
        // size.
        view->graphics().lineStyle(2, INK).beginLinearGradientFill({0, 0}, {0, 80},
                                                                   {{0xFCE640, 1, 0}, {0xFF8A2A, 1, 1}});
        view->graphics().drawRoundRect(1, 1, 98, 78, 30);
        view->addChild(make<Shape>())->graphics().lineStyle(2, INK).beginFill(BLUE).drawStar({40, 42}, 5, 13, 28, -90);
        return view;
    }

    // A 40 by 40 picture for nine-slice scaling. With the grid at 16, 16, 8, 8 the corners are 16
    // wide and only the middle 8 stretch. The white dot spans 7 to 13, inside the top left corner,
    // so it must stay round, and it shows which way the picture is turned.
    static Ref<Shape> frame() {
        const auto view = make<Shape>();
        view->graphics().lineStyle(2, INK).beginFill(GAIN).drawRoundRect(1, 1, 38, 38, 24).endFill();
        view->graphics().noLine().beginFill(WHITE).drawCircle(10, 10, 3);
        return view;
    }

    Ref<Sprite> addBadge(const std::string& caption) { return cell(caption).addChild(badge()); }

private:
    // Set up before the constructor's body runs, which is why the body can already scale it.
    Ref<Sprite> m_sheet = stage().addChild(make<Sprite>());
};

TEST_F(DisplaySheet, ShapesAndPictures) {
    // Both outlines belong to one fill, so the area they share is left empty and forms the hole.
    cell("Even-odd hole").graphics().beginFill(GOLD).drawRect(0, 0, 120, 90).drawRoundRect(25, 20, 70, 50, 43);
    cell("Radial gradient")
        .graphics()
        .beginRadialGradientFill({35, 30}, 65, {{WHITE, 1, 0}, {LOSS, 1, 1}})
        .drawCircle(50, 45, 45);
    cell("Wedge").graphics().lineStyle(2, INK).beginFill(0x1CE3F4).drawWedge({50, 45}, 44, -90, 250);
    // Thickness 0 asks for a hairline. The loop draws seven of them, from y = 0 to 90, before the
    // thick line goes on top.
    Graphics& lines = cell("Lines and hairlines").graphics().lineStyle(0, WHITE, 0.5);
    for (int y = 0; y <= 90; y += 15)
        lines.moveTo(0, y).lineTo(120, y);
    lines.lineStyle(5, GOLD).moveTo(4, 80).lineTo(35, 30).lineTo(60, 60).curveTo(100, 80, 116, 8);
    const auto tile = make<Shape>();
    tile->graphics().beginFill(GAIN).drawRect(0, 0, 7, 7).beginFill(INK).drawCircle(3.5, 3.5, 2);
    cell("Tiled fill")
        .graphics()
        .beginBitmapFill(*BitmapData::snapshot(*tile))
        .drawPolygon({{0, 90}, {40, 10}, {70, 50}, {120, 0}, {120, 90}});

    cell("Nine-slice").addChild(make<ScaleBitmap>(frame(), Rect{16, 16, 8, 8}))->setSize(120, 90);
    const auto mirrored = cell("Mirrored slices").addChild(make<ScaleBitmap>(frame(), Rect{16, 16, 8, 8}));
    mirrored->setSize(120, 60);
    mirrored->setScaleX(-1);
    // The flip turns the picture about x = 0, so it reaches from 0 back to -120. Moving it by its
    // width of 120 returns it to the cell.
    mirrored->setX(120);
    const auto inset = cell("Grid on a shape").addChild(make<Shape>());
    inset->graphics().beginFill(0).drawRoundRect(0, 0, 6, 6, 3);
    // The shape is only 6 by 6, and the grid leaves 2 on every side, so the size set below
    // stretches just the 2 by 2 middle.
    inset->setScale9Grid(Rect{2, 2, 2, 2});
    inset->setFilters({DropShadowFilter{.distance = 2, .blurX = 2, .blurY = 2, .inner = true},
                       DropShadowFilter{.distance = 2, .color = WHITE, .blurX = 2, .blurY = 2}});
    inset->setAlpha(0.25);
    inset->setSize(120, 60);
    cell("Snapshot").addChild(make<Bitmap>(BitmapData::snapshot(*badge(), 100, 80)));
    Sprite& strip = cell("Pieces, no seams");
    // Eleven pieces, each 11 wide, touch without overlapping. Scaled by 1.35 the joins are 14.85
    // apart, so they miss whole units and would show up as thin lines if edges were blended
    // separately.
    for (int index = 0; index < 11; ++index)
        strip.addChild(make<Bitmap>(make<BitmapData>(11, 60, GOLD, 1)))->setX(11 * index);

    const auto turned = addBadge("Rotation, uneven scale");
    turned->setScaleY(0.6);
    turned->setRotation(25);
    turned->setX(25);
    for (const int angle : {50, 310}) {
        const auto card = addBadge("Turned " + std::to_string(angle) + " degrees");
        // The perspective belongs to the parent and is centred on the badge's middle. The angles
        // 50 and 310 are equal turns in opposite directions.
        card->parent()->setPerspectiveCenter(Point{50, 40});
        card->setRotationY(angle);
    }
    const auto clipped = addBadge("Clip mask at alpha 0");
    const auto circle = clipped->parent()->addChild(make<Shape>());
    // The fill is fully transparent, so the badge stays visible inside the circle only if the mask
    // goes by shape and not by alpha. The mask shares the badge's parent, and so its coordinates.
    circle->graphics().beginFill(0, 0).drawCircle(45, 40, 36);
    clipped->setMask(circle);
    const auto fading = addBadge("Alpha mask");
    const auto ramp = fading->parent()->addChild(make<Shape>());
    // Alpha runs from 1 at the top to 0 at y = 80, the badge's full height.
    ramp->graphics().beginLinearGradientFill({0, 0}, {0, 80}, {{0, 1, 0}, {0, 0, 1}}).drawRect(0, 0, 100, 80);
    // Both the mask and the masked badge are cached as bitmaps here, unlike in the clip mask
    // above. This is what asks for masking by alpha.
    ramp->setCacheAsBitmap(true);
    fading->setCacheAsBitmap(true);
    fading->setMask(ramp);

    addBadge("Add")->setBlendMode(BlendMode::Add);
    addBadge("Screen")->setBlendMode(BlendMode::Screen);
    addBadge("Tint")->setColorTransform(ColorTransform::tint(LOSS, 0.6));
    addBadge("Half alpha")->setAlpha(0.5);
    addBadge("Far away")->setZ(400);
    shoot("display-shapes");
}

TEST_F(DisplaySheet, Filters) {
    addBadge("Glow")->setFilters({GlowFilter{.color = WHITE, .blurX = 9, .blurY = 9, .quality = 3}});
    addBadge("Inner glow")->setFilters({GlowFilter{.color = WHITE, .blurX = 20, .blurY = 20, .inner = true}});
    addBadge("Shadow")->setFilters(
        {DropShadowFilter{.distance = 6, .alpha = 0.7, .blurX = 6, .blurY = 6, .quality = 3}});
    addBadge("Inner shadow")->setFilters({DropShadowFilter{.distance = 8, .blurX = 8, .blurY = 8, .inner = true}});
    addBadge("Blur 12 by 1")->setFilters({BlurFilter{.blurX = 12, .blurY = 1}});
    addBadge("Hue 120")->setFilters({ColorMatrixFilter{ColorMatrix().adjustHue(120)}});
    addBadge("No saturation")->setFilters({ColorMatrixFilter{ColorMatrix().adjustSaturation(-100)}});
    addBadge("Contrast, brightness")
        ->setFilters({ColorMatrixFilter{ColorMatrix().adjustContrast(40).adjustBrightness(50)}});
    addBadge("Strength 1000")->setFilters({GlowFilter{.color = WHITE, .blurX = 10, .blurY = 10, .strength = 1000}});
    // An edge case: neither a glow of strength 0 nor a blur of 0 has anything to add to the badge.
    addBadge("Strength 0, blur 0")->setFilters({GlowFilter{.strength = 0}, BlurFilter{.blurX = 0, .blurY = 0}});

    // Stacks the same words in three formats in one cell, all with the same filters, so that an
    // outline can be judged on large and small letters.
    const auto addLabels = [this](const std::string& caption, const vq::Filters& filters) {
        Sprite& holder = cell(caption);
        for (const TextFormat& format :
             {TextFormat{font_Badaboom, 34, 0xFCE640}, {font_VAG, 20, WHITE}, {font_VAG, 13, WHITE}}) {
            // The bounds already include the caption, so the first label starts below it and each
            // later one below the label before.
            const double top = holder.localBounds().bottom();
            const auto label = holder.addChild(make<TextField>(format, "Buy $1,250"));
            label->setAutoSize(AutoSize::Left);
            label->setY(top);
            label->setFilters(filters);
        }
    };
    for (const int stroke : {1, 2, 3, 5, 8}) {
        // Blur and strength grow together: stroke 3 gives a blur of 3 and a strength of 12, the
        // same figures as the outline used in the two cells after this loop.
        addLabels("Outline " + std::to_string(stroke),
                  {GlowFilter{.color = 0, .blurX = 1.0 * stroke, .blurY = 1.0 * stroke, .strength = 4.0 * stroke}});
    }
    const GlowFilter outline{.color = 0, .blurX = 3, .blurY = 3, .strength = 12};
    const DropShadowFilter depth{.distance = 3, .angle = 70, .blurX = 0, .blurY = 0, .strength = 3, .quality = 3};
    // Filters work in turn on the result of the one before. Here the outlined letters cast the
    // depth, while in the next cell the outline goes round letters and depth together.
    addLabels("Outline, then depth", {outline, depth});
    addLabels("Depth, then outline", {depth, outline});
    addLabels("Button label",
              {GlowFilter{.color = 0, .alpha = 0.4, .blurX = 4, .blurY = 4, .strength = 20, .quality = 3}});
    addLabels("Strength 1000", {GlowFilter{.color = INK, .blurX = 2, .blurY = 2, .strength = 1000, .quality = 3}});
    addLabels("Soft glow", {GlowFilter{.color = GAIN, .blurX = 9, .blurY = 9, .quality = 3}});
    shoot("display-filters");
}

} // namespace
} // namespace vq
