#pragma once

#include "board/pairrace/RaceCard.h"
#include "runtime/display/Sprite.h"

namespace vq {

class Logo;
class MovieClip;
class SimpleRadioButton;

/// The start panel of a race: the player picks a trade object, a bid and a graph range, and presses Start.
/// Its events bubble; a choice raises its event also when code makes it.
class PairRacePreView : public Sprite {
public:
    static constexpr const char* EVENT_BID_SELECT = "eventBidSelect";
    static constexpr const char* EVENT_TRADE_OBJECT_SELECT = "eventTradeObjectSelect";
    static constexpr const char* EVENT_GRAPH_SELECT = "eventGraphSelect";
    static constexpr const char* EVENT_START = "eventStart";

    PairRacePreView();
    ~PairRacePreView() override;

    void init(const RaceCard& card);
    void updateEvolution(const RaceBids& bids);

    int selectedBid() const;
    void setSelectedBid(int index) { choose(m_bids, index); }
    int selectedTradeObject() const;
    void setSelectedTradeObject(int index) { choose(m_tradeObjects, index); }
    int selectedGraph() const;
    void setSelectedGraph(int index) { choose(m_graphs, index); }

    void setButtonsEnabled(bool enabled);

private:
    /// A radio group with a caption lying over each button.
    struct Choice {
        const char* event;
        double captionY;
        Ref<SimpleRadioButton> group = nullptr;
        std::vector<Ref<InteractiveObject>> captions{};
    };

    void buildGroup(Choice& choice, const MovieClip& clip, const std::string& buttonPrefix);
    void buildLogos();
    void choose(Choice& choice, int index);
    void announce(const Choice& choice);
    void playEntry();

    Ref<MovieClip> m_graphSelector;
    Ref<MovieClip> m_bar;
    std::array<Ref<Logo>, 2> m_logos;
    Choice m_bids;
    Choice m_tradeObjects;
    Choice m_graphs;
};

} // namespace vq
