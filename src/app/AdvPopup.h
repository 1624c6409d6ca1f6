#pragma once

#include "runtime/base/Value.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class HtmlView;
class TextEvent;

/// Shows one HTML advert of the advert list. The popup layer keeps it above every popup that opens later.
class AdvPopup : public PopupBase {
public:
    /// `advert` has "WIDTH" and "HEIGHT", in 160ths of an inch, and "CONTENT".
    explicit AdvPopup(const Value& advert);
    /// Whether the advert's page can be laid out at once. One that cannot is not shown at all, rather than empty.
    static bool canShow(const Value& advert);

    void animationStep(int step) override;
    void destroy() override;

private:
    void showWebView();
    void handleLink(const TextEvent& event);

    std::string m_html;
    Ref<BaseView> m_placeholder;
    Ref<HtmlView> m_webView;
};

} // namespace vq
