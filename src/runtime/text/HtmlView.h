#pragma once

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextEvent.h"

#include <memory>

namespace vq {

class HtmlPage;

/// Shows outside HTML, such as an advert, on a white page: styled text, tables, and pictures from http, https and data
/// addresses. It runs no scripts, reads no local files and never navigates: a click on an http or https link dispatches
/// TextEvent::LINK with the address.
class HtmlView : public InteractiveObject {
public:
    /// `zoom` is the size of one of the page's pixels in the view's units.
    HtmlView(double width, double height, double zoom = 1);
    ~HtmlView() override;

    /// The page of outside HTML, read and bounded as a view shows it; null when it cannot be laid out at once (see
    /// boundHtml() and boundPage()). Reading costs about as much as laying out, so whoever reads a page keeps it.
    static std::shared_ptr<HtmlPage> readPage(std::string_view html);
    /// Whether a page can be made of the HTML and laid out at once; one that cannot shows empty.
    static bool holds(std::string_view html) { return readPage(html) != nullptr; }
    /// How many pages this process has read, each a parse of its HTML.
    static int pagesRead();

    void loadString(std::string_view html) { showPage(readPage(html)); }
    /// Shows a page read before, and no other view may show it; an empty page for null. The page shows once its
    /// pictures are ready, unpacked off the game's thread, and those beyond the pixels of a few screens are left out.
    void showPage(std::shared_ptr<HtmlPage> page);
    /// What the page says, without its tags.
    std::string text() const;
    /// The laid-out page, in its own pixels.
    Size pageSize() const;
    /// The lines of all its paragraphs, also those in tables.
    int lineCount() const;

protected:
    Rect contentBounds() const override { return {0, 0, m_size.width, m_size.height}; }
    void paintContent(QPainter& painter) const override;
    Cursor cursorAt(Point local) const override;
    void reactToPointer(const PointerEvent& event) override;

private:
    void fetchPicture(const std::string& address);
    void takePicture(const std::string& address, std::string file);
    void pictureDone();
    std::string linkAt(Point local) const;

    Size m_size;
    double m_zoom;
    std::shared_ptr<HtmlPage> m_page;
    int m_picturesAwaited = 0;
    int64_t m_pixelsTaken = 0;
    bool m_hasNewPictures = false;
    bool m_isShown = false;
};

} // namespace vq
