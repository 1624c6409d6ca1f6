#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Logo;
class TextField;

/// A green or red result board with a label, an amount, a percentage and an instrument's logo.
class BiggestBoard : public Sprite {
public:
    enum Type { LOSER = 0, GAINER = 1 };

    BiggestBoard();

    /// Without one, the board calls itself the biggest gain or loss.
    const std::optional<std::string>& label() const { return m_label; }
    void setLabel(std::optional<std::string> label);

    /// The value's fraction is dropped, a NaN percentage shows nothing, and the logo is a file of the asset server.
    void init(std::optional<std::string> label = {}, Type type = LOSER, double value = 0, double percent = 0,
              const std::string& logo = "");

    std::string lexiconGroup = "bigestBoard.";

protected:
    struct Style {
        const char* gainerBack;
        const char* loserBack;
        double labelSize;
        double valueSize;
        double percentSize;
        Point label;
        Point valueFromRight;
        Point percent;
        bool hasLogo;
    };

    explicit BiggestBoard(const Style& style);

private:
    void applySkin();

    Style m_style;
    Ref<Sprite> m_backHolder;
    Ref<Logo> m_logo;
    Ref<TextField> m_labelText;
    Ref<TextField> m_valueText;
    Ref<TextField> m_percentText;
    std::optional<Type> m_type;
    std::optional<std::string> m_label;
};

/// The same with smaller texts and no logo.
class BiggestBoardSmall : public BiggestBoard {
public:
    BiggestBoardSmall();
};

} // namespace vq
