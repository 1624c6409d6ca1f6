/*
 * Shows a gainer or a loser with its label, amount, percentage and, in the large style, a logo.
 * The two public constructors differ only in the Style they pass on. The constructor creates the
 * fields, but init() has to run before the board is complete: it chooses the skin, measures the
 * row from it and then writes the figures.
 */
#include "ui/widgets/BiggestBoard.h"

#include "core/config/Config.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/Logo.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr uint32_t GAINER_COLOR = 0x5DC615;
constexpr uint32_t LOSER_COLOR = 0xFF3122;
constexpr Rect LOGO_BOX{170, 17, 136, 24};
/// The percentage and the amount share one row; the percentage has this much of it, from its place on.
constexpr double PERCENT_SHARE = 0.45;
constexpr double LINE_HEIGHT = 1.2;

Ref<TextField> makeText(double size) {
    return AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, size, "", 0, 2);
}

// Rounds to two decimals, so 12.346 becomes 12.35. An infinite or undefined percentage gives no
// forms at all.
std::vector<std::string> percentForms(double percent) {
    if (!std::isfinite(percent))
        return {};
    return FigureForms::percent(roundHalfUp(percent * 100) / 100, "%",
                                StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_SIGN_PLUS,
                                StringUtils::ALL_DECIMALS);
}

void giveBox(TextField& field, double x, double y, double width) {
    // Automatic sizing goes off first, because the field has to keep the box given here whatever
    // its text.
    field.setAutoSize(AutoSize::None);
    field.setPosition(x, y);
    // At size 28 the height is 33.6 plus the two gutters. A row too narrow for its parts gives a
    // width of 0, not a negative one.
    field.setSize(std::max(0.0, width), field.format().size * LINE_HEIGHT + 2 * TextField::GUTTER);
}

} // namespace

BiggestBoard::BiggestBoard()
    : BiggestBoard({.gainerBack = SkinAssets::BIGGEST_BOARD_GAINER,
                    .loserBack = SkinAssets::BIGGEST_BOARD_LOOSER,
                    .labelSize = 20,
                    .valueSize = 28,
                    .percentSize = 18,
                    .label = {7, 13},
                    .valueFromRight = {30, 64},
                    .percent = {55, 69},
                    .hasLogo = true}) {}

BiggestBoardSmall::BiggestBoardSmall()
    : BiggestBoard({.gainerBack = SkinAssets::BIGGEST_BOARD_GAINER_SMALL,
                    .loserBack = SkinAssets::BIGGEST_BOARD_LOOSER_SMALL,
                    .labelSize = 11,
                    .valueSize = 21,
                    .percentSize = 15,
                    .label = {5, 5},
                    .valueFromRight = {13, 11},
                    .percent = {28, 26},
                    .hasLogo = false}) {}

// The holder is added first and so lies beneath the logo and the texts.
BiggestBoard::BiggestBoard(const Style& style) : m_style(style), m_backHolder(addChild(make<Sprite>())) {
    if (style.hasLogo) {
        m_logo = addChild(make<Logo>("", LOGO_BOX.width, LOGO_BOX.height));
        m_logo->setPosition(LOGO_BOX.topLeft());
    }
    m_labelText = addChild(makeText(style.labelSize));
    m_valueText = addChild(makeText(style.valueSize));
    m_percentText = addChild(makeText(style.percentSize));
    m_labelText->setPosition(style.label);
}

void BiggestBoard::setLabel(std::optional<std::string> label) {
    m_label = std::move(label);
    // Without a label the present text stays until applySkin() writes the one from the lexicon.
    if (m_label)
        m_labelText->setText(*m_label);
}

void BiggestBoard::init(std::optional<std::string> label, Type type, double value, double percent,
                        const std::string& logo) {
    // Comes before applySkin(), which reads m_label to decide whether to write its own text.
    setLabel(std::move(label));
    if (std::exchange(m_type, type) != type)
        applySkin();
    // The amount keeps its right edge, and shortens or shrinks rather than run into the percentage.
    const double rowEnd = m_backHolder->width() - m_style.valueFromRight.x;
    // On a skin 300 wide the large style's row ends at 270 and splits at 55 + 215 * 0.45 = 151.75,
    // which leaves 96.75 for the percentage and 118.25 for the amount.
    const double split = m_style.percent.x + (rowEnd - m_style.percent.x) * PERCENT_SHARE;
    giveBox(*m_percentText, m_style.percent.x, m_style.percent.y, split - m_style.percent.x);
    giveBox(*m_valueText, split, m_style.valueFromRight.y, rowEnd - split);
    m_valueText->setAlign(TextAlign::Right);
    // Passing through a whole number keeps cents out of the text.
    FigureForms::showMoney(*m_valueText, static_cast<double>(toInt64(value)), "$");
    m_percentText->setFigure(percentForms(percent));
    // An empty path leaves the logo as it was.
    if (m_logo && !logo.empty())
        m_logo->setPath(Config::assetUrl(logo));
}

void BiggestBoard::applySkin() {
    // Every type but LOSER gets the gainer's look.
    const bool isGainer = m_type != LOSER;
    // Only the holder's content is exchanged, so the new skin stays beneath the texts.
    m_backHolder->removeChildren();
    m_backHolder->addChild(makeSymbol(isGainer ? m_style.gainerBack : m_style.loserBack));
    if (!m_label)
        m_labelText->setText(Lexicon::get(lexiconGroup + (isGainer ? "BIGEST_GAINER_LABEL" : "BIGEST_LOSER_LABEL")));

    const uint32_t color = isGainer ? GAINER_COLOR : LOSER_COLOR;
    for (const Ref<TextField>& field : {m_labelText, m_valueText, m_percentText}) {
        field->setTextColor(color);
        field->setFilters({GlowFilter{.color = color, .blurX = 20, .blurY = 20, .strength = 1}});
    }
}

} // namespace vq
