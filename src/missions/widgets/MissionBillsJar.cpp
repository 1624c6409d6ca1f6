/*
 * Draws a jar whose pile of bills follows a progress between 0 and 1. The constructor stacks every
 * bill at scale 0, and setProgress then tells each one whether it belongs to the pile and how long
 * to wait. A bill remembers its own state, so just those that change are animated.
 */
#include "missions/widgets/MissionBillsJar.h"

#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

#include <cmath>

namespace vq {

namespace {

constexpr int BILL_COUNT = 11;
constexpr double PILE_ABOVE_BOTTOM = 40;
constexpr double BILL_RISE = 16;
constexpr double BILL_SCATTER = 10;
constexpr double SECONDS_BETWEEN_BILLS = 0.1;
constexpr double GROWING_SECONDS = 0.3;

} // namespace

class MissionBillsJar::MissionBillsJarBill : public Sprite {
public:
    MissionBillsJarBill() {
        const auto picture = addPicture(*this, MissionsAssets::BillsJarBills);
        // Centred on the origin, so that the bill grows from its middle and not from a corner.
        picture->setPosition(-toInt(picture->width() / 2), -toInt(picture->height() / 2));
        setName("bill");
        setScale(0);
        setVisible(false);
    }

    void setShown(bool shown, double delay) {
        // An unchanged bill keeps its running tween; otherwise each new progress would start its
        // delay afresh.
        if (std::exchange(m_isShown, shown) == shown)
            return;
        const double scale = shown ? 1 : 0;
        removeTweens(*this);
        tween(*this)
            .to(prop::scaleX, scale)
            .to(prop::scaleY, scale)
            .delay(delay)
            .seconds(GROWING_SECONDS)
            .ease(Ease::InOutCubic)
            .onUpdate({this, [this] { setVisible(scaleX() > 0); }});
    }

private:
    bool m_isShown = false;
};

MissionBillsJar::MissionBillsJar() {
    const auto background = addPicture(*this, MissionsAssets::BillsJarBG);
    const auto pile = addChild(make<Sprite>());
    pile->setPosition(std::floor(background->width() / 2), background->height() - PILE_ABOVE_BOTTOM);
    for (int i = 0; i < BILL_COUNT; ++i) {
        const auto bill = m_bills.emplace_back(pile->addChild(make<MissionBillsJarBill>()));
        bill->setPosition(toInt(randomBetween(-BILL_SCATTER, BILL_SCATTER)), -BILL_RISE * i);
    }
    addPicture(*this, MissionsAssets::BillsJarHighlight);
}

void MissionBillsJar::setProgress(double progress) {
    m_progress = clampNumber(progress, 0, 1);
    // The fraction is cut, so 0.5 gives 5.5 and shows 5 bills, and the eleventh appears at 1
    // alone.
    const int shownCount = toInt(m_progress * BILL_COUNT);
    for (int i = 0; i < BILL_COUNT; ++i) {
        const bool shown = i < shownCount;
        // Growing counts the wait from the bottom, shrinking from the top. Falling from 1 to 0.5
        // removes bill 10 after 0.1 s and bill 5 after 0.6 s.
        m_bills[i]->setShown(shown, SECONDS_BETWEEN_BILLS * (shown ? i : BILL_COUNT - i));
    }
}

} // namespace vq
