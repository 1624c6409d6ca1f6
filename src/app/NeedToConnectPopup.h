#pragma once

#include "ui/popups/PopupBase.h"

namespace vq {

/// Tells an anonymous player that what they asked for needs the social network.
class NeedToConnectPopup : public PopupBase {
public:
    static constexpr const char* CONNECT_EVENT = "CONNECT_EVENT";

    NeedToConnectPopup();

private:
    void addButton(Sprite& content, const Ref<SimpleButton>& button, const Rect& place, const Listener& onClick);
    void handleConnect() { dispatchEvent(Event(CONNECT_EVENT)); }
};

} // namespace vq
