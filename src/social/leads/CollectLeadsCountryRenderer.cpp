/*
 * Shows a country's name in a row that lights up under the pointer and hands its data to the
 * list's click callback.
 */
#include "social/leads/CollectLeadsCountryRenderer.h"

#include "runtime/display/PointerEvent.h"
#include "social/SocialViews.h"

namespace vq {

namespace {

constexpr Rect NAME_BOX{4, 5, 300, 20};
constexpr LabelStyle NAME_STYLE{.size = 14, .color = 0x2B2350};
constexpr uint32_t HOVER_COLOR = 0xB8DBEA;

} // namespace

CollectLeadsCountryRenderer::CollectLeadsCountryRenderer(double width, double height)
    : ListItemRenderer(width, height), m_name(addLabel(*this, NAME_BOX, NAME_STYLE)) {
    // The hover colour is set from the start at alpha 0, so hovering changes only the alpha.
    setBackgroundColor(HOVER_COLOR, 0);
    setMouseChildren(false);
    setHandCursor(true);
    addEventListener(PointerEvent::ROLL_OVER, {this, [this] { setBackgroundColor(HOVER_COLOR, 1); }});
    addEventListener(PointerEvent::ROLL_OUT, {this, [this] { setBackgroundColor(HOVER_COLOR, 0); }});
    // m_data is read at the click, so a row given new data reports the new country.
    addEventListener(PointerEvent::CLICK, {this, [this] { clickCB(m_data); }});
}

void CollectLeadsCountryRenderer::setData(const Value& data) {
    m_data = data;
    m_name->setText(data["name"].toText());
}

} // namespace vq
