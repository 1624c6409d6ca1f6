/*
 * Shows a mission's icon, title and body, where the body may be one clickable link. The plain body
 * and the link are kept apart from the field, because showBody derives the field's content from
 * both. Every change of either has to end in showBody, which also centres the text again.
 */
#include "missions/widgets/MissionInfoView.h"

#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr Point BACKGROUND_PLACE{3, 0};
constexpr Rect ICON_BOX{20, 10, 64, 64};
constexpr Rect TITLE_BOX{94, 8, 280, 30};
// The y of 0 is provisional: showBody replaces it once the height of the text is known.
constexpr Rect BODY_BOX{94, 0, 280, 50};
constexpr double BODY_MIDDLE = 54;
constexpr TextFormat TITLE_FORMAT{.font = font_VAG, .size = 24, .color = 0x003E5E};
constexpr TextFormat BODY_FORMAT{.font = font_VAG, .size = 15, .color = 0x6991A5};
constexpr StyleSheet LINK_STYLE{
    .link = {.underline = false}, .hover = {.underline = true}, .active = {.color = 0x497185}};

} // namespace

MissionInfoView::MissionInfoView(const std::string& title, const std::string& body, const std::string& iconPath,
                                 const Link& link)
    : m_body(body), m_link(link) {
    addPicture(*this, MissionsAssets::MissionInfoBG, BACKGROUND_PLACE);
    m_icon = addChild(make<Logo>(iconPath, ICON_BOX.width, ICON_BOX.height));
    m_icon->setPosition(ICON_BOX.topLeft());
    m_titleField = addLabel(*this, TITLE_FORMAT, TITLE_BOX, title);

    m_bodyField = addLabel(*this, BODY_FORMAT, BODY_BOX);
    m_bodyField->setName("body");
    // addLabel turns the pointer off for its fields, but a link needs it for hovering and
    // clicking.
    m_bodyField->setMouseEnabled(true);
    m_bodyField->setWordWrap(true);
    m_bodyField->setStyleSheet(LINK_STYLE);
    showBody();
}

const std::string& MissionInfoView::title() const {
    return m_titleField->text();
}

void MissionInfoView::setTitle(const std::string& title) {
    m_titleField->setText(title);
}

void MissionInfoView::setBody(const std::string& body) {
    m_body = body;
    showBody();
}

const std::string& MissionInfoView::iconPath() const {
    return m_icon->path();
}

void MissionInfoView::setIconPath(const std::string& path) {
    m_icon->setPath(path);
}

void MissionInfoView::setLink(const Link& link) {
    m_link = link;
    showBody();
}

void MissionInfoView::showBody() {
    // Tests whether a link is set, not whether it has text. Link and body are escaped because both
    // land in markup, where a < or & would be read as HTML. The arrows are added here alone, so
    // body() still returns what was set.
    if (m_link)
        m_bodyField->setHtmlText("<a href=\"event:" + escapeHtml(*m_link) + "\">" + escapeHtml(m_body + " >>") +
                                 "</a>");
    else
        m_bodyField->setText(m_body);
    // Centres on y 54: a text 36 high starts at 36.
    m_bodyField->setY(BODY_MIDDLE - m_bodyField->textHeight() / 2);
}

} // namespace vq
