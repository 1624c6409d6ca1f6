#include "runtime/text/TextField.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "support/SocialTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace vq {
namespace {

/// The least share of its full size that a figure may be drawn at, to stay readable.
constexpr double READABLE_SHRINK = 0.5;
/// How far a field may reach beyond the rest of its card: the glyphs' own overhang.
constexpr double TOLERANCE = 3;
/// A figure whose full form has this many characters could never fit one of the game's fields.
constexpr size_t HUGE_LENGTH = 13;

/// Coins, values and profits of a thousand billions, and a change of a 300-digit percentage, on every screen that
/// shows the player's money: each figure takes a form that fits its box, and no box runs off its card.
class HugeFigures : public SocialTest {
protected:
    void playWithHugeFigures() {
        prepareHugeFigures({.level = 12});
        play();
        advance(3s);
    }

    /// The rest of the field's card: everything else that its parent holds.
    static Rect cardOf(const TextField& field) {
        Rect card;
        for (const Ref<DisplayObject>& sibling : field.parent()->children()) {
            if (sibling.get() != &field && sibling->visible())
                card = card.united(sibling->boundsIn(*field.parent()));
        }
        return card;
    }

    /// Counts the huge figures that show.
    static int expectFiguresFit(DisplayObject& screen, const std::string& name) {
        int huge = 0;
        for (const Ref<TextField>& field : findAll<TextField>(screen)) {
            if (std::ranges::none_of(field->text(), [](char each) { return each >= '0' && each <= '9'; }))
                continue;
            const std::string where = fmt::format("{}: \"{}\" for \"{}\"", name, field->text(), field->fullText());
            huge += field->fullText().size() >= HUGE_LENGTH;
            const double room = field->width() - 2 * TextField::GUTTER;
            // A figure that does not fit at its full size shrinks whole; any other text would be cut off.
            EXPECT_TRUE(field->textFits() || field->isFigure()) << where << " is cut off";
            EXPECT_GE(room / field->textWidth(), field->textFits() ? 0 : READABLE_SHRINK) << where;
            const Rect box = field->boundsIn(*field->parent());
            const Rect card = cardOf(*field).inflated(TOLERANCE, TOLERANCE);
            EXPECT_EQ(card.united(box), card) << where << " runs off its card";
        }
        return huge;
    }
};

TEST_F(HugeFigures, FitTheirBoxesOnEveryScreen) {
    playWithHugeFigures();
    const std::function<DisplayObject&()> screens[] = {
        [&]() -> DisplayObject& { return top(); }, // The last session's comparison comes first.
        [&]() -> DisplayObject& {
            closeTop();
            return *findNamed(stage(), "coinsTF")->parent();
        },
        [&]() -> DisplayObject& {
            open("portfolioButton");
            return top();
        },
        [&]() -> DisplayObject& {
            closeTop();
            open("leaderboardBtn");
            return top();
        },
        [&]() -> DisplayObject& {
            closeTop();
            return friendsBar();
        },
        [&]() -> DisplayObject& {
            open("buyCoinsButton");
            return top();
        },
    };
    const std::vector<std::string> names{"last session", "toolbar",     "portfolio",
                                         "leaderboard",  "friends bar", "coins store"};
    for (size_t index = 0; index < names.size(); ++index) {
        DisplayObject& screen = screens[index]();
        EXPECT_GT(expectFiguresFit(screen, names[index]), 0) << names[index] << " shows no huge figure";
    }
}

} // namespace
} // namespace vq
