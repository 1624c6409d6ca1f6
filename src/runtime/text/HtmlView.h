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

    /// Whether a page can be made of the HTML and laid out at once; one that cannot shows empty. See boundHtml() and
    /// boundPage().
    static bool holds(std::string_view html);

    void loadString(std::string_view html);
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
    std::string linkAt(Point local) const;

    Size m_size;
    double m_zoom;
    std::unique_ptr<HtmlPage> m_page;
};

} // namespace vq
