#pragma once

#include "runtime/base/Timer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextEvent.h"

#include <memory>

namespace vq {

class TextBox;

/// The side of its box that a self-sizing field keeps in place.
enum class AutoSize { None, Left, Center, Right };

/// Text in a box, at first 100 by 100, with a gutter of 2 all round. It is always set in the built-in typefaces,
/// anti-aliased and not selectable. A line too long for a fixed box is drawn somewhat smaller before it is cut off.
class TextField : public InteractiveObject {
public:
    static constexpr double GUTTER = 2;

    explicit TextField(const TextFormat& format = {}, std::string text = "");
    ~TextField() override;

    /// Without tags, whichever way it was written.
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    /// A figure in its forms, from the fullest to the shortest ("$1,500,000", "$1.50M"). The field shows the first form
    /// that fits its box at full size, else the shortest, drawn as much smaller as it takes to fit: unlike other text,
    /// a figure is never cut off. A self-sizing field fits the first form. Writing a text ends the figure.
    void setFigure(std::vector<std::string> forms);
    /// The same for forms in HTML, such as a sentence that holds a figure.
    void setHtmlFigure(std::vector<std::string> forms);
    bool isFigure() const { return !m_figureForms.empty(); }
    /// The figure's fullest form, whichever form the field shows; else the text.
    const std::string& fullText() const { return isFigure() ? m_figureForms.front() : m_text; }
    /// See parseHtml() for the tags. Put outside text through escapeHtml(). A click on a link to "event:NAME"
    /// dispatches a TextEvent; other links lead nowhere.
    std::string htmlText() const;
    void setHtmlText(std::string html);

    /// The format of the present text and of all that follow. HTML tags build on it.
    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    uint32_t textColor() const { return m_format.color; }
    void setTextColor(uint32_t color);
    void setTextSize(double size);
    void setAlign(TextAlign align);
    void setUnderline(bool underline);
    void setStyleSheet(const StyleSheet& sheet);

    /// Writing these resizes the box and never scales the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The box fits the text at once after every write; with word wrap only its height does. Center and Right move x()
    /// so that the box keeps the centre or the right edge that it had, or that setWidth() gave it.
    AutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    /// Whether an input field takes line ends. Those that are written by code always count.
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline) { m_multiline = multiline; }

    /// The size of the text itself, without the gutter; 0 when there is none.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Whether the whole text shows at its full size.
    bool textFits() const;
    /// Where the first link lies, in own coordinates; empty without one.
    Rect linkBounds() const;

    /// An input field takes the focus, shows a caret, and dispatches a bubbling Event::CHANGE after each edit.
    bool isInput() const { return m_isInput; }
    void setInput(bool input);
    /// The most characters that the player may enter; 0 is no limit.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int count) { m_maxChars = count; }
    /// The characters that the player may enter, with ranges: "0-9", "A-Za-z ". Empty allows all.
    const std::string& restrict() const { return m_restrict; }
    void setRestrict(std::string characters) { m_restrict = std::move(characters); }

protected:
    Rect contentBounds() const override;
    Rect paintedBounds() const override;
    uint64_t contentKey() const override;
    void paintContent(QPainter& painter) const override;

    bool takesFocus() const override { return m_isInput; }
    Cursor cursorAt(Point local) const override;
    void reactToPointer(const PointerEvent& event) override;
    void reactToFocus(bool focused) override;
    void reactToKey(const KeyboardEvent& event) override;
    void reactToText(std::string_view typed) override;

private:
    template <class T>
    void setFormatField(T TextFormat::*field, T value);
    std::vector<TextRun> styledRuns() const;
    const TextBox& box() const;
    void textChanged();
    void fitBox();
    void chooseFigureForm();
    std::string plainTextOf(const std::string& html) const;
    void keepAnchor();
    void showLink(const std::string& hovered, const std::string& pressed);
    size_t roomForCharacters() const;
    void edit(int from, int to, const std::string& replacement);
    void moveCaret(int position);
    void blink();

    std::string m_text;
    std::optional<std::string> m_html;
    std::vector<std::string> m_figureForms;
    bool m_isHtmlFigure = false;
    TextFormat m_format;
    StyleSheet m_styleSheet;
    std::string m_hoveredLink;
    std::string m_pressedLink;

    Size m_size{100, 100};
    /// The width from which self-sizing anchors the box: the last one that was given or that moved it.
    double m_anchorWidth = 100;
    bool m_isWidthGiven = false;
    AutoSize m_autoSize = AutoSize::None;
    bool m_wordWrap = false;
    bool m_multiline = false;

    bool m_isInput = false;
    int m_maxChars = 0;
    std::string m_restrict;
    int m_caret = 0; ///< In UTF-16 units.
    bool m_isEditing = false;
    bool m_isCaretLit = false;
    Timer m_blinker;

    mutable std::unique_ptr<TextBox> m_box;
};

} // namespace vq
