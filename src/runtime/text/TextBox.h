#pragma once

#include "runtime/display/Geometry.h"
#include "runtime/text/TextLayout.h"

#include <memory>

class QPainter;

namespace vq {

/// Laid-out text within the box of a field: where its lines, links and caret lie, and how they are painted. Points are
/// in the field's coordinates. Internal to the runtime.
class TextBox {
public:
    TextBox(std::vector<TextRun> runs, const TextLayout::Options& options);
    /// Without caret stops, over runs laid out before: the same texts and measures, whatever their colours.
    TextBox(std::vector<TextRun> runs, std::shared_ptr<const TextLayout> layout);

    const TextLayout& layout() const { return *m_layout; }
    void setSize(Size size) { m_size = size; }
    /// Equal for boxes that paint the same.
    uint64_t key() const;

    /// Whether the text fits the box drawn at full size, or, given a smaller share, drawn down to that share of it.
    bool fits(double narrowest = 1) const;
    /// A line too long for the box shrinks as far as it takes to fit, rather than only somewhat before it is cut off.
    void setShrinksWithoutLimit(bool unlimited) { m_shrinksWithoutLimit = unlimited; }
    /// Covers everything that paint() draws.
    Rect inkBounds() const;
    void paint(QPainter& painter) const;

    /// The target of the link under the point, or nothing.
    std::string linkAt(Point point) const;
    Rect firstLinkBounds() const;

    // For a box that was laid out with caret stops.
    Rect caretBounds(int position) const;
    int caretPositionAt(Point point) const;
    /// Scrolls sideways until the position is in view.
    void reveal(int position);

private:
    using Line = TextLayout::Line;

    double room() const;
    double shrinkOf(const Line& line) const;
    bool shows(const Line& line) const;
    /// From a line's start on its baseline to the field.
    Matrix placementOf(const Line& line) const;
    Rect boundsOf(const Line& line, double left, double right) const;

    std::vector<TextRun> m_runs;
    std::shared_ptr<const TextLayout> m_layout;
    bool m_isEditable;
    Size m_size;
    double m_scroll = 0;
    /// The last caret that was placed, since finding one walks its line, and a field asks for it several times a frame.
    mutable std::optional<std::pair<int, double>> m_caretX;
    bool m_shrinksWithoutLimit = false;
};

} // namespace vq
