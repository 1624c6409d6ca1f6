/*
 * Builds a title, a number and three avatar slots in the constructor, then lets callers update the
 * number and the faces separately. setCount animates the number by letting a tween call
 * writeCount, so m_count follows what is on display. updateUsers reuses the same slots and tooltip
 * objects on each call and replaces only their contents.
 */
#include "ui/widgets/SocialTrends.h"

#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "data/model/UserProfile.h"
#include "runtime/tween/Tween.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/widgets/HelpIcon.h"
#include "ui/widgets/Logo.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr double WIDTH = 166;
constexpr Size TITLE_SIZE{130, 22};
constexpr double TITLE_Y = -10;
constexpr double HELP_ICON_ROOM = 18;
constexpr Point HELP_ICON_OFFSET{10, 2};
constexpr double ROW_Y = 11;
constexpr Size COUNT_SIZE{62, 32};
constexpr int SLOT_COUNT = 3;
constexpr double SLOT_SIDE = 28;
constexpr int SLOT_PADDING = 2;
constexpr double SLOT_PITCH = 32;
constexpr double COUNT_SECONDS = 0.5;
constexpr double COUNT_DELAY = 0.5;

std::string lexiconText(const char* key) {
    return Lexicon::get(std::string("gameRoom.tradeObject.tooltip.") + key);
}

std::string tooltipFor(const UserProfile& user) {
    constexpr std::string_view placeholder = "%USER%";
    std::string text = lexiconText("FRIENDS_TREND_USER_TOOL_TIP");
    // Only the first placeholder is replaced, and a text without one is returned unchanged.
    if (const size_t place = text.find(placeholder); place != std::string::npos)
        text.replace(place, placeholder.size(), user.firstName);
    return text;
}

} // namespace

SocialTrends::SocialTrends() {
    buildTitle();
    m_countText = addChild(AssetFactory::TextFieldWithStroke(font_arial, 0xFFFFFF, 23, "8", 4, 0, TextAlign::Center));
    m_countText->setY(ROW_Y);
    m_countText->setSize(COUNT_SIZE.width, COUNT_SIZE.height);
    for (int index = 0; index < SLOT_COUNT; ++index)
        buildSlot(index);
}

void SocialTrends::buildTitle() {
    const bool hasHelp = !Config::isMobile();
    const auto title = addChild(AssetFactory::TextFieldWithStroke(
        font_VAG, 0xFFFFFF, 14, lexiconText("FRIENDS_TREND_LABEL"), 5, 0, TextAlign::Left));
    title->setSize(TITLE_SIZE.width, TITLE_SIZE.height);
    // Centres the title together with its icon. A text 100 wide starts at (166 - 100 - 18) / 2 =
    // 24 with the icon, and at 33 without it.
    title->setPosition(std::floor((WIDTH - title->textWidth() - (hasHelp ? HELP_ICON_ROOM : 0)) / 2), TITLE_Y);
    if (hasHelp) {
        const auto icon = addChild(makeHelpIcon(lexiconText("FRIENDS_TREND_TOOL_TIP")));
        icon->setPosition(title->position() + Point{title->textWidth(), 0} + HELP_ICON_OFFSET);
    }
}

void SocialTrends::buildSlot(int index) {
    const auto avatar = addChild(make<Logo>("", SLOT_SIDE, SLOT_SIDE, SLOT_PADDING));
    avatar->setBackgroundColor(0xFFFFFF);
    // The slots start at x 62, 94 and 126, right after the number's box.
    avatar->setPosition(COUNT_SIZE.width + SLOT_PITCH * index, ROW_Y);

    // The default face lies inside the logo with the same padding. A loaded picture is added later
    // and so covers it, and it shows again when the path is cleared.
    const auto stranger = avatar->addChild(makeSymbol(SkinAssets::DEFAULT_USER_AVATAR));
    stranger->setSize(SLOT_SIDE - 2 * SLOT_PADDING, SLOT_SIDE - 2 * SLOT_PADDING);
    stranger->setPosition(SLOT_PADDING, SLOT_PADDING);
    m_slots.push_back({avatar, make<TooltipData>()});
}

void SocialTrends::writeCount(int count) {
    m_count = count;
    m_countText->setText(std::to_string(count));
}

void SocialTrends::setCount(int count) {
    // The tween starts from the current m_count. An unchanged number takes no time to count, but
    // the delay still applies.
    tween(*this)
        .to(property<&SocialTrends::count, &SocialTrends::writeCount>, count)
        .delay(COUNT_DELAY)
        .seconds(count == m_count ? 0 : COUNT_SECONDS)
        .ease(Ease::Linear);
}

void SocialTrends::updateUsers(const std::vector<Ref<UserProfile>>& users) {
    // Goes through the slots rather than the users, so users after the third are ignored and spare
    // slots are reset. A null user counts as a missing one.
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const auto& [avatar, tooltip] = m_slots[index];
        const UserProfile* user = index < users.size() ? users[index].get() : nullptr;
        avatar->setPath(user ? user->profileImg : "");
        // The tooltip object is the one registered earlier, so its text is changed in place. An
        // empty slot also loses its listeners, so that no blank tooltip is offered.
        tooltip->text = user ? tooltipFor(*user) : "";
        if (user)
            TooltipHandlersCreator::registerListenersFor(avatar, tooltip);
        else
            TooltipHandlersCreator::unregisterListenersFor(avatar);
    }
}

} // namespace vq
