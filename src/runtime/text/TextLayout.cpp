#include "runtime/text/TextLayout.h"

#include "runtime/base/Globals.h"
#include "runtime/display/Digest.h"
#include "runtime/text/Faces.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

namespace vq {

namespace {

// Qt's font sizes are whole pixels. Shaping at one large size and scaling down gives fractional sizes, and lets all
// sizes of a face share one font engine.
constexpr int SHAPING_EM = 256;
constexpr double LARGEST_SHAPING_EM = 8192;
constexpr double UNLIMITED_WIDTH = 4e6;
constexpr double WRAP_TOLERANCE = 0.05;
constexpr double ITALIC_DEGREES = 12;
constexpr double SLANT_PIVOT = 0.35; // Half a capital's height, so that slanted text leans out evenly at both ends.
constexpr double UNDERLINE_OFFSET = 0.09;
constexpr double UNDERLINE_THICKNESS = 0.07;
constexpr quint32 MISSING_LETTER = 0; // The first glyph of every font.

thread_local uint64_t walked = 0;
thread_local uint64_t layouts = 0;

/// Longer texts, such as a page of terms, are laid out for their own field alone.
constexpr size_t LONGEST_SHARED_TEXT = 4096;

/// The layouts used last, up to a bound on their number and on the letters that they hold together.
class SharedLayouts {
public:
    template <class Make>
    std::shared_ptr<const TextLayout> find(uint64_t key, size_t length, const Make& make) {
        if (const auto found = m_places.find(key); found != m_places.end()) {
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->layout;
        }
        m_order.push_front({key, length, make()});
        m_places[key] = m_order.begin();
        m_length += length;
        while (m_order.size() > MOST_LAYOUTS || m_length > MOST_LETTERS) {
            m_length -= m_order.back().length;
            m_places.erase(m_order.back().key);
            m_order.pop_back();
        }
        return m_order.front().layout;
    }

private:
    static constexpr size_t MOST_LAYOUTS = 1024;
    static constexpr size_t MOST_LETTERS = 64 * 1024;

    struct Kept {
        uint64_t key;
        size_t length;
        std::shared_ptr<const TextLayout> layout;
    };

    std::list<Kept> m_order;
    std::unordered_map<uint64_t, std::list<Kept>::iterator> m_places;
    size_t m_length = 0;
};

/// Where a position lies on a shaped line, counting the units that Qt walks to find it.
double xOf(const QTextLine& shaped, int position) {
    walked += std::max(0, position - shaped.textStart()) + 1;
    return shaped.cursorToX(position);
}

double emOf(const TextFormat& format) {
    return std::max(1.0, format.size) * faceOf(format.font).sizeFactor;
}

/// Tells font files apart whatever their size, so that all sizes of a face share their outlines. The header table holds
/// the file's checksum and dates; the family name is no key, since two files of one family may number their glyphs
/// differently.
struct FontIdentity {
    QByteArray header;
    int weight;
    QFont::Style style;

    bool operator<(const FontIdentity& other) const {
        return std::tie(header, weight, style) < std::tie(other.header, other.weight, other.style);
    }
};

/// Places the glyphs of one shaped run. A letter that no font covers is left out, and its room stays. Qt gives it the
/// first font's missing-letter glyph, whose look differs from font to font, or a stand-in font that has no family, no
/// header and no outlines, and that crashes when asked for its name.
std::vector<TextLayout::Glyph> placeGlyphs(const QGlyphRun& shaped, QPointF origin, double scale) {
    static std::map<FontIdentity, std::map<quint32, QPainterPath>> outlinesByFont;
    const QRawFont font = shaped.rawFont();
    QByteArray header = font.isValid() ? font.fontTable("head") : QByteArray();
    if (header.isEmpty())
        return {};
    const uint64_t fontKey =
        Digest("font").add(std::string_view(header.constData(), header.size()), font.weight(), font.style()).key();
    auto& outlines = outlinesByFont[{std::move(header), font.weight(), font.style()}];
    const QList<quint32> indexes = shaped.glyphIndexes();
    const QList<QPointF> positions = shaped.positions();

    std::vector<TextLayout::Glyph> glyphs;
    glyphs.reserve(indexes.size());
    for (qsizetype each = 0; each < indexes.size(); ++each) {
        if (indexes[each] == MISSING_LETTER)
            continue;
        const auto [outline, isNew] = outlines.try_emplace(indexes[each]);
        if (isNew) {
            const double toEm = 1 / font.pixelSize();
            outline->second = QTransform::fromScale(toEm, toEm).map(font.pathForGlyph(indexes[each]));
        }
        glyphs.push_back(
            {&outline->second, Digest("glyph").add(fontKey, indexes[each]).key(), (positions[each] - origin) / scale});
    }
    return glyphs;
}

struct Paragraph {
    struct Piece {
        size_t run;
        int start;
        int end;
    };
    QString text;
    std::vector<Piece> pieces;
};

std::vector<Paragraph> splitParagraphs(const std::vector<TextRun>& runs) {
    std::vector<Paragraph> paragraphs(1);
    for (size_t run = 0; run < runs.size(); ++run) {
        QString text = QString::fromStdString(runs[run].text).replace("\r\n", "\n").replace(u'\r', u'\n');
        leaveOutUndrawable(text);
        const QStringList parts = text.split(u'\n');
        for (qsizetype part = 0; part < parts.size(); ++part) {
            if (part > 0)
                paragraphs.emplace_back();
            Paragraph& paragraph = paragraphs.back();
            if (paragraph.text.isEmpty())
                paragraph.pieces.clear();
            const int start = int(paragraph.text.size());
            paragraph.text += parts[part];
            paragraph.pieces.push_back({run, start, int(paragraph.text.size())});
        }
    }
    return paragraphs;
}

/// Shapes one paragraph and breaks it into lines.
class ParagraphSetter {
public:
    ParagraphSetter(const Paragraph& paragraph, const std::vector<TextRun>& runs, const TextLayout::Options& options)
        : m_paragraph(paragraph),
          m_runs(runs),
          m_options(options),
          m_format(runs[paragraph.pieces[0].run].format),
          m_scale(SHAPING_EM / emOf(m_format)) {}

    /// Keeps the shaped paragraph among the shapers when the layout is to place a caret.
    void appendTo(std::vector<TextLayout::Line>& lines, int start,
                  std::vector<std::unique_ptr<QTextLayout>>& shapers) const {
        if (m_paragraph.text.isEmpty()) {
            TextLayout::Line line = blankLine(m_format.indent);
            makeRoomFor(m_format, line);
            append(std::move(line), start, lines);
            return;
        }
        auto shaper = std::make_unique<QTextLayout>(m_paragraph.text, fontFor(m_format));
        configure(*shaper);
        breakLines(*shaper);
        for (int index = 0; index < shaper->lineCount(); ++index) {
            const QTextLine shaped = shaper->lineAt(index);
            TextLayout::Line line = readLine(shaped);
            if (m_options.withCaretStops) {
                line.shaper = shapers.size();
                line.shapedLine = index;
                line.shapingScale = m_scale;
            }
            append(std::move(line), start + shaped.textStart(), lines);
        }
        if (m_options.withCaretStops)
            shapers.push_back(std::move(shaper));
    }

private:
    QFont fontFor(const TextFormat& format) const {
        const double em = std::clamp(emOf(format) * m_scale, 1.0, LARGEST_SHAPING_EM);
        QFont font = fontOf(format.font, qRound(em), format.bold);
        if (format.letterSpacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing * m_scale);
        return font;
    }

    void configure(QTextLayout& shaper) const {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        // A paragraph runs in the direction of its first letter that has one, not always from left to right, so that
        // the full stop after a name in Arabic or Hebrew stands at its end, on the left.
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setWrapMode(m_options.wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        option.setTabStopDistance(2 * SHAPING_EM);
        shaper.setTextOption(option);
        shaper.setCacheEnabled(true);
        if (m_paragraph.pieces.size() == 1)
            return;
        QList<QTextLayout::FormatRange> ranges;
        for (const Paragraph::Piece& piece : m_paragraph.pieces) {
            QTextCharFormat format;
            format.setFont(fontFor(m_runs[piece.run].format));
            format.setProperty(QTextFormat::UserProperty, int(piece.run)); // No ligature may join two runs.
            ranges.append({piece.start, piece.end - piece.start, format});
        }
        shaper.setFormats(ranges);
    }

    void breakLines(QTextLayout& shaper) const {
        shaper.beginLayout();
        for (QTextLine line = shaper.createLine(); line.isValid(); line = shaper.createLine()) {
            const double room = m_options.wrapWidth.value_or(UNLIMITED_WIDTH) - indentOf(line) + WRAP_TOLERANCE;
            line.setLineWidth(std::min(UNLIMITED_WIDTH, std::max(1.0, room * m_scale)));
        }
        shaper.endLayout();
    }

    double indentOf(const QTextLine& shaped) const { return shaped.lineNumber() == 0 ? m_format.indent : 0; }

    TextLayout::Line blankLine(double indent) const {
        TextLayout::Line line;
        line.indent = indent;
        line.align = m_format.align;
        return line;
    }

    static void makeRoomFor(const TextFormat& format, TextLayout::Line& line) {
        line.ascent = std::max(line.ascent, format.size * faceOf(format.font).ascent);
        line.descent = std::max(line.descent, format.size * faceOf(format.font).descent);
    }

    TextLayout::Line readLine(const QTextLine& shaped) const {
        TextLayout::Line line = blankLine(indentOf(shaped));
        const int lineEnd = shaped.textStart() + shaped.textLength();
        // Blanks at the end of an unwrapped text count, since labels are joined by them.
        const double lastStop = m_options.wrapWidth ? 0 : xOf(shaped, lineEnd);
        line.width = line.indent + std::max(shaped.naturalTextWidth(), lastStop) / m_scale;
        for (const Paragraph::Piece& piece : m_paragraph.pieces) {
            const int start = std::max(piece.start, shaped.textStart());
            const int end = std::min(piece.end, lineEnd);
            if (start >= end)
                continue;
            makeRoomFor(m_runs[piece.run].format, line);
            line.spans.push_back(readSpan(shaped, {piece.run, start, end}));
        }
        return line;
    }

    TextLayout::Span readSpan(const QTextLine& shaped, const Paragraph::Piece& piece) const {
        const double from = xOf(shaped, piece.start);
        const double to = xOf(shaped, piece.end);
        TextLayout::Span span;
        span.run = piece.run;
        span.left = std::max(0.0, std::min(from, to)) / m_scale;
        span.right = std::min(shaped.naturalTextWidth(), std::max(from, to)) / m_scale;
        for (const QGlyphRun& run : shaped.glyphRuns(piece.start, piece.end - piece.start)) {
            const auto glyphs = placeGlyphs(run, {0, shaped.ascent()}, m_scale);
            span.glyphs.insert(span.glyphs.end(), glyphs.begin(), glyphs.end());
        }
        return span;
    }

    void append(TextLayout::Line line, int start, std::vector<TextLayout::Line>& lines) const {
        line.start = start;
        line.top = lines.empty() ? 0 : lines.back().bottom() + m_format.leading;
        lines.push_back(std::move(line));
    }

    const Paragraph& m_paragraph;
    const std::vector<TextRun>& m_runs;
    const TextLayout::Options& m_options;
    const TextFormat& m_format;
    double m_scale;
};

} // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const Options& options) {
    ++layouts;
    int start = 0;
    for (const Paragraph& paragraph : splitParagraphs(runs)) {
        ParagraphSetter(paragraph, runs, options).appendTo(m_lines, start, m_shapers);
        start += int(paragraph.text.size()) + 1;
    }
}

TextLayout::~TextLayout() = default;

double TextLayout::caretX(const Line& line, int position) const {
    if (!line.shaper)
        return 0;
    const QTextLine shaped = m_shapers[*line.shaper]->lineAt(line.shapedLine);
    const int paragraphStart = line.start - shaped.textStart();
    return xOf(shaped, position - paragraphStart) / line.shapingScale;
}

int TextLayout::caretPositionAt(const Line& line, double x) const {
    if (!line.shaper)
        return line.start;
    const QTextLine shaped = m_shapers[*line.shaper]->lineAt(line.shapedLine);
    walked += shaped.textLength() + 1;
    return line.start - shaped.textStart() + shaped.xToCursor(x * line.shapingScale);
}

double TextLayout::width() const {
    double widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, line.width);
    return widest;
}

QTransform TextLayout::placementOf(const Glyph& glyph, const TextFormat& format) {
    const double em = emOf(format);
    const double lean = qTan(qDegreesToRadians(format.italic ? ITALIC_DEGREES : faceOf(format.font).slantDegrees)) * em;
    return {em, 0, -lean, em, glyph.position.x() - lean * SLANT_PIVOT, glyph.position.y()};
}

uint64_t TextLayout::unitsWalked() {
    return walked;
}

uint64_t TextLayout::layoutsMade() {
    return layouts;
}

std::shared_ptr<const TextLayout> TextLayout::shared(const std::vector<TextRun>& runs, const Options& options) {
    Digest digest("shaping");
    size_t length = 0;
    digest.add(options.wrapWidth.has_value(), options.wrapWidth.value_or(0), runs.size());
    for (const TextRun& run : runs) {
        const TextFormat& format = run.format;
        digest.add(run.text, format.font, format.size, format.align, format.bold, format.italic, format.leading);
        digest.add(format.indent, format.letterSpacing);
        length += run.text.size();
    }
    if (length > LONGEST_SHARED_TEXT)
        return std::make_shared<const TextLayout>(runs, Options{options.wrapWidth});
    return global<SharedLayouts>().find(
        digest.key(), length, [&] { return std::make_shared<const TextLayout>(runs, Options{options.wrapWidth}); });
}

QRectF TextLayout::underlineOf(const Span& span, const TextFormat& format) {
    const double thickness = std::max(1.0, format.size * UNDERLINE_THICKNESS);
    return {span.left, format.size * UNDERLINE_OFFSET, span.right - span.left, thickness};
}

} // namespace vq
