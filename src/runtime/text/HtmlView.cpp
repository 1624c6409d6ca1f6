#include "runtime/text/HtmlView.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/net/Http.h"
#include "runtime/text/Faces.h"
#include "runtime/text/HtmlBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <map>

namespace vq {

namespace {

constexpr int DEFAULT_TEXT_SIZE = 16;
constexpr size_t MOST_PICTURES = 16;
/// In the page's pixels. A page's layout is in fixed point, which far larger lengths overflow.
constexpr double LARGEST_LENGTH = 2048;
constexpr double LARGEST_PERCENT = 100;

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

void boundBlocks(QTextDocument& page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (boundLengths(format, Sign::Any))
            QTextCursor(block).setBlockFormat(format);
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            QTextCharFormat pieceFormat = piece.fragment().charFormat();
            if (!boundLengths(pieceFormat, Sign::Any))
                continue;
            QTextCursor cursor(&page);
            cursor.setPosition(piece.fragment().position());
            cursor.setPosition(piece.fragment().position() + piece.fragment().length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(pieceFormat);
        }
    }
}

/// Stands in for a picture that is missing. Given none at all, Qt would open the address as a local file.
QImage blankPicture() {
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace

/// A rich-text document that loads nothing by itself.
class HtmlPage : public QTextDocument {
public:
    HtmlPage(std::string_view html, double width, const Handler<const std::string&>& fetch) : m_fetch(fetch) {
        setDefaultFont(fontOf(font_arial, DEFAULT_TEXT_SIZE, false));
        setUseDesignMetrics(true);
        setDocumentMargin(0);
        const std::string bounded = boundHtml(html).value_or("");
        setHtml(QString::fromStdString(bounded));
        boundFrames(*rootFrame());
        boundBlocks(*this);
        setTextWidth(width);
    }

    void setPicture(const std::string& address, std::string_view file) {
        if (const Ref<BitmapData> picture = BitmapData::decode(file))
            m_pictures[address] = picture->image();
    }

    void layOutAgain() { markContentsDirty(0, characterCount()); }

protected:
    QVariant loadResource(int type, const QUrl& url) override {
        if (type != ImageResource)
            return QString("");
        const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
        if (!m_pictures.contains(address)) {
            if (m_pictures.size() >= MOST_PICTURES)
                return blankPicture();
            m_pictures[address] = blankPicture();
            if (url.scheme() == u"data")
                setPicture(address, QByteArray::fromBase64(url.path().section(u',', 1).toLatin1()).toStdString());
            else if (isWebAddress(address))
                m_fetch(address);
        }
        return m_pictures[address];
    }

private:
    Handler<const std::string&> m_fetch;
    std::map<std::string, QImage> m_pictures;
};

HtmlView::HtmlView(double width, double height, double zoom) : m_size{width, height}, m_zoom(zoom > 0 ? zoom : 1) {
    loadString("");
}

HtmlView::~HtmlView() = default;

bool HtmlView::holds(std::string_view html) {
    return boundHtml(html).has_value();
}

void HtmlView::loadString(std::string_view html) {
    m_page = std::make_unique<HtmlPage>(html, m_size.width / m_zoom,
                                        Handler<const std::string&>{this, &HtmlView::fetchPicture});
    m_page->size(); // Laying the page out starts the loads of its pictures.
    contentChanged();
}

std::string HtmlView::text() const {
    return m_page->toPlainText().toStdString();
}

void HtmlView::fetchPicture(const std::string& address) {
    const auto show = [this, address](const std::string& file) {
        m_page->setPicture(address, file);
        m_page->layOutAgain();
        contentChanged();
    };
    httpGet(address, {this, show}, nullptr);
}

void HtmlView::paintContent(QPainter& painter) const {
    const QRectF area(0, 0, m_size.width / m_zoom, m_size.height / m_zoom);
    painter.save();
    painter.scale(m_zoom, m_zoom);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(area, Qt::white);
    m_page->drawContents(&painter, area);
    painter.restore();
}

std::string HtmlView::linkAt(Point local) const {
    const std::string address = m_page->documentLayout()->anchorAt(QPointF(local.x, local.y) / m_zoom).toStdString();
    return isWebAddress(address) ? address : "";
}

Cursor HtmlView::cursorAt(Point local) const {
    return linkAt(local).empty() ? Cursor::Arrow : Cursor::Hand;
}

void HtmlView::reactToPointer(const PointerEvent& event) {
    const std::string address = event.type() == PointerEvent::CLICK ? linkAt(event.localPosition()) : "";
    if (!address.empty())
        dispatchEvent(TextEvent(TextEvent::LINK, address));
}

} // namespace vq
