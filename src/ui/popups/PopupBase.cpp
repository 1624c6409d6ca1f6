/*
 * Builds the common frame around a popup's content and keeps its state. The parts are stacked in
 * the order background, content, dark foreground, title, close button and button row, and blocking
 * relies on that order. Resume and resign go to the content before the state changes. For a
 * flight, a bitmap of the whole popup takes the place of the live content until the popup is
 * unfrozen.
 */
#include "ui/popups/PopupBase.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Globals.h"
#include "runtime/display/Bitmap.h"
#include "ui/controls/HBox.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

constexpr const char* FRAME_SYMBOL = "asset_popup";
// Zero colour multipliers turn the art black, and the alpha leaves it 60 percent opaque, so the
// content shows through.
constexpr ColorTransform DARKENED{
    .redMultiplier = 0, .greenMultiplier = 0, .blueMultiplier = 0, .alphaMultiplier = 0.6};
constexpr GlowFilter TITLE_OUTLINE{.color = 0, .blurX = 8, .blurY = 8, .strength = 1000};
constexpr double TITLE_SHIFT_FOR_CLOSE_BUTTON = 20;
constexpr double CLOSE_BUTTON_INSET = 6;
constexpr double ROW_INSET = 20;
constexpr double ROW_OVERLAP = 10;
constexpr double ROW_GAP = 15;
constexpr double BUTTON_HEIGHT = 64;
constexpr double BUTTON_CORNER = 30;
constexpr double BUTTON_TEXT_SIZE = 27;
constexpr double BUTTON_BORDER = 6;
/// After that the copy is taken whatever it costs.
constexpr Milliseconds LONGEST_CAPTURE_WAIT = 300ms;

struct PopupSettings {
    bool enableAnimations = true;
};

Ref<TextField> makeTitle(const PopupFrame& frame) {
    const TextFormat format{
        .font = font_Badaboom, .size = frame.titleSize, .color = 0xFFFFFF, .align = TextAlign::Center};
    const auto title = make<TextField>(format, frame.title);
    title->setAutoSize(AutoSize::Left);
    title->setFilters({TITLE_OUTLINE});
    return title;
}

// A missing title or close button measures 0 by 0, so the layout sums need no separate cases for
// it.
Size sizeOf(const DisplayObject* view) {
    return view ? Size{view->width(), view->height()} : Size{};
}

} // namespace

bool PopupBase::enableAnimations() {
    return global<PopupSettings>().enableAnimations;
}

void PopupBase::setEnableAnimations(bool enabled) {
    global<PopupSettings>().enableAnimations = enabled;
}

PopupBase::PopupBase(Ref<DisplayObject> content, const PopupFrame& frame) : PopupBase() {
    buildFrame(std::move(content), frame);
}

PopupBase::PopupBase() : m_captureWait(LONGEST_CAPTURE_WAIT, {this, &PopupBase::capture}) {}

void PopupBase::buildFrame(Ref<DisplayObject> content, const PopupFrame& frame) {
    m_content = std::move(content);
    if (!frame.title.empty())
        m_titleTextField = makeTitle(frame);
    if (frame.includeCloseButton)
        m_closeButton = makeButtonSymbol("asset_popup_close_button");

    const Size title = sizeOf(m_titleTextField);
    const Size close = sizeOf(m_closeButton);
    const Size body{m_content->width() + 2 * frame.gap, m_content->height() + 2 * frame.gap};
    // Half of the close button's width is added to the body's: a body of 400 and a button of 50
    // make 425. The button then starts at 425 - 50 - 6 = 369 and reaches 19 beyond the body.
    const double fullWidth = body.width + close.width / 2;
    // The body starts halfway down the title, so a title 60 high puts it at 30. With a close
    // button alone, 50 high, it starts at 25 - 2 = 23; with neither, at 0.
    const double bodyY = m_closeButton && !m_titleTextField ? close.height / 2 - 2 : title.height / 2;

    buildBody({0, bodyY, body.width, body.height}, {frame.gap, frame.gap + title.height / 2});
    if (m_titleTextField) {
        const double shift = m_closeButton ? TITLE_SHIFT_FOR_CLOSE_BUTTON : 0;
        // Centred over the full width and then moved away from the close button: a title of 125 in
        // 425 goes to 150 - 20 = 130.
        addChild(m_titleTextField)->setX((fullWidth - title.width) / 2 - shift);
    }
    if (m_closeButton) {
        addChild(m_closeButton)->setPosition(fullWidth - close.width - CLOSE_BUTTON_INSET, CLOSE_BUTTON_INSET);
        m_closeButton->setName("closeButton");
        m_closeButton->addEventListener(PointerEvent::CLICK, {this, &PopupBase::handleCloseButtonClick});
    }
    if (!frame.buttons.empty() || frame.keepsEmptyButtonRow)
        buildButtonRow(frame.buttons, body);
    // Comes last, once the title, the close button and the row have been added.
    stretchToSubView();
}

void PopupBase::buildBody(const Rect& area, Point contentPosition) {
    // Background and dark foreground are the same art at the same place and size, so the second
    // covers the first exactly.
    const auto addFrameArt = [&] {
        const Ref<DisplayObject> art = addChild(makeSymbol(FRAME_SYMBOL));
        art->setPosition(area.topLeft());
        art->setSize(area.width, area.height);
        return art;
    };
    m_background = addFrameArt();

    m_contentContainer = addChild(make<BaseView>(m_content->width(), m_content->height()));
    m_contentContainer->setPosition(contentPosition);
    m_contentContainer->addChild(m_content);

    // Added after the content but before the title and the buttons, so it darkens the former and
    // leaves the latter above it.
    m_darkForeground = addFrameArt();
    m_darkForeground->setColorTransform(DARKENED);
    m_darkForeground->setVisible(false);
}

void PopupBase::buildButtonRow(const std::vector<PopupButton>& buttons, Size frame) {
    const auto row = addChild(make<HBox>(frame.width - 2 * ROW_INSET, BUTTON_HEIGHT, ROW_GAP, HBox::ALIGN_RIGHT));
    // Counted from the body's height, not from its lower edge: a body 300 high that starts at 30
    // ends at 330, and the row starts at 290.
    row->setPosition(ROW_INSET, frame.height - ROW_OVERLAP);
    for (const auto& [label, color, callback] : buttons) {
        const auto button = AssetFactory::GlossyButtonWithStrokedText(
            0, BUTTON_HEIGHT, color, BUTTON_CORNER, label, font_Badaboom, BUTTON_TEXT_SIZE, 0xFFFFFF, 0, BUTTON_BORDER);
        // A button without a callback still shows, but gets no listener here.
        if (callback)
            button->addEventListener(PointerEvent::CLICK, callback);
        m_buttons.push_back(row->addChild(button));
    }
}

void PopupBase::setState(std::string_view state) {
    if (m_state == state)
        return;
    m_state = state;
    dispatchEvent(Event(Event::CHANGE));
}

void PopupBase::resume() {
    // The content goes first, so a listener to the state change finds it already resumed.
    callViewMethod(m_content, &IResumable::resume);
    setState(STATE_RESUMED);
}

void PopupBase::resign() {
    // From here on, setEnabled reaches the close button alone.
    m_buttons.clear();
    callViewMethod(m_content, &IResumable::resign);
    setState(STATE_RESIGNED);
}

// Its title and close button stand above its body, where they would show through or beside those of the popup on top.
void PopupBase::setCovered(bool covered) {
    if (m_titleTextField)
        m_titleTextField->setVisible(!covered);
    if (m_closeButton)
        m_closeButton->setVisible(!covered);
}

void PopupBase::dispose() {
    // Lets go of the references only; the buttons stay in the display list.
    m_buttons.clear();
    m_closeButton = nullptr;
}

bool PopupBase::blockUserInteractions() const {
    return m_darkForeground && m_darkForeground->visible();
}

void PopupBase::setBlockUserInteractions(bool blocked) {
    // Call this after buildFrame, which creates the foreground.
    m_darkForeground->setVisible(blocked);
}

void PopupBase::setEnabled(bool enabled) {
    if (m_closeButton) {
        // The close button's mouse state stands for the whole frame: if it already matches, the
        // row is not touched either.
        if (m_closeButton->mouseEnabled() == enabled)
            return;
        m_closeButton->setMouseEnabled(enabled);
    }
    for (const Ref<Button>& button : m_buttons)
        button->setEnabled(enabled);
}

void PopupBase::handleCloseButtonClick() {
    closePopup(this, Capture::Yes);
}

void PopupBase::freezeForAnimation(bool frozen) {
    // Whatever an earlier call left behind is undone first: the pending wait, the old copy and the
    // hidden content. A new copy therefore shows the live content, and copies do not pile up.
    m_captureWait.cancel();
    if (m_capture)
        std::exchange(m_capture, nullptr)->removeFromParent();
    m_contentContainer->setVisible(true);
    // A flight that takes no time is never seen, so it is not worth a copy.
    if (frozen && enableAnimations())
        capture();
}

void PopupBase::capture() {
    // The wait was given this method as its callback, so a copy that is not due yet leaves the
    // popup live for now.
    if (!m_captureWait.isDue(*this, width(), height()))
        return;
    // The snapshot must come before the content is hidden, or the copy would lack it.
    m_capture = addChild(make<Bitmap>(BitmapData::snapshot(*this, width(), height())));
    m_contentContainer->setVisible(false);
}

} // namespace vq
