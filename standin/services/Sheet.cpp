/*
 * Puts a modal dialog over the game and hands the player's answer on as a posted task. The
 * constructor builds the card from art symbols and the given content, but the steps that need the
 * stage's size wait for the added-to-stage event and run again at each resize. A click on a button
 * posts that button's task, then takes the sheet down and retires it.
 */
#include "standin/services/Sheet.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/Props.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace vq::standin {

namespace {

constexpr const char* NOTE = "A local stand-in: nothing is sent, and no money is involved.";

constexpr uint32_t COVER_COLOR = 0x17122E;
constexpr double COVER_ALPHA = 0.7;
constexpr double FADE_SECONDS = 0.2;
/// The part of the stage, in the card's pixels, that must be in view.
constexpr Size ROOM{640, 520};
constexpr double BUTTON_Y = 82;
constexpr double BUTTON_PITCH = 146;
constexpr double TEXT_CENTER_Y = -16;
constexpr double TEXT_GAP = 2;

/// Drops words from the end until the field shows all that is left.
void setShortened(TextField& field, std::string text) {
    field.setText(text);
    // Only text is cut, and the ellipsis goes on a copy, so "Buy two bottles" is tried as "Buy
    // two…" and then as "Buy…". A single word stays even if it is too wide, which ends the loop.
    while (!field.textFits() && text.find(' ') != text.npos) {
        text.erase(text.rfind(' '));
        field.setText(text + "…");
    }
}

} // namespace

void Sheet::show(const Content& content) {
    if (Stage* stage = Stage::current())
        stage->overlay().addChild(make<Sheet>(content));
    else
        post(content.choices.back().chosen);
}

Sheet::Sheet(const Content& content) {
    // The cover is added before the card so that it lies beneath it.
    m_cover = addChild(make<Sprite>());
    m_card = addChild(makeSymbol("standin_sheet"));
    m_card->child<Sprite>("icon")->addChild(makeSymbol(content.icon));
    buildTexts(content);
    buildButtons(content.choices);

    addEventListener(Event::ADDED_TO_STAGE, {this, &Sheet::handleAddedToStage});
    for (const char* type : {PointerEvent::MOUSE_DOWN, PointerEvent::CLICK}) // The game listens on the stage too.
        addEventListener(type, {this, [](Event& event) { event.stopPropagation(); }});
}

void Sheet::buildTexts(const Content& content) {
    m_card->child<TextField>("title")->setText(content.title);
    m_card->child<TextField>("note")->setText(NOTE);

    const Ref<TextField> heading = m_card->child<TextField>("heading");
    const Ref<TextField> message = m_card->child<TextField>("message");
    setShortened(*heading, content.heading);
    setShortened(*message, content.message);
    // The two texts are centred as one block. With heights of 30 and 40 the block is 72 high, so
    // the heading's letters begin at -52 and the message's at -20; the gutter is taken off because
    // letters start that far inside their field.
    const double height = heading->textHeight() + TEXT_GAP + message->textHeight();
    heading->setY(TEXT_CENTER_Y - height / 2 - TextField::GUTTER);
    message->setY(heading->y() + heading->textHeight() + TEXT_GAP);
}

void Sheet::buildButtons(const std::vector<Choice>& choices) {
    // The row is centred on the card and filled from the right, so the confirming button is the
    // rightmost: three choices stand at 146, 0 and -146, two at 73 and -73.
    double x = BUTTON_PITCH * (choices.size() - 1) / 2;
    for (const Choice& choice : choices) {
        const bool confirms = &choice == &choices.front();
        const Ref<Sprite> button =
            m_card->addChild(makeSymbol(confirms ? "standin_button_confirm" : "standin_button_cancel"));
        button->setName(confirms ? "confirm" : "cancel");
        button->setPosition(x, BUTTON_Y);
        button->addEventListener(PointerEvent::CLICK,
                                 {this, [this, chosen = choice.chosen](Event& click) { choose(click, chosen); }});

        const Ref<TextField> label = button->child<TextField>("label");
        label->setText(choice.label);
        label->setMouseEnabled(false);
        x -= BUTTON_PITCH;
    }
}

void Sheet::handleAddedToStage() {
    stage()->addEventListener(Event::RESIZE, {this, &Sheet::fitStage});
    fitStage();
    m_cover->setAlpha(0);
    tween(*m_cover).to(prop::alpha, 1).seconds(FADE_SECONDS);
}

void Sheet::fitStage() {
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    // Without the clearing, each resize would lay another translucent rectangle on the last.
    m_cover->graphics().clear();
    m_cover->graphics().beginFill(COVER_COLOR, COVER_ALPHA).drawRect(0, 0, width, height).endFill();
    m_card->setPosition(width / 2, height / 2);
    // The tighter side decides: a stage of 960 by 520 gives min(1.5, 1), so the card keeps its own
    // size.
    m_card->setScale(std::min(width / ROOM.width, height / ROOM.height));
}

void Sheet::choose(Event& click, const Task& chosen) {
    click.stopPropagation();
    // The task belongs to the listener of the sheet's own button, so it is posted before the sheet
    // is retired.
    post(chosen);
    removeFromParent();
    retire();
}

} // namespace vq::standin
