/*
 * Builds the card's children once in the constructor and fills them in layOut(), which hands the
 * texts to their fields and places what depends on a measured size. The getWelcomeScreen() factory
 * makes the card first and feeds it through setters afterwards, so the constructor can't rely on
 * the real texts. The title and the button are centred on the background picture, not on the size
 * given to the card.
 */
#include "tutorial/widgets/TutorialWelcomeScreen.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Numbers.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

constexpr TextFormat BODY_FORMAT{
    .font = font_VAG, .size = 17, .color = 0x05568F, .align = TextAlign::Center, .leading = 1.2};
constexpr Rect BODY_BOX{132, 165, 370, 118};

constexpr TextFormat TITLE_FORMAT{.font = font_VAG, .size = 42, .color = 0x79FC05, .align = TextAlign::Center};
constexpr DropShadowFilter TITLE_SHADOW{.distance = 3, .angle = 90, .color = 0x006D7A, .blurX = 0, .blurY = 0};
constexpr double TITLE_Y = 80;

constexpr TextFormat PRICE_FORMAT{.font = font_VAG, .size = 46, .color = 0xFDCD45};
constexpr DropShadowFilter PRICE_SHADOW{.distance = 5, .angle = 90, .alpha = 0.6, .blurX = 0, .blurY = 0};
constexpr double PRICE_X = 280;
constexpr double PRICE_FROM_BOTTOM = 134;
constexpr double PRICE_WIDTH = 160;

constexpr TextFormat ENJOY_FORMAT{.font = font_VAG, .size = 20, .color = 0xFFFFFF, .align = TextAlign::Center};
constexpr Point ENJOY_PLACE{150, 378};
constexpr Size ENJOY_MARGINS{264, 300};

constexpr double BUTTON_FROM_BOTTOM = 200;
constexpr Point LABEL_OFFSET{21, 42};
constexpr double LABEL_WIDTH = 200;
constexpr double LABEL_SIZE = 30;
constexpr double LABEL_STROKE = 5;
constexpr uint32_t LABEL_STROKE_COLOR = 0xE87E19;

constexpr double MASCOT_X = 30;
constexpr double MASCOT_FROM_BOTTOM = 50;

} // namespace

// The picture comes first for two reasons: later children are drawn over it, and buildTexts()
// reads its height to place the price.
TutorialWelcomeScreen::TutorialWelcomeScreen(const Task& closeCallback) : TutorialCard(closeCallback) {
    m_bg = addChild(makeSymbol("TutorialAsset_Welcome_bg"));
    buildTexts();
    buildButton();
    addMascot();
}

void TutorialWelcomeScreen::buildTexts() {
    m_textField = addChild(make<TextField>(BODY_FORMAT));
    m_textField->setWordWrap(true);
    m_textField->setPosition(BODY_BOX.topLeft());
    m_textField->setSize(BODY_BOX.width, BODY_BOX.height);

    m_titleTextField = addChild(make<TextField>(TITLE_FORMAT));
    m_titleTextField->setAutoSize(AutoSize::Left);
    m_titleTextField->setFilters({TITLE_SHADOW});

    m_priceTextField = addChild(make<TextField>(PRICE_FORMAT));
    // Set here once and not in layOut(), because it depends on nothing but the picture's height.
    m_priceTextField->setPosition(PRICE_X, m_bg->height() - PRICE_FROM_BOTTOM);
    m_priceTextField->setWidth(PRICE_WIDTH);
    m_priceTextField->setFilters({PRICE_SHADOW});

    m_enjoyField = addChild(make<TextField>(ENJOY_FORMAT));
    m_enjoyField->setPosition(ENJOY_PLACE);
}

void TutorialWelcomeScreen::buildButton() {
    m_button = makeButtonSymbol("TutorialAsset_WelcomeBtn");
    addButton(m_button);
    m_buttonTextField = addChild(AssetFactory::TextFieldWithStroke(
        font_Badaboom, 0xFFFFFF, LABEL_SIZE, "", LABEL_STROKE, 0, TextAlign::Center, LABEL_STROKE_COLOR));
    m_buttonTextField->setWidth(LABEL_WIDTH);
    // The label lies over the button as a sibling, so it must let the mouse through or it would
    // take the clicks meant for the button.
    m_buttonTextField->setMouseEnabled(false);
}

void TutorialWelcomeScreen::layOut() {
    layOutTexts();
    layOutButton();
    placeMascot({MASCOT_X, m_bg->height() - MASCOT_FROM_BOTTOM});
}

void TutorialWelcomeScreen::layOutTexts() {
    m_textField->setHtmlText(text());
    m_titleTextField->setText(titleText());
    // The title sizes itself to its text, so the text has to be set before the width is read. With
    // a picture 525 wide and a title 300 wide, 225 >> 1 puts it at x 112, a whole pixel.
    m_titleTextField->setPosition(toInt(m_bg->width() - m_titleTextField->width()) >> 1, TITLE_Y);
    m_priceTextField->setText(m_priceText);
    m_enjoyField->setText(m_enjoyText);
    m_enjoyField->setSize(width() - ENJOY_MARGINS.width, height() - ENJOY_MARGINS.height);
}

void TutorialWelcomeScreen::layOutButton() {
    // An empty label hides the button; the label field then has nothing to show either, so it
    // needs no hiding.
    m_button->setVisible(!buttonText().empty());
    // The middle of the button, not its top, lies 200 above the bottom edge: a picture 500 high
    // and a button 60 high give y 270.
    m_button->setPosition(toInt(m_bg->width() - m_button->width()) >> 1,
                          m_bg->height() - BUTTON_FROM_BOTTOM - toInt(m_button->height()) / 2);
    m_buttonTextField->setText(buttonText());
    m_buttonTextField->setPosition(m_button->position() + LABEL_OFFSET);
}

Ref<TutorialWelcomeScreen> TutorialWidgetsFactory::getWelcomeScreen(const WelcomeTexts& texts,
                                                                    const Task& closeCallback, Size size) {
    const auto card = make<TutorialWelcomeScreen>(closeCallback);
    card->setTitleText(texts.title);
    card->setText(texts.body);
    card->setPriceText(texts.priceText);
    card->setEnjoyText(texts.enjoy);
    card->setSize(size.width, size.height);
    card->setButtonText(texts.buttonLabel);
    return card;
}

} // namespace vq
