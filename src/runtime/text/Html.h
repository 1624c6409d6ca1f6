#pragma once

#include "runtime/text/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace vq {

/// A stretch of text in one format. Paragraphs end in "\n".
struct TextRun {
    std::string text;
    TextFormat format;
    /// Shared by every run of a link, which may be long and hold many tags.
    std::shared_ptr<const std::string> link = {};

    /// Not empty within a link.
    const std::string& href() const;
};

/// Makes outside text, such as a player's name, safe to put into `htmlText`.
std::string escapeHtml(std::string_view text);

/// Reads simple HTML: b, i, u, br, p (align), font (color, size, face), a (href) and entities. Other tags are dropped
/// and their content is kept; blanks and line ends count as they stand. No input is an error.
std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base);

} // namespace vq
