#pragma once

#include "missions/panel/AlertIndicator.h"

namespace vq {

class TextField;

/// The tab under the missions panel, with an arrow and the alert dot.
class MissionsPanelExpandBtn : public Sprite {
public:
    explicit MissionsPanelExpandBtn(std::string label);

    /// True while the panel is folded; it turns the arrow over.
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    bool indicatorVisible() const { return m_indicator->visible(); }
    void setIndicatorVisible(bool visible);
    AlertIndicator& indicator() const { return *m_indicator; }

private:
    Ref<DisplayObject> m_but;
    Ref<AlertIndicator> m_indicator;
    Ref<DisplayObject> m_icon;
    Ref<TextField> m_label;
    bool m_selected = false;
};

} // namespace vq
