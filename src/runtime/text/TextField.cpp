/*
 * Keeps a text, given as plain text, HTML or the forms of a figure, and turns it into a TextBox
 * that measures and paints it and finds links and caret places. The box is a cache: changes to the
 * runs or the wrapping drop it, and box() builds it again when next asked. Such changes end in
 * fitBox(), which picks a figure's form, sizes a self-sizing field and reports the new content. In
 * all three modes m_text holds the shown text without tags, in UTF-8, whereas caret positions
 * count UTF-16 units.
 */
#include "runtime/text/TextField.h"

#include "runtime/display/Digest.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/text/TextBox.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr std::string_view EVENT_SCHEME = "event:";
constexpr Milliseconds BLINK_TIME = 500ms;

void applyStyle(const LinkStyle& style, TextFormat& format) {
    format.color = style.color.value_or(format.color);
    format.underline = style.underline.value_or(format.underline);
}

// A hyphen makes a range only between two characters, so it stands for itself at the start or the
// end. "A-Za-z " reads as A to Z, a to z and a blank; "0-" as a zero and a hyphen.
bool isAllowed(char32_t character, const QList<uint>& allowed) {
    for (qsizetype index = 0; index < allowed.size(); ++index) {
        const uint first = allowed[index];
        if (index + 2 < allowed.size() && allowed[index + 1] == u'-')
            index += 2;
        if (character >= first && character <= allowed[index])
            return true;
    }
    return allowed.isEmpty();
}

/// The caret position one letter to the left or to the right.
int stepFrom(const std::string& text, int position, Key direction) {
    // Steps over whole graphemes, so that the caret never lands inside a surrogate pair or before
    // a combining accent. At either end of the text there is no further boundary, and the position
    // stays.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, QString::fromStdString(text));
    letters.setPosition(position);
    const qsizetype next = direction == Key::Left ? letters.toPreviousBoundary() : letters.toNextBoundary();
    return next < 0 ? position : int(next);
}

int lengthOf(std::string_view text) {
    return int(QString::fromUtf8(text.data(), qsizetype(text.size())).size());
}

} // namespace

TextField::TextField(const TextFormat& format, std::string text) : m_text(std::move(text)), m_format(format) {}

// Defined here, where TextBox is a complete type, as the unique_ptr to it requires.
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    // The same string still counts as a change when it replaces HTML or a figure, since it ends
    // that mode.
    if (!m_html && !isFigure() && text == m_text)
        return;
    // The forms must go before textChanged(), or chooseFigureForm() would write one of them over
    // the new text.
    m_figureForms.clear();
    m_isHtmlFigure = false;
    m_html.reset();
    m_text = std::move(text);
    m_caret = m_isEditing ? lengthOf(m_text) : 0;
    textChanged();
}

void TextField::setFigure(std::vector<std::string> forms) {
    if (forms.empty()) {
        setText("");
        return;
    }
    // A figure in HTML has m_html set, so equal forms written as plain text are still taken anew.
    if (forms == m_figureForms && !m_html)
        return;
    m_html.reset();
    m_figureForms = std::move(forms);
    m_isHtmlFigure = false;
    m_caret = 0;
    textChanged();
}

void TextField::setFigureNarrowing(double narrowest) {
    m_figureNarrowest = narrowest;
    textChanged();
}

void TextField::setHtmlFigure(std::vector<std::string> forms) {
    if (forms.empty()) {
        setHtmlText("");
        return;
    }
    if (forms == m_figureForms && m_isHtmlFigure)
        return;
    m_figureForms = std::move(forms);
    m_isHtmlFigure = true;
    m_caret = 0;
    textChanged();
}

std::string TextField::htmlText() const {
    return m_html ? *m_html : escapeHtml(m_text);
}

void TextField::setHtmlText(std::string html) {
    // An unset m_html equals no string, so even empty HTML switches a plain field over.
    if (html == m_html && !isFigure())
        return;
    m_figureForms.clear();
    m_isHtmlFigure = false;
    m_text = plainTextOf(html);
    m_html = std::move(html);
    m_caret = 0;
    textChanged();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == m_format)
        return;
    m_format = format;
    textChanged();
}

void TextField::setTextColor(uint32_t color) {
    setFormatField(&TextFormat::color, color);
}

void TextField::setTextSize(double size) {
    if (std::isfinite(size))
        setFormatField(&TextFormat::size, size);
}

void TextField::setAlign(TextAlign align) {
    setFormatField(&TextFormat::align, align);
}

void TextField::setUnderline(bool underline) {
    setFormatField(&TextFormat::underline, underline);
}

template <class T>
void TextField::setFormatField(T TextFormat::*field, T value) {
    TextFormat format = m_format;
    format.*field = value;
    setFormat(format);
}

void TextField::setStyleSheet(const StyleSheet& sheet) {
    m_styleSheet = sheet;
    textChanged();
}

void TextField::setWidth(double width) {
    if (!std::isfinite(width) || scaleX() == 0)
        return;
    // The width is given in the parent's units and kept in the field's own: 100 at a scale of -2
    // becomes 50. A scale of 0 has no such width, hence the return above.
    m_size.width = m_anchorWidth = std::max(0.0, width / std::abs(scaleX()));
    m_isWidthGiven = true;
    // Only wrapping makes the layout depend on the width. Otherwise the box is kept, and box()
    // hands it the new size.
    if (m_wordWrap)
        m_box.reset();
    fitBox();
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height) || scaleY() == 0)
        return;
    m_size.height = std::max(0.0, height / std::abs(scaleY()));
    fitBox();
}

void TextField::setAutoSize(AutoSize autoSize) {
    m_autoSize = autoSize;
    // Self-sizing may have overwritten the width, so the new mode starts from the anchored one.
    if (m_isWidthGiven)
        m_size.width = m_anchorWidth;
    fitBox();
}

void TextField::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    m_size.width = m_anchorWidth;
    textChanged();
}

double TextField::textWidth() const {
    return m_text.empty() ? 0 : box().layout().width();
}

double TextField::textHeight() const {
    return m_text.empty() ? 0 : box().layout().height();
}

int TextField::numLines() const {
    return int(box().layout().lines().size());
}

bool TextField::textFits() const {
    return m_text.empty() || box().fits();
}

Rect TextField::linkBounds() const {
    return box().firstLinkBounds();
}

void TextField::setInput(bool input) {
    m_isInput = input;
    if (!input)
        reactToFocus(false);
    textChanged();
}

std::vector<TextRun> TextField::styledRuns() const {
    // Even an empty text yields one run, because laying out a paragraph reads the format of its
    // first piece unchecked.
    if (!m_html || m_text.empty())
        return {{m_text, m_format}};
    std::vector<TextRun> runs = parseHtml(*m_html, m_format);
    for (TextRun& run : runs) {
        if (run.href().empty())
            continue;
        // The order matters: hover or active overrides what the link style has set. Runs with the
        // same target light up together, and a pressed link looks active only while the pointer is
        // on it.
        applyStyle(m_styleSheet.link, run.format);
        if (run.href() == m_hoveredLink)
            applyStyle(run.href() == m_pressedLink ? m_styleSheet.active : m_styleSheet.hover, run.format);
    }
    return runs;
}

const TextBox& TextField::box() const {
    if (!m_box) {
        // The gutter lies on both sides, so a box 100 wide wraps at 96.
        const auto wrapWidth = m_wordWrap ? std::optional(m_size.width - 2 * GUTTER) : std::nullopt;
        const TextLayout::Options options{wrapWidth, m_isInput};
        std::vector<TextRun> runs = styledRuns();
        // A field laid out anew in another box or colour, or another with the same text, shapes nothing again.
        if (m_isInput) {
            // Shared layouts carry no caret stops, so an input field lays out its own text.
            m_box = std::make_unique<TextBox>(std::move(runs), options);
        } else {
            std::shared_ptr<const TextLayout> layout = TextLayout::shared(runs, options);
            m_box = std::make_unique<TextBox>(std::move(runs), std::move(layout));
        }
        m_box->setShrinksWithoutLimit(isFigure());
    }
    // Set on every call, since the size and the caret can change while the box is kept.
    m_box->setSize(m_size);
    if (m_isInput)
        m_box->reveal(m_isEditing ? m_caret : 0);
    return *m_box;
}

void TextField::textChanged() {
    m_box.reset();
    fitBox();
}

void TextField::fitBox() {
    // Comes first, because the measures below are those of the form that it leaves in m_text.
    chooseFigureForm();
    if (m_autoSize != AutoSize::None) {
        m_size.height = textHeight() + 2 * GUTTER;
        if (!m_wordWrap) {
            m_size.width = textWidth() + 2 * GUTTER;
            keepAnchor();
        }
    }
    contentChanged();
}

/// Measures each form in the box as it now is, so that a field that is given another width or size chooses again.
void TextField::chooseFigureForm() {
    if (!isFigure())
        return;
    const std::string before = m_text;
    const bool sizesItself = m_autoSize != AutoSize::None && !m_wordWrap;
    // The loop stops at the first form that fits, and a self-sizing field takes the first
    // outright. If none fits, the last one tried simply stays in place. With a narrowest share of
    // 0.8, a form that fits when drawn at 80% is taken before a shorter one is tried.
    for (const std::string& form : m_figureForms) {
        if (m_isHtmlFigure) {
            m_text = plainTextOf(form);
            m_html = form;
        } else {
            m_text = form;
        }
        m_box.reset();
        if (sizesItself || box().fits(m_figureNarrowest))
            break;
    }
    if (m_text != before)
        m_caret = 0;
}

std::string TextField::plainTextOf(const std::string& html) const {
    std::string text;
    for (const TextRun& run : parseHtml(html, m_format))
        text += run.text;
    return text;
}

// An empty field stays where it is, so that it can be set up and placed before it gets its text.
void TextField::keepAnchor() {
    if (m_text.empty() || (m_autoSize == AutoSize::Left && m_isWidthGiven))
        return;
    if (m_autoSize != AutoSize::Left) {
        // From an anchor of 100 to a new width of 60, Center shifts by 20 and Right by 40. Mapping
        // through the matrix moves the field along its own axis when it is scaled or turned. The
        // anchor then becomes 60, so that the next change shifts only by its own difference.
        const double shift = (m_anchorWidth - m_size.width) / (m_autoSize == AutoSize::Center ? 2 : 1);
        setPosition(matrix().map(Point{shift, 0}));
    }
    m_anchorWidth = m_size.width;
}

Rect TextField::contentBounds() const {
    return {0, 0, m_size.width, m_size.height};
}

Rect TextField::paintedBounds() const {
    const Rect ink = m_text.empty() ? Rect() : box().inkBounds();
    return m_isCaretLit ? ink.united(box().caretBounds(m_caret)) : ink;
}

uint64_t TextField::contentKey() const {
    // An unlit caret adds -1, which no position equals, so that the key changes with each blink,
    // even at position 0.
    return Digest("field").add(box().key(), m_isCaretLit ? m_caret : -1).key();
}

void TextField::paintContent(QPainter& painter) const {
    box().paint(painter);
    if (m_isCaretLit) {
        const Rect caret = box().caretBounds(m_caret);
        painter.fillRect(QRectF(caret.x, caret.y, caret.width, caret.height), QColor::fromRgb(m_format.color));
    }
}

Cursor TextField::cursorAt(Point local) const {
    if (m_isInput)
        return Cursor::Text;
    const bool isOnLink = m_html && box().linkAt(local).starts_with(EVENT_SCHEME);
    return isOnLink ? Cursor::Hand : InteractiveObject::cursorAt(local);
}

void TextField::reactToPointer(const PointerEvent& event) {
    const std::string& type = event.type();
    if (m_isInput && type == PointerEvent::MOUSE_DOWN)
        moveCaret(box().caretPositionAt(event.localPosition()));
    if (!m_html)
        return;

    const bool hasLeft = type == PointerEvent::MOUSE_OUT || type == PointerEvent::ROLL_OUT;
    const std::string link = hasLeft ? "" : box().linkAt(event.localPosition());
    // While the button is held, the pressed link outlasts leaving it, so that it looks active
    // again when the pointer comes back. The release itself already counts as not held.
    const bool isHeld = event.buttonDown() && type != PointerEvent::MOUSE_UP;
    showLink(link, type == PointerEvent::MOUSE_DOWN ? link : isHeld ? m_pressedLink : "");
    if (type == PointerEvent::CLICK && link.starts_with(EVENT_SCHEME))
        dispatchEvent(TextEvent(TextEvent::LINK, link.substr(EVENT_SCHEME.size())));
}

void TextField::showLink(const std::string& hovered, const std::string& pressed) {
    // Pointer moves within one link end here; otherwise each would lay out the text again.
    if (hovered == m_hoveredLink && pressed == m_pressedLink)
        return;
    m_hoveredLink = hovered;
    m_pressedLink = pressed;
    textChanged();
}

void TextField::reactToFocus(bool focused) {
    m_isEditing = focused && m_isInput;
    m_blinker = Timer(BLINK_TIME, {this, &TextField::blink});
    moveCaret(lengthOf(m_text));
}

void TextField::reactToKey(const KeyboardEvent& event) {
    if (!m_isEditing)
        return;
    // At the ends of the text stepFrom() returns the caret itself, so Backspace or Delete there
    // gives edit() an empty range, which changes nothing and dispatches nothing.
    const Key key = event.key();
    if (key == Key::Left || key == Key::Right)
        moveCaret(stepFrom(m_text, m_caret, key));
    else if (key == Key::Home || key == Key::End)
        moveCaret(key == Key::Home ? 0 : lengthOf(m_text));
    else if (key == Key::Backspace)
        edit(stepFrom(m_text, m_caret, Key::Left), m_caret, "");
    else if (key == Key::Delete)
        edit(m_caret, stepFrom(m_text, m_caret, Key::Right), "");
    else if (key == Key::Enter && m_multiline && roomForCharacters() > 0)
        edit(m_caret, m_caret, "\n");
}

void TextField::reactToText(std::string_view typed) {
    if (!m_isEditing)
        return;
    const QList<uint> allowed = QString::fromStdString(m_restrict).toUcs4();
    const size_t room = roomForCharacters();
    std::u32string accepted;
    for (const char32_t character : QString::fromUtf8(typed.data(), qsizetype(typed.size())).toUcs4()) {
        // Control characters are dropped whatever the restriction says, and what exceeds the room
        // is cut: with room for 3, "12345" enters "123".
        if (QChar::category(character) != QChar::Other_Control && isAllowed(character, allowed) &&
            accepted.size() < room)
            accepted += character;
    }
    edit(m_caret, m_caret, QString::fromStdU32String(accepted).toStdString());
}

size_t TextField::roomForCharacters() const {
    if (m_maxChars <= 0)
        return SIZE_MAX;
    // Counts code points, so an emoji of two UTF-16 units uses up one character. A text set by
    // code may exceed the limit; the room is then 0, not negative.
    return std::max<qsizetype>(0, m_maxChars - QString::fromStdString(m_text).toUcs4().size());
}

void TextField::edit(int from, int to, const std::string& replacement) {
    if (from == to && replacement.empty())
        return;
    // The offsets are UTF-16 units, so the replacement is made in a QString. While editing,
    // setText() puts the caret at the end, so it is moved only afterwards, and CHANGE comes last
    // so that listeners find text and caret up to date.
    setText(QString::fromStdString(m_text).replace(from, to - from, QString::fromStdString(replacement)).toStdString());
    moveCaret(from + lengthOf(replacement));
    dispatchEvent(Event(Event::CHANGE, Bubbles::Yes));
}

void TextField::moveCaret(int position) {
    m_caret = position;
    // Lit at once, with the blinker started over, so that the caret stays visible while it is
    // being moved.
    m_isCaretLit = m_isEditing;
    if (m_isEditing)
        m_blinker.restart();
    contentChanged();
}

void TextField::blink() {
    m_isCaretLit = !m_isCaretLit;
    contentChanged();
}

} // namespace vq
