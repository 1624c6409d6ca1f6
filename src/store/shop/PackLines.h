#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Button;
class SwitchControl;

/// The lines "line0", "line1", … of a store's art, as a choice of one pack. The first line is marked as the best.
class PackLines : public Object {
public:
    /// Hides every line. The radio button of each will stand at that point of it.
    PackLines(const Sprite& art, int popularLine, Point radioPosition);

    void clear();
    /// Shows the next line, which then stands for the value, for the caller to write in. Null when none is left.
    Ref<Sprite> addLine(const std::string& value);
    int count() const { return static_cast<int>(m_choices.size()); }

    /// Ignores a line that does not show.
    void selectLine(int index);
    /// The value of the selected line; empty without one.
    const std::string& value() const;

private:
    struct Choice {
        Ref<Button> radio;
        std::string value;
    };

    const char* radioSkinOf(int index) const;

    std::vector<Ref<Sprite>> m_lines;
    int m_popularLine;
    Point m_radioPosition;
    std::vector<Choice> m_choices;
    Ref<SwitchControl> m_radioGroup;
};

} // namespace vq
