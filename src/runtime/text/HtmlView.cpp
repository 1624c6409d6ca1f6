#include "runtime/text/HtmlView.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"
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
/// The pixels of all of a page's pictures: four screens' worth.
constexpr int64_t MOST_PICTURE_PIXELS = 4 * 1920 * 1080;

/// Stands in for a picture that is missing. Given none at all, Qt would open the address as a local file.
QImage blankPicture() {
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

struct PageCounts {
    int read = 0;
};

} // namespace

/// A rich-text document of outside HTML that loads nothing by itself: its view is asked for each picture.
class HtmlPage : public QTextDocument {
public:
    HtmlPage() {
        setDefaultFont(fontOf(font_arial, DEFAULT_TEXT_SIZE, false));
        setUseDesignMetrics(true);
        setDocumentMargin(0);
    }

    /// Tells whether the page can be laid out at once; when not, it is left empty.
    bool read(std::string_view html) {
        const std::optional<std::string> bounded = boundHtml(html);
        if (!bounded)
            return false;
        ++global<PageCounts>().read;
        setHtml(QString::fromStdString(*bounded));
        return boundPage(*this);
    }

    void setFetch(const Handler<const std::string&, std::string>& fetch) { m_fetch = fetch; }

    void setPicture(const std::string& address, const QImage& picture) { m_pictures[address] = picture; }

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
                m_fetch(address, QByteArray::fromBase64(url.path().section(u',', 1).toLatin1()).toStdString());
            else if (isWebAddress(address))
                m_fetch(address, {});
        }
        return m_pictures[address];
    }

private:
    /// With the address, and the file of a data address.
    Handler<const std::string&, std::string> m_fetch;
    std::map<std::string, QImage> m_pictures;
};

HtmlView::HtmlView(double width, double height, double zoom) : m_size{width, height}, m_zoom(zoom > 0 ? zoom : 1) {
    showPage(nullptr);
}

HtmlView::~HtmlView() = default;

std::shared_ptr<HtmlPage> HtmlView::readPage(std::string_view html) {
    auto page = std::make_shared<HtmlPage>();
    return page->read(html) ? page : nullptr;
}

int HtmlView::pagesRead() {
    return global<PageCounts>().read;
}

void HtmlView::showPage(std::shared_ptr<HtmlPage> page) {
    m_page = page ? std::move(page) : std::make_shared<HtmlPage>();
    m_page->setTextWidth(m_size.width / m_zoom);
    const std::weak_ptr<HtmlPage> shown = m_page;
    // The page asks while it lays itself out or paints, when it must not be changed.
    m_page->setFetch({this, [this, shown](const std::string& address, std::string file) {
                          if (shown.lock() != m_page)
                              return;
                          ++m_picturesAwaited;
                          post({this, [this, shown, address, file = std::move(file)]() mutable {
                                    if (shown.lock() != m_page)
                                        return;
                                    if (isWebAddress(address))
                                        fetchPicture(address);
                                    else
                                        takePicture(address, std::move(file));
                                }});
                      }});
    m_picturesAwaited = 1;
    m_pixelsTaken = 0;
    m_hasNewPictures = false;
    m_isShown = false;
    m_page->size(); // Laying the page out asks for its pictures.
    pictureDone();
}

void HtmlView::fetchPicture(const std::string& address) {
    const std::weak_ptr<HtmlPage> page = m_page;
    const auto take = [this, address, page](const std::string& file) {
        if (page.lock() == m_page)
            takePicture(address, file);
    };
    const auto fail = [this, page] {
        if (page.lock() == m_page)
            pictureDone();
    };
    httpGet(address, {this, take}, {this, fail});
}

void HtmlView::takePicture(const std::string& address, std::string file) {
    const int64_t pixels = BitmapData::pixelCountOf(file);
    if (pixels == 0 || m_pixelsTaken + pixels > MOST_PICTURE_PIXELS) {
        pictureDone();
        return;
    }
    m_pixelsTaken += pixels;
    const std::weak_ptr<HtmlPage> page = m_page;
    const auto show = [this, address, page](const Ref<BitmapData>& picture) {
        if (page.lock() != m_page)
            return;
        if (picture) {
            m_page->setPicture(address, picture->image());
            m_hasNewPictures = true;
        }
        pictureDone();
    };
    // A page's pictures keep their own pixels, as the page measures them.
    BitmapData::decodeLater(std::move(file), {this, show}, BitmapData::Density::File);
}

/// Shows the page once all its pictures are ready, laid out with them once, and later pictures as they come.
void HtmlView::pictureDone() {
    if (--m_picturesAwaited > 0)
        return;
    if (std::exchange(m_hasNewPictures, false))
        m_page->layOutAgain();
    m_isShown = true;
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

void HtmlView::paintContent(QPainter& painter) const {
    const QRectF area(0, 0, m_size.width / m_zoom, m_size.height / m_zoom);
    painter.save();
    painter.scale(m_zoom, m_zoom);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(area, Qt::white);
    if (m_isShown)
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
