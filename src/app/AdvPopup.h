#pragma once

#include "runtime/base/Value.h"
#include "ui/popups/PopupBase.h"

#include <memory>

namespace vq {

class HtmlPage;
class HtmlView;
class TextEvent;

/// Shows one HTML advert of the advert list. The popup layer keeps it above every popup that opens later.
class AdvPopup : public PopupBase {
public:
    /// `advert` has "WIDTH" and "HEIGHT", in 160ths of an inch, and "CONTENT"; `page` is its page, from readPage().
    AdvPopup(const Value& advert, std::shared_ptr<HtmlPage> page);
    /// The advert's page, read once for the popup to show: null when it cannot be laid out at once, and then the advert
    /// is not shown at all, rather than empty.
    static std::shared_ptr<HtmlPage> readPage(const Value& advert);

    void animationStep(int step) override;
    void destroy() override;

private:
    void showWebView();
    void handleLink(const TextEvent& event);

    std::shared_ptr<HtmlPage> m_page;
    Ref<BaseView> m_placeholder;
    Ref<HtmlView> m_webView;
};

} // namespace vq
