#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vq {

/// Outside HTML, such as an advert, written out again within what a page can lay out at once on the game's one thread:
/// its tags as the page will read them, stray "<" as text, comments left out, and lengths and spans clamped to sane
/// ranges. Nothing when the text is too long, nests too deep, holds too many table cells, or has style sheets that cost
/// too much to match, since reading a page takes time with the square of its nesting and with its selectors times the
/// elements that they meet and the ancestors of those, and laying a table out twice the time of each table within it.
std::optional<std::string> boundHtml(std::string_view html);

} // namespace vq
