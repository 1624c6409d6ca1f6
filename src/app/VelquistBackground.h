#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class SimpleButton;
class TextField;

/// The start screen, shown from launch until the game opens and again after each logout. Its texts are built in, since
/// the lexicon loads later.
class VelquistBackground : public Sprite {
public:
    static constexpr Size DESIGN_SIZE{1024, 768};

    static constexpr int NONE_STATE = -1;
    static constexpr int CONNECT_STATE = 0;
    static constexpr int LOADING_STATE = 1;

    static constexpr const char* CONNECT_EVENT = "CONNECT_EVENT";
    static constexpr const char* SKIP_EVENT = "SKIP_EVENT";

    VelquistBackground();

    /// The two buttons, which the connect popup shows as well.
    static Ref<SimpleButton> makeConnectButton();
    static Ref<SimpleButton> makeLaterButton();

    int state() const { return m_state; }
    void setState(int state);
    void setVersion(const std::string& version);
    void showConnect(bool show);

private:
    void buildTexts();
    void buildButtons();
    void handleConnect() { dispatchEvent(Event(CONNECT_EVENT)); }
    void handleLater() { dispatchEvent(Event(SKIP_EVENT)); }

    int m_state = NONE_STATE;
    Ref<DisplayObject> m_panel;
    Ref<TextField> m_message;
    Ref<TextField> m_version;
    Ref<SimpleButton> m_connectButton;
    Ref<SimpleButton> m_laterButton;
};

} // namespace vq
