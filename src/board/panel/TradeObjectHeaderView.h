#pragma once

#include "ui/views/BaseView.h"

#include <array>

namespace vq {

class Bitmap;
class BitmapData;
class MovieClip;
class OpenCloseCountDown;
class SrvActionGetAsset;
class TextField;
class TooltipData;

/// The top of a panel: the logo, the graph tabs, the market's countdown and a badge. A tab that the player chooses is
/// reported as an `EventWithData` "EVENT_GRAPH_TAB_CHANGE" with its index, which does not bubble.
class TradeObjectHeaderView : public BaseView {
public:
    static constexpr int TAB_NOW = 0;
    static constexpr int TAB_TEN_MINUTES = 1;
    static constexpr int TAB_HOUR = 2;
    static constexpr int TAB_COUNT = 4;

    static constexpr int BADGE_NONE = 1;
    static constexpr int BADGE_BIGGEST_GAINING = 2;
    static constexpr int BADGE_BIGGEST_LOSING = 3;
    static constexpr int BADGE_POPULAR = 4;

    TradeObjectHeaderView();

    int selectedGraphTab() const { return m_selectedGraphTab; }
    /// Selects a disabled tab too, and reports nothing.
    void setSelectedGraphTab(int index);
    /// Enables the tabs up to this index, and disables the rest.
    void setTabsEnabled(int count = 0);
    void enableTab(int index);
    void disableTab(int index);
    bool tabIsEnabled(int index) const { return m_tabs.at(index).enabled; }

    void setMarketTimeCount(int state, int time = 0);
    void updateGainerIcon(int frame = BADGE_NONE);
    /// Consecutive ids get different colours.
    void setColorFor(int tradeObjectID);
    void showInfoIcon(int tradeObjectID);

    const std::string& logoURL() const { return m_logoURL; }
    /// A logo that fails to load leaves its place empty.
    void setLogoURL(const std::string& address);

private:
    struct Tab {
        Ref<MovieClip> clip;
        Ref<TextField> label;
        bool enabled = true;
    };

    void buildTab(int index);
    void drawTabs();
    void handleTabClick(int index);
    void showLogo(const Ref<BitmapData>& picture);

    Ref<MovieClip> m_skin;
    Ref<Sprite> m_graphTabs;
    std::array<Tab, TAB_COUNT> m_tabs;
    int m_selectedGraphTab = TAB_NOW;
    Ref<SrvActionGetAsset> m_logoLoader;
    std::string m_logoURL;
    Ref<OpenCloseCountDown> m_marketTimeCounter;
    Ref<TooltipData> m_gainerTooltipData;
};

} // namespace vq
