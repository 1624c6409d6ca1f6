/*
 * Keeps a centred background, a clipped row of mission tiles and a tab in step while tweens change
 * the panel's height and width. The height tween goes through setShownHeight(), which moves the
 * strip, the tab and the panel itself; layOutRow() starts the width tween when a tile joins or
 * leaves. Both lead to followBackground(), which recentres the row and redraws its clip from the
 * background's current width and m_shownHeight. The child order of m_content is the order of the
 * row, and a leaving tile keeps its place there until its lift has ended.
 */
#include "missions/panel/MissionsPanelView.h"

#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Props.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr Rect BACKGROUND_GRID{27, 2, 6, 28};
constexpr int OPEN_HEIGHT = 66;
constexpr int FOLDED_HEIGHT = 15;
constexpr double LEAST_WIDTH = 160;
constexpr double ROW_Y = 2;
constexpr double LEFT_MARGIN = 4;
constexpr double RIGHT_MARGIN = 2;
constexpr double TILE_STEP = 206;
constexpr double OUT_OF_SIGHT_Y = -100;
constexpr double MOVE_SECONDS = 0.5;

/// Open, it lets the tiles hang a little below the background; folded, it hides them.
double clipHeightFor(double backgroundHeight) {
    // Open, 66 * 1.45 - 20 = 75.7, almost 10 below the background; folded, 15 * 1.45 - 20 = 1.75.
    return backgroundHeight * 1.45 - 20;
}

/// The folded strip holds nothing, so as the panel folds it slips up and leaves the tab: behind the options bar on
/// the web, and on the device, where no bar lies above it, fading as it goes.
int riseAt(int height) {
    // In whole numbers, so the product has to come before the division: at 40 it is 15 * 26 / 51 =
    // 7, where 26 / 51 alone would be 0. The ends are exact: 0 at 66 and 15 at 15.
    return FOLDED_HEIGHT * (OPEN_HEIGHT - height) / (OPEN_HEIGHT - FOLDED_HEIGHT);
}

/// Of the strip, and of the clip of the tiles, whose top edges would show where the strip was.
double stripAlphaAt(int height) {
    return Config::isMobile() ? static_cast<double>(height - FOLDED_HEIGHT) / (OPEN_HEIGHT - FOLDED_HEIGHT) : 1;
}

double tileX(int index) {
    return LEFT_MARGIN + TILE_STEP * index;
}

} // namespace

MissionsPanelView::MissionsPanelView() {
    m_bgBitmap = addChild(make<ScaleBitmap>(makeSymbol(MissionsAssets::MissionsPanelBG), BACKGROUND_GRID));
    m_bgBitmap->setWidth(LEAST_WIDTH);
    m_expandBtn = addChild(make<MissionsPanelExpandBtn>(Lexicon::get("missions.panel.EXPAND_BUTTON_LABEL")));
    m_expandBtn->setX(centredIn(0, m_expandBtn->width()));
    m_expandBtn->setSelected(true);
    m_content = addChild(make<Sprite>());
    m_contentMask = addChild(make<Shape>());
    m_content->setMask(m_contentMask);
    // Comes last because it touches the background, the tab, the row and the clip. The folded
    // height matches m_shown, which starts false.
    setShownHeight(FOLDED_HEIGHT);
}

Ref<MissionsPanelItemView> MissionsPanelView::addMission(const Ref<MissionVO>& mission) {
    auto tile = make<MissionsPanelItemView>(mission);
    // The count is read before the tile joins, so it is the new tile's index: a third tile starts
    // at 4 + 206 * 2 = 416.
    tile->setPosition(tileX(m_content->numChildren()), OUT_OF_SIGHT_Y);
    m_content->addChild(tile);
    tween(*tile).to(prop::y, 0).seconds(MOVE_SECONDS).ease(Ease::OutCubic);
    layOutRow();
    return tile;
}

// During the lift the tile is still a child of m_content, so the other indices and the row's width
// change only when takeOut() runs.
void MissionsPanelView::removeMission(const Ref<MissionsPanelItemView>& tile) {
    if (!tile)
        return;
    const Task finish{this, [this, leaving = tile.get()] { takeOut(*leaving); }};
    tween(*tile).to(prop::y, OUT_OF_SIGHT_Y).seconds(MOVE_SECONDS).ease(Ease::InCubic).then(finish);
}

void MissionsPanelView::removeMissionAt(int index) {
    if (index >= 0 && index < m_content->numChildren())
        removeMission(dynamic_cast<MissionsPanelItemView*>(m_content->getChildAt(index)));
}

void MissionsPanelView::takeOut(MissionsPanelItemView& tile) {
    // Leaves the row first, so that layOutRow() counts and places only the tiles that remain.
    tile.removeFromParent();
    tile.retire();
    layOutRow();
}

Ref<MissionsPanelItemView> MissionsPanelView::getMissionView(const Ref<MissionVO>& mission) const {
    for (const Ref<DisplayObject>& child : m_content->allChildren()) {
        // The cast is not checked for null, so m_content must hold nothing but tiles.
        if (auto tile = child.as<MissionsPanelItemView>(); tile->mission() == mission)
            return tile;
    }
    return nullptr;
}

void MissionsPanelView::setShown(bool shown) {
    // Setting the same value again starts no tween and sends no event. m_shown changes at once
    // while the height follows, so a listener to TOGGLED already gets the final restingHeight().
    if (std::exchange(m_shown, shown) == shown)
        return;
    m_expandBtn->setSelected(!shown);
    tween(*this)
        .to(property<&MissionsPanelView::shownHeight, &MissionsPanelView::setShownHeight>,
            shown ? OPEN_HEIGHT : FOLDED_HEIGHT)
        .seconds(MOVE_SECONDS)
        .ease(Ease::InOutCubic);
    dispatchEvent(Event(TOGGLED));
}

double MissionsPanelView::restingHeight() const {
    const int height = m_shown ? OPEN_HEIGHT : FOLDED_HEIGHT;
    // Folded, 15 - 15 leaves just the tab; open, it is 66 plus the tab.
    return height - riseAt(height) + m_expandBtn->height();
}

void MissionsPanelView::setShownHeight(int height) {
    // Stored first, since followBackground() reads it for the clip.
    m_shownHeight = height;
    m_bgBitmap->setHeight(height);
    m_bgBitmap->setAlpha(stripAlphaAt(height));
    m_expandBtn->setY(height);
    setY(-riseAt(height));
    followBackground();
}

void MissionsPanelView::layOutRow() {
    const int count = m_content->numChildren();
    for (int i = 0; i < count; ++i)
        tween(*m_content->getChildAt(i)).to(prop::x, tileX(i)).seconds(MOVE_SECONDS).ease(Ease::OutCubic);
    // No tiles give 4 + 2 = 6 and so the least width, 160; three give 622 + 2 = 624. The tween
    // changes only the width, so without the update callback the background would grow to the
    // right instead of from its centre.
    tween(*m_bgBitmap)
        .to(prop::width, std::max(LEAST_WIDTH, tileX(count) + RIGHT_MARGIN))
        .seconds(MOVE_SECONDS)
        .ease(Ease::InOutCubic)
        .onUpdate({this, &MissionsPanelView::followBackground});
}

void MissionsPanelView::followBackground() {
    const double width = m_bgBitmap->width();
    // Rounded to keep the left edge on a whole pixel: a width of 625 gives -312.
    const double left = -std::floor(width / 2);
    m_bgBitmap->setX(left);
    m_content->setPosition(left, ROW_Y);
    m_contentMask->setX(left + 1);
    // On the device the alpha factor is 0 when folded, which closes the clip entirely instead of
    // leaving 1.75.
    m_contentMask->graphics()
        .clear()
        .beginFill(0)
        .drawRect(1, 0, width - 2, clipHeightFor(m_shownHeight) * stripAlphaAt(m_shownHeight))
        .endFill();
}

} // namespace vq
