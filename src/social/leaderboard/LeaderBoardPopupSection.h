#pragma once

#include "runtime/base/Value.h"
#include "ui/controls/IListProvider.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class ConstrainSliderAndList;
class LeaderboardPodium;
class List;
class SrvBaseAction;
class TooltipData;

/// Ranks the players over four periods: three on a podium, the rest in a list. The game server gives the rows, and the
/// social network their names and pictures.
class LeaderBoardPopupSection : public PopupBase, public IListProvider {
public:
    LeaderBoardPopupSection();

    /// A leaderboard that was covered fetches its tab again.
    void resume() override;
    void resign() override;

    Ref<BaseView> cellForPosition(int position) override;
    int totalCells() const override { return static_cast<int>(m_entries.size()); }
    double cellAspect() const override;

private:
    void buildTabs();
    void handleTabClick(int tab);
    void selectTab(int tab);
    void retrieveData(int requestType);
    void setLoading(bool loading);
    void handleRows(const Value& rows);
    void handleNames(const Value& users);
    void showRows();
    void rebuildTable();

    Ref<BaseView> m_body;
    Ref<LeaderboardPodium> m_podium;
    Ref<Sprite> m_table;
    Ref<List> m_list;
    Ref<ConstrainSliderAndList> m_scrolling;
    Ref<Sprite> m_loadingClip;
    Ref<TooltipData> m_tabTooltip;

    int m_tab = 0;
    Ref<SrvBaseAction> m_request;
    /// A query of the social network cannot be cancelled, so its answer must still find the count it left with.
    int m_retrievalCount = 0;
    std::vector<Value> m_rows;
    std::vector<Value> m_entries; ///< The rows below the podium.
};

} // namespace vq
