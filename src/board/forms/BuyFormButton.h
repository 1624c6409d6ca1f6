#pragma once

#include "runtime/base/EventDispatcher.h"

namespace vq {

class Sprite;
class TextField;

/// One preset of a bid or a power play. It wraps a clip of the form's art, and sends that clip's click as its own.
class BuyFormButton : public EventDispatcher {
public:
    static constexpr int TYPE_COINS = 0;
    static constexpr int TYPE_LEVERAGE = 1;

    /// The clip holds "colorBG", "btn" and "leverageIcon".
    explicit BuyFormButton(Ref<Sprite> clip, int type = TYPE_COINS, const std::string& text = "");

    const std::string& text() const;
    /// The figure in its forms, fullest first; the label takes the one that fits (TextField's `setFigure`).
    void setFigure(std::vector<std::string> forms);
    /// A disabled preset shows nothing.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    /// The coins or the power play that the preset stands for.
    double data = 0;

private:
    void draw();

    Ref<Sprite> m_skin;
    bool m_isLeverage;
    Ref<TextField> m_textField;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace vq
