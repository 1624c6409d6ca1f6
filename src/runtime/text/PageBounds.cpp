#include "runtime/text/PageBounds.h"

#include "runtime/text/Faces.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace vq {

namespace {

/// In the page's pixels. A page's layout is in fixed point, which far larger lengths overflow.
constexpr double LARGEST_LENGTH = 2048;
constexpr double LARGEST_PERCENT = 100;
/// Larger than any letter that an advert needs.
constexpr int LARGEST_TEXT_SIZE = 256;
constexpr int SMALLEST_TEXT_SIZE = 1;
constexpr double PIXELS_PER_POINT = 4.0 / 3;
/// No gap between letters or words wider than the largest letter.
constexpr double LARGEST_SPACING = LARGEST_TEXT_SIZE;
constexpr double LARGEST_SPACING_PERCENT = 1000;
/// How far one letter can push its line on or the lines apart, in ems: a wide letter's advance, or a line's height,
/// with room for the widest letters of all.
constexpr double LETTER_REACH = 2;
/// A quarter of the extent at which Qt's layout loses its precision and never ends.
constexpr double LARGEST_EXTENT = 1 << 21;
/// The work of laying a page out, in letters walked. Qt walks each unbreakable stretch of text again for every line
/// that it fills, and at most one line a letter; each paragraph, each change of format within one and each forced line
/// break counts as PIECE_WORK, as pages of many paragraphs, cells and line breaks measured. The most that a page may
/// ask, such as 1,900 paragraphs, a table of 950 rows or a word of 1,700 letters, takes the optimised build some 20
/// milliseconds, and reading the longest page about as long again, which keeps every advert well within the 100
/// milliseconds that it may hold the loop.
constexpr double MOST_LAYOUT_WORK = 3e6;
constexpr double PIECE_WORK = 1500;
/// Fonts of a size, weight and slant for the letters of one script other than those of the page's own face (Latin,
/// Greek and Cyrillic). Qt finds each among the listed fonts anew, up to 2 milliseconds of the optimised build each.
constexpr std::size_t MOST_OTHER_SCRIPT_FONTS = 12;
/// The listed fonts that Qt tries and refuses for those fonts: for Syriac, Khmer, N'Ko and the scripts of India and Sri
/// Lanka it first refuses each family listed before the script's own, some 0.35 milliseconds of the optimised build
/// each. As many as twelve fonts of Khmer in a face with a companion take, some 40 milliseconds.
constexpr qsizetype MOST_REFUSED_FONTS = 108;

enum class Sign { Positive, Any };

QTextLength boundedLength(const QTextLength& length) {
    const double largest = length.type() == QTextLength::PercentageLength ? LARGEST_PERCENT : LARGEST_LENGTH;
    const double value = length.rawValue();
    return QTextLength(length.type(), std::isnan(value) ? 0 : std::clamp(value, 0.0, largest));
}

/// Brings every length of a format within sane ranges, whether the page took it from an attribute or from a style.
/// Tells whether any changed.
bool boundLengths(QTextFormat& format, Sign sign) {
    const double smallest = sign == Sign::Positive ? 0 : -LARGEST_LENGTH;
    bool changed = false;
    const QMap<int, QVariant> properties = format.properties();
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        QVariant bounded = property.value();
        if (bounded.typeId() == QMetaType::Double) {
            const double value = bounded.toDouble();
            bounded = std::isnan(value) ? 0.0 : std::clamp(value, smallest, LARGEST_LENGTH);
        } else if (bounded.typeId() == qMetaTypeId<QTextLength>()) {
            bounded = QVariant::fromValue(boundedLength(bounded.value<QTextLength>()));
        } else if (bounded.typeId() == qMetaTypeId<QList<QTextLength>>()) {
            QList<QTextLength> lengths = bounded.value<QList<QTextLength>>();
            std::ranges::transform(lengths, lengths.begin(), boundedLength);
            bounded = QVariant::fromValue(lengths);
        }
        if (bounded != property.value()) {
            format.setProperty(property.key(), bounded);
            changed = true;
        }
    }
    return changed;
}

/// Font sizes and the spacing of letters and words. Tells whether any changed.
bool boundLetters(QTextCharFormat& format) {
    const QTextCharFormat before = format;
    if (format.hasProperty(QTextFormat::FontPixelSize)) {
        const int size = format.intProperty(QTextFormat::FontPixelSize);
        format.setProperty(QTextFormat::FontPixelSize, std::clamp(size, SMALLEST_TEXT_SIZE, LARGEST_TEXT_SIZE));
    }
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        format.setFontPointSize(std::clamp(format.fontPointSize(), SMALLEST_TEXT_SIZE / PIXELS_PER_POINT,
                                           LARGEST_TEXT_SIZE / PIXELS_PER_POINT));
    }
    if (format.hasProperty(QTextFormat::FontLetterSpacing)) {
        const bool isPercent = format.fontLetterSpacingType() == QFont::PercentageSpacing;
        const double spacing = format.fontLetterSpacing();
        format.setFontLetterSpacing(isPercent ? std::clamp(spacing, 0.0, LARGEST_SPACING_PERCENT)
                                              : std::clamp(spacing, -LARGEST_SPACING, LARGEST_SPACING));
    }
    if (format.hasProperty(QTextFormat::FontWordSpacing))
        format.setFontWordSpacing(std::clamp(format.fontWordSpacing(), -LARGEST_SPACING, LARGEST_SPACING));
    return format != before;
}

/// Every family that a page names stands for one of the game's faces: the face of that name, such as "font_VAG", or
/// else the page's own. So a page of many families costs no more than one of a few, since Qt would look each name up
/// among the system's fonts, and gets no font that the game does not know. Tells whether it changed.
bool mapFamilies(QTextCharFormat& format) {
    if (!format.hasProperty(QTextFormat::FontFamilies) && !format.hasProperty(QTextFormat::FontFamily))
        return false;
    QStringList named = format.fontFamilies().toStringList();
    named.prepend(format.fontFamily());
    Typeface face = font_arial;
    for (const QString& family : named) {
        if (const std::optional<Typeface> typeface = typefaceNamed(family.trimmed().toStdString())) {
            face = *typeface;
            break;
        }
    }
    const QStringList families = familiesOf(face);
    if (!format.hasProperty(QTextFormat::FontFamily) && format.fontFamilies().toStringList() == families)
        return false;
    format.clearProperty(QTextFormat::FontFamily);
    format.setFontFamilies(families);
    return true;
}

void boundCells(QTextTable& table) {
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextCharFormat format = cell.format();
            if (cell.row() == row && cell.column() == column && boundLengths(format, Sign::Positive))
                cell.setFormat(format);
        }
    }
}

void boundFrames(QTextFrame& frame) {
    QTextFrameFormat format = frame.frameFormat();
    if (boundLengths(format, Sign::Positive))
        frame.setFrameFormat(format);
    if (auto* table = qobject_cast<QTextTable*>(&frame))
        boundCells(*table);
    for (QTextFrame* child : frame.childFrames())
        boundFrames(*child);
}

/// Each run of letters that the game's fonts cannot draw gives way to as many that draw nothing.
void leaveOutUndrawableLetters(const QTextBlock& block) {
    QString text = block.text();
    const QString original = text;
    if (!leaveOutUndrawable(text))
        return;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == original[at])
            continue;
        qsizetype end = at + 1;
        while (end < text.size() && text[end] != original[end])
            ++end;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + int(at));
        cursor.setPosition(block.position() + int(at) + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
        cursor.insertText(QString(end - at, QChar(0x2060)), format);
        at = end;
    }
}

void boundBlocks(QTextDocument& page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        leaveOutUndrawableLetters(block);
        QTextBlockFormat format = block.blockFormat();
        if (boundLengths(format, Sign::Any))
            QTextCursor(block).setBlockFormat(format);
        QTextCharFormat blockLetters = block.charFormat();
        if (mapFamilies(blockLetters))
            QTextCursor(block).setBlockCharFormat(blockLetters);
        // A piece whose format changes may join its neighbours, which ends a walk through them.
        std::vector<std::tuple<int, int, QTextCharFormat>> changes;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            QTextCharFormat pieceFormat = piece.fragment().charFormat();
            const bool changed = boundLengths(pieceFormat, Sign::Any);
            const bool mapped = mapFamilies(pieceFormat);
            if (boundLetters(pieceFormat) || changed || mapped)
                changes.emplace_back(piece.fragment().position(), piece.fragment().length(), pieceFormat);
        }
        for (const auto& [position, length, pieceFormat] : changes) {
            QTextCursor cursor(&page);
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(pieceFormat);
        }
    }
}

double fixedLength(const QTextLength& length) {
    return length.type() == QTextLength::FixedLength ? length.rawValue() : 0;
}

/// What a bounded page asks of the layout, added up.
class PageDemand {
public:
    explicit PageDemand(const QTextDocument& page) : m_page(page) {}

    bool keepsWithinBudget() {
        addFrame(*m_page.rootFrame());
        for (QTextBlock block = m_page.begin(); block.isValid() && isWithinBudget(); block = block.next())
            addBlock(block);
        return isWithinBudget();
    }

private:
    bool isWithinBudget() const {
        return m_extent <= LARGEST_EXTENT && m_work <= MOST_LAYOUT_WORK &&
               m_otherScriptFonts.size() <= MOST_OTHER_SCRIPT_FONTS && m_refusedFonts <= MOST_REFUSED_FONTS;
    }

    void addFrame(QTextFrame& frame) {
        const QTextFrameFormat format = frame.frameFormat();
        m_extent += format.topMargin() + format.bottomMargin() + format.leftMargin() + format.rightMargin();
        m_extent +=
            2 * (format.padding() + format.border()) + fixedLength(format.width()) + fixedLength(format.height());
        if (const auto* table = qobject_cast<QTextTable*>(&frame))
            addCells(*table);
        for (QTextFrame* child : frame.childFrames())
            addFrame(*child);
    }

    void addCells(const QTextTable& table) {
        const QTextTableFormat format = table.format();
        for (const QTextLength& width : format.columnWidthConstraints())
            m_extent += fixedLength(width);
        const double eachCell = format.cellSpacing() + 2 * (format.border() + format.cellPadding());
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCellFormat cell = table.cellAt(row, column).format().toTableCellFormat();
                m_extent +=
                    eachCell + cell.topPadding() + cell.bottomPadding() + cell.leftPadding() + cell.rightPadding();
            }
        }
    }

    void addBlock(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        m_extent += std::abs(format.topMargin()) + std::abs(format.bottomMargin()) + std::abs(format.leftMargin()) +
                    std::abs(format.rightMargin()) + std::abs(format.textIndent());
        const int type = format.lineHeightType();
        const bool isProportional = type == QTextBlockFormat::ProportionalHeight;
        const double lineShare = isProportional ? std::max(1.0, format.lineHeight() / 100) : 1;
        const double lineLength =
            type == QTextBlockFormat::SingleHeight || isProportional ? 0 : std::abs(format.lineHeight());
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            addLetters(piece.fragment(), lineShare, lineLength);
        addWork(block);
    }

    void addLetters(const QTextFragment& piece, double lineShare, double lineLength) {
        const QTextCharFormat format = piece.charFormat();
        if (format.isImageFormat()) {
            const QTextImageFormat picture = format.toImageFormat();
            m_extent += std::abs(picture.width()) + std::abs(picture.height());
        }
        const QFont font = format.font().resolve(m_page.defaultFont());
        const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * PIXELS_PER_POINT;
        const bool isPercent = format.fontLetterSpacingType() == QFont::PercentageSpacing;
        const double spacing = format.fontLetterSpacing();
        const double letterSpacing = !format.hasProperty(QTextFormat::FontLetterSpacing) ? 0
                                     : isPercent ? em * std::abs(spacing / 100 - 1)
                                                 : std::abs(spacing);
        const double reach = std::max(0.0, em) * LETTER_REACH * lineShare + lineLength + letterSpacing +
                             std::abs(format.fontWordSpacing());
        m_extent += piece.length() * reach;
        addFonts(piece.text(), font, em);
    }

    void addFonts(const QString& text, const QFont& font, double em) {
        for (const char32_t letter : text.toUcs4()) {
            const QChar::Script script = QChar::script(letter);
            if (script > QChar::Script_Cyrillic &&
                m_otherScriptFonts.insert({qRound(em), font.weight(), font.italic(), script}).second)
                m_refusedFonts += familiesRefused(font, script);
        }
    }

    /// Each table lays the paragraphs within it out twice.
    void addWork(const QTextBlock& block) {
        double repeats = 1;
        for (const QTextFrame* frame = m_page.frameAt(block.position()); frame; frame = frame->parentFrame())
            repeats *= qobject_cast<const QTextTable*>(frame) ? 2 : 1;
        const QString text = block.text();
        int pieces = 0;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            ++pieces;
        const qsizetype lineBreaks = text.count(QChar::LineSeparator);
        double work = PIECE_WORK * double(std::max(1, pieces) + lineBreaks) + double(text.size());
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype from = 0, to = breaks.toNextBoundary(); to >= 0; from = to, to = breaks.toNextBoundary())
            work += double(to - from) * double(to - from);
        m_work += repeats * work;
    }

    const QTextDocument& m_page;
    double m_extent = 0;
    double m_work = 0;
    std::set<std::tuple<int, int, bool, QChar::Script>> m_otherScriptFonts;
    qsizetype m_refusedFonts = 0;
};

} // namespace

bool boundPage(QTextDocument& page) {
    boundFrames(*page.rootFrame());
    boundBlocks(page);
    if (PageDemand(page).keepsWithinBudget())
        return true;
    page.clear();
    return false;
}

} // namespace vq
