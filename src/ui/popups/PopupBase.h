#pragma once

#include "ui/animation/SnapshotWait.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/BaseController.h"

namespace vq {

class Button;
class SimpleButton;
class TextField;

struct PopupButton {
    std::string label = {};
    uint32_t color = 0;
    Listener callback = {};
};

/// What stands around a popup's content.
struct PopupFrame {
    std::string title = {}; ///< Empty for none; a blank keeps the room of a title.
    double gap = 30;
    std::vector<PopupButton> buttons = {}; ///< The first is the rightmost.
    bool includeCloseButton = true;
    double titleSize = 50;
    bool keepsEmptyButtonRow = false; ///< The row's room counts even without buttons.
};

/// A popup in the common frame. A subclass builds its content first, and then the frame around it:
///
///     DailyBonusPopup::DailyBonusPopup() {
///         buildFrame(buildContent(), {.title = "Bonus", .buttons = {{"Collect", ORANGE, {this, &X::collect}}}});
///     }
class PopupBase : public BaseController, public IAnimationFollower, public IFreezable {
public:
    static constexpr const char* STATE_INITIATED = "initiated";
    static constexpr const char* STATE_RESUMED = "resumed";
    static constexpr const char* STATE_RESIGNED = "resigned";

    /// On at first. While it is off, popups fly in and out in no time.
    static bool enableAnimations();
    static void setEnableAnimations(bool enabled);

    /// For content that needs no subclass.
    PopupBase(Ref<DisplayObject> content, const PopupFrame& frame);

    /// Every change fires Event::CHANGE.
    const std::string& state() const { return m_state; }
    /// Both pass on to the content. Resigning also empties buttons(), though the buttons stay on show.
    void resume() override;
    void resign() override;
    virtual void dispose();
    /// While a modal popup stands over it, the popup lies dimmed beneath the blocker with its body alone: the title and
    /// the close button wait until it is uncovered. The popup layer says so.
    void setCovered(bool covered);

    /// Darkens the frame and the content, and keeps the pointer off them; the buttons stay usable.
    bool blockUserInteractions() const;
    void setBlockUserInteractions(bool blocked);

    void animationStep(int) override {}
    /// A frozen popup flies as one still copy. The copy is taken once a frame's drawing budget has drawn what it
    /// needs: until then the popup flies as it is, so that a large popup stalls no frame.
    void freezeForAnimation(bool frozen) override;

protected:
    PopupBase();

    /// Call once. The content's width and height decide the popup's; everything below is null or empty until then.
    void buildFrame(Ref<DisplayObject> content, const PopupFrame& frame);

    /// Closes the popup, as a still copy.
    virtual void handleCloseButtonClick();
    /// Of the close button and the row of buttons.
    void setEnabled(bool enabled);

    const Ref<DisplayObject>& background() const { return m_background; }
    /// Of the content's size; give it a background colour to put the content on a panel.
    const Ref<BaseView>& contentContainer() const { return m_contentContainer; }
    const Ref<TextField>& titleTextField() const { return m_titleTextField; }
    const Ref<SimpleButton>& closeButton() const { return m_closeButton; }
    const std::vector<Ref<Button>>& buttons() const { return m_buttons; }

private:
    void buildBody(const Rect& area, Point contentPosition);
    void buildButtonRow(const std::vector<PopupButton>& buttons, Size frame);
    void setState(std::string_view state);
    void capture();

    Ref<DisplayObject> m_content;
    Ref<DisplayObject> m_background;
    Ref<BaseView> m_contentContainer;
    Ref<DisplayObject> m_darkForeground;
    Ref<TextField> m_titleTextField;
    Ref<SimpleButton> m_closeButton;
    std::vector<Ref<Button>> m_buttons;
    Ref<DisplayObject> m_capture;
    SnapshotWait m_captureWait;
    std::string m_state = STATE_INITIATED;
};

} // namespace vq
