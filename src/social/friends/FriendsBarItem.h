#pragma once

#include "runtime/base/Value.h"
#include "ui/views/BaseView.h"

namespace vq {

class SrvActionGetAsset;

/// A cell of the friends bar. The "type" of its record chooses the look; any but the two below is a friend who plays.
/// The player's own cell shows the toolbar's figures as they change, since the friends list is asked for only now and
/// then.
class FriendsBarItem : public BaseView {
public:
    static constexpr const char* TYPE_INVITE = "invite";
    static constexpr const char* TYPE_INVITE_FRIEND = "inviteFriend";

    /// Run by the invite buttons.
    using Action = Handler<FriendsBarItem&>;

    explicit FriendsBarItem(const Action& actionCB);

    const Value& data() const { return m_data; }
    void setData(const Value& data);

private:
    void showClip(std::string_view symbol);
    void showInviteCell();
    void showNonPlayer();
    void showPlayer();
    void showOwnFigures();
    void buildPortfolioTab();
    void loadPicture();
    void handleInviteClick();

    Action m_actionCB;
    Value m_data;
    Ref<Sprite> m_clip;
    Ref<SrvActionGetAsset> m_pictureLoad;
};

} // namespace vq
