/*
 * Places, paints and hit-tests laid-out runs of text in a box, shrinking lines that are too wide
 * for it. placementOf() maps a line's own coordinates, whose y is 0 at the baseline, to the box's;
 * painting, ink, links and the caret all go through it, so they agree on shrink, alignment and
 * scroll. Spans name their runs by index, so m_runs must match the runs that the layout was made
 * from.
 */
#include "runtime/text/TextBox.h"

#include "runtime/display/Digest.h"
#include "runtime/text/GlyphPainter.h"
#include "runtime/text/TextField.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr double GUTTER = TextField::GUTTER;
constexpr double SMALLEST_SHRINK = 0.6;
/// A figure is never cut off, but a box too narrow for any glyph draws nothing rather than an unbounded shrink.
constexpr double SMALLEST_FIGURE_SHRINK = 0.01;
constexpr double FIT_TOLERANCE = 0.1;
constexpr double CARET_WIDTH = 1.2;
/// How far slanted glyphs and accents may reach beyond their line, as a share of its ascent.
constexpr double OVERHANG = 0.2;
/// The middle of the capitals above the baseline, as a share of the ascent.
constexpr double MIDDLE = 0.38;

double shareLeftOf(TextAlign align) {
    if (align == TextAlign::Center)
        return 0.5;
    return align == TextAlign::Right ? 1 : 0;
}

} // namespace

// The layout reads m_runs, since runs has been moved from by then, so m_runs must be declared
// before m_layout.
TextBox::TextBox(std::vector<TextRun> runs, const TextLayout::Options& options)
    : m_runs(std::move(runs)),
      m_layout(std::make_shared<const TextLayout>(m_runs, options)),
      m_isEditable(options.withCaretStops) {}

TextBox::TextBox(std::vector<TextRun> runs, std::shared_ptr<const TextLayout> layout)
    : m_runs(std::move(runs)), m_layout(std::move(layout)), m_isEditable(false) {}

uint64_t TextBox::key() const {
    Digest digest("text");
    digest.add(m_size.width, m_size.height, m_scroll, m_isEditable, m_layout->lines().size());
    // A link's address is left out, as paint() draws nothing from it.
    for (const auto& [text, format, href] : m_runs) {
        digest.add(text, format.font, format.size, format.color, format.align, format.bold, format.italic);
        digest.add(format.underline, format.leading, format.indent, format.letterSpacing);
    }
    return digest.key();
}

// With a room of 100 and a narrowest of 0.6, a width of 160 comes to 96 and passes, while 170
// comes to 102, beyond the tolerance. Lines run downwards, so the last one answers for the height.
bool TextBox::fits(double narrowest) const {
    const double width = m_layout->width();
    const bool narrowEnough = width <= room() + GUTTER + FIT_TOLERANCE || width * narrowest <= room() + FIT_TOLERANCE;
    return narrowEnough && shows(m_layout->lines().back());
}

Rect TextBox::inkBounds() const {
    Rect ink;
    for (const Line& line : m_layout->lines()) {
        if (line.spans.empty() || !shows(line))
            continue;
        const double overhang = line.ascent * OVERHANG;
        // The placement already adds the indent, so the extent is the line's width without it.
        const Rect whole = boundsOf(line, 0, line.width - line.indent).inflated(overhang, overhang);
        // A line still too wide at its smallest shrink, or in an editable box, counts only between
        // the box's sides.
        const bool overflows = line.width * shrinkOf(line) > room() + GUTTER + FIT_TOLERANCE;
        ink = ink.united(overflows ? whole.intersected({0, whole.y, m_size.width, whole.height}) : whole);
    }
    return ink;
}

void TextBox::paint(QPainter& painter) const {
    const QTransform toScreen = painter.transform();
    for (const Line& line : m_layout->lines()) {
        if (!shows(line))
            break;
        const Matrix placement = placementOf(line);
        painter.setTransform(QTransform(placement.a, 0, 0, placement.d, placement.tx, placement.ty) * toScreen);
        for (const TextLayout::Span& span : line.spans) {
            const TextFormat& format = m_runs[span.run].format;
            const QColor color = QColor::fromRgb(format.color);
            for (const TextLayout::Glyph& glyph : span.glyphs)
                paintGlyph(painter, *glyph.outline, glyph.identity, TextLayout::placementOf(glyph, format), color);
            if (format.underline)
                painter.fillRect(TextLayout::underlineOf(span, format), color);
        }
    }
    painter.setTransform(toScreen);
}

std::string TextBox::linkAt(Point point) const {
    for (const Line& line : m_layout->lines()) {
        for (const TextLayout::Span& span : line.spans) {
            if (shows(line) && boundsOf(line, span.left, span.right).contains(point))
                return m_runs[span.run].href();
        }
    }
    return {};
}

Rect TextBox::firstLinkBounds() const {
    for (const Line& line : m_layout->lines()) {
        for (const TextLayout::Span& span : line.spans) {
            if (!m_runs[span.run].href().empty())
                return boundsOf(line, span.left, span.right);
        }
    }
    return {};
}

Rect TextBox::caretBounds(int position) const {
    // Finds the last line that starts at or before the position: with starts of 0, 10 and 25,
    // position 10 is on the second. The position must not precede the first start.
    const Line& line = *(std::ranges::upper_bound(m_layout->lines(), position, {}, &Line::start) - 1);
    if (!m_caretX || m_caretX->first != position)
        m_caretX = {position, m_layout->caretX(line, position)};
    const double x = m_caretX->second;
    return boundsOf(line, x - CARET_WIDTH / 2, x + CARET_WIDTH / 2);
}

int TextBox::caretPositionAt(Point point) const {
    const std::vector<Line>& lines = m_layout->lines();
    // The search leaves out the last line, so a point below all the text falls to it.
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1,
                                     [point](const Line& each) { return point.y < GUTTER + each.bottom(); });
    return m_layout->caretPositionAt(line, point.x - placementOf(line).tx);
}

void TextBox::reveal(int position) {
    // caretBounds() takes the scroll off, so it must be 0 while measuring; a caret 130 into a room
    // of 100 then scrolls by 30.
    m_scroll = 0;
    m_scroll = std::max(0.0, caretBounds(position).center().x - GUTTER - room());
}

double TextBox::room() const {
    return std::max(0.0, m_size.width - 2 * GUTTER);
}

// A line may use up the right gutter before it has to shrink.
double TextBox::shrinkOf(const Line& line) const {
    if (m_isEditable || line.width <= room() + GUTTER)
        return 1;
    return std::max(m_shrinksWithoutLimit ? SMALLEST_FIGURE_SHRINK : SMALLEST_SHRINK, room() / line.width);
}

// Lines are shown whole or not at all, and the first one always.
bool TextBox::shows(const Line& line) const {
    // Compares addresses, so it needs the layout's own line, not a copy.
    return &line == &m_layout->lines().front() || GUTTER + line.baseline() - line.ascent * OVERHANG <= m_size.height;
}

Matrix TextBox::placementOf(const Line& line) const {
    const double shrink = shrinkOf(line);
    const double spare = std::max(0.0, room() - line.width * shrink);
    const double x = GUTTER + spare * shareLeftOf(line.align) + line.indent * shrink - m_scroll;
    // Keeps the middle of the capitals at its height: an ascent of 20 shrunk to 0.6 raises the
    // baseline by 3.04.
    const double y = GUTTER + line.baseline() - line.ascent * MIDDLE * (1 - shrink);
    return {shrink, 0, 0, shrink, x, y};
}

Rect TextBox::boundsOf(const Line& line, double left, double right) const {
    return placementOf(line).map(Rect::between({left, -line.ascent}, {right, line.descent}));
}

} // namespace vq
