#pragma once

#include "runtime/text/Html.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <optional>

class QTextLayout;

namespace vq {

/// Text shaped and broken into lines, in design pixels, whatever size it is painted at. Internal to the runtime.
class TextLayout {
public:
    struct Glyph {
        const QPainterPath* outline; ///< For an em of 1; lives as long as the process.
        uint64_t identity;           ///< Tells glyphs apart by their font file, weight, style and index.
        QPointF position;            ///< From the line's start on its baseline.
    };

    /// The part of one run that lies on one line.
    struct Span {
        size_t run = 0;
        double left = 0;
        double right = 0;
        std::vector<Glyph> glyphs;
    };

    struct Line {
        double top = 0;
        double ascent = 0;
        double descent = 0;
        double indent = 0;
        double width = 0; ///< With the indent.
        TextAlign align = TextAlign::Left;
        int start = 0; ///< In UTF-16 units of the whole text.
        std::vector<Span> spans;
        /// With caret stops: the line as Qt shaped it, in TextLayout's own shapers; none for an empty paragraph.
        std::optional<size_t> shaper;
        int shapedLine = 0;
        double shapingScale = 1;

        double baseline() const { return top + ascent; }
        double bottom() const { return baseline() + descent; }
    };

    struct Options {
        std::optional<double> wrapWidth;
        bool withCaretStops = false;
    };

    /// There must be at least one run; an empty text has one empty line.
    TextLayout(const std::vector<TextRun>& runs, const Options& options);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    double width() const;
    double height() const { return m_lines.back().bottom(); }

    /// Sizes, slants and places a glyph's outline, from its line's start on the baseline.
    static QTransform placementOf(const Glyph& glyph, const TextFormat& format);
    static QRectF underlineOf(const Span& span, const TextFormat& format);

    /// The UTF-16 units that this thread's layouts have walked to find where a position lies on its line, since Qt
    /// walks the line from its start each time: the measure of the work that caret stops take.
    static uint64_t unitsWalked();
    /// The layouts that this thread has made, each of which shapes its text: the measure of the work of laying out.
    static uint64_t layoutsMade();
    /// A layout of the runs without caret stops, shared by every box that lays out the same: the same texts in the
    /// same faces, sizes and spacing, whatever their colours and underlines, which only paint. The layouts of late are
    /// kept, so that the panels of a board, which hold the same labels, or a figure's field measuring its forms again
    /// in a new box, shape nothing twice.
    static std::shared_ptr<const TextLayout> shared(const std::vector<TextRun>& runs, const Options& options);

    // For a layout with caret stops. Each is found when it is asked for, in one walk of its line, so that an edit of a
    // long text takes time in proportion to its length, and not to its square.
    /// Where the caret stands before a position of the line, from the line's start.
    double caretX(const Line& line, int position) const;
    /// The position of the line whose caret stands nearest to x.
    int caretPositionAt(const Line& line, double x) const;

private:
    std::vector<Line> m_lines;
    std::vector<std::unique_ptr<QTextLayout>> m_shapers;
};

} // namespace vq
