/*
 * Fills the bar that the running and the finish panel have in common. The owner passes in the
 * card, the pick, the amounts and the verdict, and the derived panel decides through `showVerdict`
 * how a change of verdict looks.
 */
#include "board/pairrace/PairRaceStakeView.h"

#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/text/TextField.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr Rect LOGO_BOX{132, 76, 128, 46};
constexpr double LARGE_AMOUNT = 1'000'000;

} // namespace

PairRaceStakeView::PairRaceStakeView(std::string_view barSymbol)
    : m_bar(addChild(makeSymbol(barSymbol))), m_logo(m_bar->addChild(make<Logo>("", LOGO_BOX.width, LOGO_BOX.height))) {
    m_bar->gotoAndStop(1);
    m_logo->setPosition(LOGO_BOX.x, LOGO_BOX.y);
    // The background is set directly, since `showVerdict` belongs to a derived class that is not
    // yet constructed at this point.
    showOnlyFittingBackground();
}

PairRaceStakeView::~PairRaceStakeView() = default;

void PairRaceStakeView::setBidValue(double bid) {
    showMoney("bidTF", bid);
}

void PairRaceStakeView::setWinLostValue(double amount) {
    showMoney("valueTF", amount);
}

void PairRaceStakeView::setMasterTradeObjectIndex(int index) {
    // The paths come from `init`, which must run first. A later `init` does not change the logo
    // until this is called again.
    m_logo->setPath(index == 0 || index == 1 ? m_logoUrls[index] : "");
}

void PairRaceStakeView::setIsWinning(bool isWinning) {
    // The new value is stored before the call, so `showVerdict` already reads it through
    // `isWinning`.
    if (std::exchange(m_isWinning, isWinning) != isWinning)
        showVerdict();
}

Ref<TextField> PairRaceStakeView::header() const {
    return m_bar->child<TextField>("headerLabelCont.label");
}

void PairRaceStakeView::showOnlyFittingBackground() {
    m_bar->child("green")->setVisible(m_isWinning);
    m_bar->child("red")->setVisible(!m_isWinning);
}

std::vector<std::string> PairRaceStakeView::largeMoneyForms(double amount) {
    return FigureForms::currency(amount, "$", StringUtils::CURRENCY_USE_MEGA | StringUtils::CURRENCY_USE_BILLION, 2);
}

void PairRaceStakeView::showMoney(std::string_view fieldName, double amount) {
    // The limit is inclusive: 1,000,000 takes the short forms with two decimals, 999,999 is
    // written out with none.
    const bool isLarge = amount >= LARGE_AMOUNT;
    m_bar->child<TextField>(fieldName)->setFigure(isLarge ? largeMoneyForms(amount)
                                                          : FigureForms::currency(amount, "$", 0, 0));
}

} // namespace vq
