#include "runtime/text/HtmlView.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/net/Http.h"
#include "runtime/text/Faces.h"
#include "runtime/text/HtmlBounds.h"
#include "runtime/text/PageBounds.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <map>

namespace vq {

namespace {

constexpr int DEFAULT_TEXT_SIZE = 16;
constexpr size_t MOST_PICTURES = 16;

/// Stands in for a picture that is missing. Given none at all, Qt would open the address as a local file.
QImage blankPicture() {
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

/// Reads outside HTML into a page, bounded. Tells whether the page can be laid out at once; when not, it is left empty.
bool readPage(std::string_view html, QTextDocument& page) {
    page.setDefaultFont(fontOf(font_arial, DEFAULT_TEXT_SIZE, false));
    page.setUseDesignMetrics(true);
    page.setDocumentMargin(0);
    const std::optional<std::string> bounded = boundHtml(html);
    page.setHtml(QString::fromStdString(bounded.value_or("")));
    return boundPage(page) && bounded;
}

} // namespace

/// A rich-text document that loads nothing by itself.
class HtmlPage : public QTextDocument {
public:
    HtmlPage(std::string_view html, double width, const Handler<const std::string&>& fetch) : m_fetch(fetch) {
        readPage(html, *this);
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
    QTextDocument page;
    return readPage(html, page);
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

Size HtmlView::pageSize() const {
    const QSizeF size = m_page->size();
    return {size.width(), size.height()};
}

int HtmlView::lineCount() const {
    m_page->size(); // Lays the page out.
    int lines = 0;
    for (QTextBlock block = m_page->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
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
