#include "ui/widgets/BiggestBoard.h"

#include "core/config/Config.h"
#include "core/text/CurrencyFormater.h"
#include "core/text/Lexicon.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/Logo.h"

#include <cmath>

namespace vq {

namespace {

constexpr uint32_t GAINER_COLOR = 0x5DC615;
constexpr uint32_t LOSER_COLOR = 0xFF3122;
constexpr Rect LOGO_BOX{170, 17, 136, 24};

Ref<TextField> makeText(double size) {
    return AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, size, "", 0, 2);
}

std::string formatPercent(double percent) {
    if (!std::isfinite(percent))
        return "";
    return (percent > 0 ? "+" : "") + numberToText(roundHalfUp(percent * 100) / 100) + "%";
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

BiggestBoard::BiggestBoard(const Style& style) : m_style(style), m_backHolder(addChild(make<Sprite>())) {
    if (style.hasLogo) {
        m_logo = addChild(make<Logo>("", LOGO_BOX.width, LOGO_BOX.height));
        m_logo->setPosition(LOGO_BOX.topLeft());
    }
    m_labelText = addChild(makeText(style.labelSize));
    m_valueText = addChild(makeText(style.valueSize));
    m_percentText = addChild(makeText(style.percentSize));
    m_labelText->setPosition(style.label);
    m_percentText->setPosition(style.percent);
}

void BiggestBoard::setLabel(std::optional<std::string> label) {
    m_label = std::move(label);
    if (m_label)
        m_labelText->setText(*m_label);
}

void BiggestBoard::init(std::optional<std::string> label, Type type, double value, double percent,
                        const std::string& logo) {
    setLabel(std::move(label));
    if (std::exchange(m_type, type) != type)
        applySkin();
    m_valueText->setText(CurrencyFormater::format(static_cast<double>(toInt64(value)), "$"));
    m_valueText->setPosition(m_backHolder->width() - m_style.valueFromRight.x - m_valueText->width(),
                             m_style.valueFromRight.y);
    m_percentText->setText(formatPercent(percent));
    if (m_logo && !logo.empty())
        m_logo->setPath(Config::assetUrl(logo));
}

void BiggestBoard::applySkin() {
    const bool isGainer = m_type != LOSER;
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
