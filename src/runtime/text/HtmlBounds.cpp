#include "runtime/text/HtmlBounds.h"

#include "runtime/base/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vq {

namespace {

constexpr std::size_t LONGEST_PAGE = 32 * 1024;
constexpr std::size_t DEEPEST_NESTING = 32;
constexpr std::size_t DEEPEST_TABLES = 4;
/// Each cell counts twice for every table around its own, since each table lays its cells out twice.
constexpr std::int64_t MOST_TABLE_CELLS = 2000;
constexpr int WIDEST_SPAN = 16;
/// The page numbers each item of a list by walking the list, and places each picture on its line by walking the line.
constexpr int MOST_LIST_ITEMS = 256;
constexpr int MOST_PICTURES = 64;
/// In the page's pixels.
constexpr double LARGEST_LENGTH = 2048;
constexpr double LARGEST_PERCENT = 100;
/// The page matches every selector of its style sheets against every element that the selector's last part can name,
/// and walks up through the element's ancestors for each part before it. Far more than any advert writes.
constexpr std::int64_t MOST_SELECTORS = 512;
constexpr std::int64_t LONGEST_SELECTOR = 8;
/// In steps of matching: each element that a selector's last part meets costs a step, and one for each declaration of
/// the selector's rule, and a selector of more parts walks up through the element's ancestors, a step each. Walking up
/// costs most, some 0.3 microseconds a step on the optimised build, so that the most that a page may ask takes some 40
/// milliseconds.
constexpr std::int64_t MOST_STYLE_WORK = 120'000;

/// Elements that hold nothing, and those that the page closes by itself where the next of their kind, or the next part
/// of their list or table, begins.
constexpr std::array<std::string_view, 24> UNNESTED = {
    "area",  "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",  "param", "source",
    "track", "wbr",  "p",  "li",  "dt",    "dd", "tr",  "td",    "th",   "thead", "tbody", "tfoot"};
/// The attributes that give a length in pixels or per cent.
constexpr std::array<std::string_view, 7> LENGTHS = {"border", "cellpadding", "cellspacing", "height",
                                                     "hspace", "vspace",      "width"};

bool isSpace(char each) {
    return each == ' ' || each == '\t' || each == '\n' || each == '\r' || each == '\f';
}

bool isLetter(char each) {
    return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z');
}

bool isNameCharacter(char each) {
    return isLetter(each) || (each >= '0' && each <= '9') || each == '-' || each == '_' || each == ':';
}

bool isList(std::string_view name) {
    return name == "ul" || name == "ol";
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char each) { return isLetter(each) ? each | 0x20 : each; });
    return lower;
}

/// The number that a value begins with, and what follows it; nothing when it begins with none.
std::optional<std::pair<double, std::string_view>> leadingNumber(std::string_view value) {
    while (!value.empty() && isSpace(value.front()))
        value.remove_prefix(1);
    if (value.starts_with('+'))
        value.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() && error != std::errc::result_out_of_range)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        number = value.starts_with('-') ? -LARGEST_LENGTH : LARGEST_LENGTH;
    return std::pair{std::isnan(number) ? 0 : number, value.substr(end - value.data())};
}

std::string clampedLength(std::string_view value) {
    const auto number = leadingNumber(value);
    if (!number)
        return std::string(value);
    const auto [amount, unit] = *number;
    const double largest = unit.starts_with('%') ? LARGEST_PERCENT : LARGEST_LENGTH;
    return numberToText(std::clamp(amount, 0.0, largest)) + std::string(unit);
}

int spanOf(const std::optional<std::string>& value) {
    const auto number = value ? leadingNumber(*value) : std::nullopt;
    return number ? toInt(std::clamp(number->first, 1.0, double(WIDEST_SPAN))) : 1;
}

struct Attribute {
    std::string name;
    std::optional<std::string> value;
};

struct Tag {
    std::string name;
    bool closes = false;
    bool closesItself = false;
    std::vector<Attribute> attributes;

    std::optional<std::string> value(std::string_view attribute) const {
        const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
        return found == attributes.end() ? std::nullopt : found->value;
    }
};

/// A table's size as far as the text has shown it. Cells that reach into later rows may widen each of them.
struct TableShape {
    std::int64_t rows = 0;
    std::int64_t rowWidth = 0;
    std::int64_t widestRow = 0;
    std::int64_t reachingWidth = 0;
    std::int64_t furthestReach = 0;

    void addRow() {
        ++rows;
        rowWidth = 0;
    }

    void addCell(int columns, int rowsDown) {
        rows = std::max<std::int64_t>(rows, 1);
        rowWidth += columns;
        widestRow = std::max(widestRow, rowWidth);
        if (rowsDown > 1)
            reachingWidth += columns;
        furthestReach = std::max<std::int64_t>(furthestReach, rowsDown - 1);
    }

    /// At most as many as the page will make, counting the empty places that it fills.
    std::int64_t cells() const { return (widestRow + reachingWidth) * (rows + furthestReach); }
};

/// How often elements of one kind stand in the page, and how deep in all.
struct Elements {
    std::int64_t count = 0;
    std::int64_t depth = 0;

    void add(std::int64_t atDepth) {
        ++count;
        depth += atDepth;
    }
};

/// One selector of a style sheet, as far as the cost of matching it goes.
struct Selector {
    std::int64_t parts = 0;
    std::int64_t declarations = 0;
    /// What its last part names: an element's id, else an element's name; neither matches every element.
    std::string id;
    std::string name;
};

bool isSelectorSeparator(char each) {
    return isSpace(each) || each == '>' || each == '+' || each == '~';
}

/// The selectors of the style sheets of a page, read as the page reads them in the ways that matter to their cost:
/// comments left out, at-rules other than "@media" skipped, and each rule's declarations counted.
class StyleSheetReader {
public:
    explicit StyleSheetReader(std::string_view sheet) {
        std::size_t from = 0;
        while (from < sheet.size()) {
            const std::size_t comment = sheet.find("/*", from);
            m_sheet += sheet.substr(from, comment == std::string_view::npos ? comment : comment - from);
            if (comment == std::string_view::npos)
                break;
            const std::size_t end = sheet.find("*/", comment + 2);
            from = end == std::string_view::npos ? sheet.size() : end + 2;
            m_sheet += ' ';
        }
    }

    std::vector<Selector> read() {
        while (m_at < m_sheet.size())
            readRule();
        return std::move(m_selectors);
    }

private:
    void readRule() {
        const std::size_t open = m_sheet.find_first_of("{};", m_at);
        const std::string_view prelude =
            std::string_view(m_sheet).substr(m_at, open == std::string::npos ? open : open - m_at);
        if (open == std::string::npos || m_sheet[open] != '{') {
            m_at = open == std::string::npos ? m_sheet.size() : open + 1;
            return;
        }
        m_at = open + 1;
        const std::size_t first = std::min(prelude.find_first_not_of(" \t\n\r\f"), prelude.size());
        const std::string start = lowerCase(prelude.substr(first));
        if (start.starts_with("@media"))
            return; // Its rules are read as rules of the sheet, and its closing brace as an empty statement.
        const std::int64_t declarations = readBlock();
        if (!start.starts_with('@'))
            addSelectors(prelude, declarations);
    }

    /// Moves past the block, nested blocks included, and counts its declarations.
    std::int64_t readBlock() {
        std::int64_t declarations = 1;
        for (int depth = 1; m_at < m_sheet.size() && depth > 0; ++m_at) {
            const char each = m_sheet[m_at];
            depth += each == '{' ? 1 : each == '}' ? -1 : 0;
            declarations += each == ';';
        }
        return declarations;
    }

    void addSelectors(std::string_view prelude, std::int64_t declarations) {
        for (std::size_t from = 0; from <= prelude.size();) {
            const std::size_t comma = std::min(prelude.find(',', from), prelude.size());
            addSelector(prelude.substr(from, comma - from), declarations);
            from = comma + 1;
        }
    }

    void addSelector(std::string_view text, std::int64_t declarations) {
        Selector selector{.declarations = declarations};
        std::string_view last;
        for (std::size_t at = 0; at < text.size();) {
            while (at < text.size() && isSelectorSeparator(text[at]))
                ++at;
            const std::size_t start = at;
            while (at < text.size() && !isSelectorSeparator(text[at]))
                ++at;
            if (at > start) {
                ++selector.parts;
                last = text.substr(start, at - start);
            }
        }
        if (selector.parts == 0)
            return;
        const std::size_t hash = last.find('#');
        if (hash != std::string_view::npos) {
            const std::size_t end = last.find_first_of(".#[:", hash + 1);
            selector.id = std::string(last.substr(hash + 1, end == std::string_view::npos ? end : end - hash - 1));
        } else {
            std::size_t end = 0;
            while (end < last.size() && isNameCharacter(last[end]))
                ++end;
            selector.name = lowerCase(last.substr(0, end));
        }
        m_selectors.push_back(std::move(selector));
    }

    std::string m_sheet;
    std::size_t m_at = 0;
    std::vector<Selector> m_selectors;
};

class HtmlBounder {
public:
    explicit HtmlBounder(std::string_view html) : m_html(html) {}

    std::optional<std::string> write() {
        if (m_html.size() > LONGEST_PAGE)
            return std::nullopt;
        while (m_at < m_html.size() && !m_isTooMuch)
            step();
        while (!m_open.empty() && !m_isTooMuch)
            closeInnermost();
        m_isTooMuch |= !stylesKeepWithinBudget();
        return m_isTooMuch ? std::nullopt : std::optional(std::move(m_written));
    }

private:
    void step() {
        const char here = m_html[m_at];
        if (here != '<') {
            m_written += here;
            if (m_styleDepth > 0)
                m_styles += here;
            ++m_at;
        } else if (m_html.substr(m_at).starts_with("<!--")) {
            skipPast("-->", m_at + 4);
        } else if (m_html.substr(m_at + 1).starts_with('!') || m_html.substr(m_at + 1).starts_with('?')) {
            skipPast(">", m_at + 2);
        } else if (const std::optional<Tag> tag = readTag()) {
            handle(*tag);
        } else if (m_at < m_html.size()) {
            m_written += "&lt;";
            ++m_at;
        }
    }

    void skipPast(std::string_view end, std::size_t from) {
        const std::size_t found = m_html.find(end, from);
        m_at = found == std::string_view::npos ? m_html.size() : found + end.size();
    }

    void skipSpaces(std::size_t& at) const {
        while (at < m_html.size() && isSpace(m_html[at]))
            ++at;
    }

    std::string_view takeWhile(std::size_t& at, bool (*belongs)(char)) const {
        const std::size_t start = at;
        while (at < m_html.size() && belongs(m_html[at]))
            ++at;
        return m_html.substr(start, at - start);
    }

    /// Moves past the tag that begins here. Nothing when the text here is no tag, and also when the tag runs to the end
    /// of the text, which is then left out.
    std::optional<Tag> readTag() {
        Tag tag;
        std::size_t at = m_at + 1;
        tag.closes = at < m_html.size() && m_html[at] == '/';
        at += tag.closes;
        if (at >= m_html.size() || !isLetter(m_html[at]))
            return std::nullopt;
        tag.name = lowerCase(takeWhile(at, isNameCharacter));
        for (;;) {
            skipSpaces(at);
            if (at >= m_html.size())
                return leaveOutTheRest();
            if (m_html[at] == '>')
                break;
            if (m_html.substr(at).starts_with("/>")) {
                tag.closesItself = true;
                ++at;
                break;
            }
            const std::string name = lowerCase(
                takeWhile(at, [](char each) { return !isSpace(each) && each != '=' && each != '>' && each != '/'; }));
            at += name.empty(); // A stray "=" or "/".
            skipSpaces(at);
            std::optional<std::string> value;
            if (!name.empty() && at < m_html.size() && m_html[at] == '=') {
                value = readValue(++at);
                if (!value)
                    return leaveOutTheRest();
            }
            if (!name.empty() && std::ranges::all_of(name, isNameCharacter))
                tag.attributes.push_back({name, value});
        }
        m_at = at + 1;
        return tag;
    }

    std::nullopt_t leaveOutTheRest() {
        m_at = m_html.size();
        return std::nullopt;
    }

    std::optional<std::string> readValue(std::size_t& at) const {
        skipSpaces(at);
        if (at < m_html.size() && (m_html[at] == '"' || m_html[at] == '\'')) {
            const std::size_t end = m_html.find(m_html[at], at + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            const std::string value(m_html.substr(at + 1, end - at - 1));
            at = end + 1;
            return value;
        }
        return std::string(takeWhile(at, [](char each) { return !isSpace(each) && each != '>'; }));
    }

    void handle(const Tag& tag) {
        if (tag.closes)
            close(tag.name);
        else
            open(tag);
        writeTag(tag);
    }

    void open(const Tag& tag) {
        const std::int64_t depth = std::int64_t(m_open.size()) + 1;
        m_allElements.add(depth);
        m_elements[tag.name].add(depth);
        if (const std::optional<std::string> id = tag.value("id"))
            m_elementsById[*id].add(depth);
        if (tag.name == "table") {
            m_isTooMuch |= m_tables.size() >= DEEPEST_TABLES;
            m_tables.emplace_back();
        } else if (tag.name == "tr" && !m_tables.empty()) {
            m_tables.back().addRow();
        } else if ((tag.name == "td" || tag.name == "th") && !m_tables.empty()) {
            m_tables.back().addCell(spanOf(tag.value("colspan")), spanOf(tag.value("rowspan")));
        } else if (tag.name == "li" && !m_listItems.empty()) {
            m_isTooMuch |= ++m_listItems.back() > MOST_LIST_ITEMS;
        } else if (tag.name == "img") {
            m_isTooMuch |= ++m_pictures > MOST_PICTURES;
        } else if (isList(tag.name)) {
            m_listItems.push_back(0);
        }
        if (std::ranges::find(UNNESTED, tag.name) != UNNESTED.end())
            return;
        m_open.push_back(tag.name);
        ++m_openCounts[tag.name];
        m_styleDepth += tag.name == "style";
        m_isTooMuch |= m_open.size() > DEEPEST_NESTING;
    }

    /// As the page does: a closing tag closes its element and all within it, and one that matches none is ignored.
    void close(const std::string& name) {
        const auto count = m_openCounts.find(name);
        if (count == m_openCounts.end() || count->second == 0)
            return;
        while (m_open.back() != name)
            closeInnermost();
        closeInnermost();
    }

    void closeInnermost() {
        if (isList(m_open.back()))
            m_listItems.pop_back();
        if (m_open.back() == "table") {
            const std::int64_t weight = std::int64_t(1) << (m_tables.size() - 1);
            m_tableCells += m_tables.back().cells() * weight;
            m_isTooMuch |= m_tableCells > MOST_TABLE_CELLS;
            m_tables.pop_back();
        }
        m_styleDepth -= m_open.back() == "style";
        if (m_open.back() == "style")
            m_styles += '\n';
        --m_openCounts[m_open.back()];
        m_open.pop_back();
    }

    /// What matching the page's style sheets against its elements costs, within bounds.
    bool stylesKeepWithinBudget() const {
        const std::vector<Selector> selectors = StyleSheetReader(m_styles).read();
        if (std::int64_t(selectors.size()) > MOST_SELECTORS)
            return false;
        std::int64_t work = 0;
        for (const Selector& selector : selectors) {
            if (selector.parts > LONGEST_SELECTOR)
                return false;
            const Elements met = !selector.id.empty()     ? found(m_elementsById, selector.id)
                                 : !selector.name.empty() ? found(m_elements, selector.name)
                                                          : m_allElements;
            work += met.count * (1 + selector.declarations);
            if (selector.parts > 1)
                work += met.depth + met.count * selector.parts;
        }
        return work <= MOST_STYLE_WORK;
    }

    static Elements found(const std::unordered_map<std::string, Elements>& elements, const std::string& key) {
        const auto found = elements.find(key);
        return found == elements.end() ? Elements{} : found->second;
    }

    void writeTag(const Tag& tag) {
        m_written += tag.closes ? "</" : "<";
        m_written += tag.name;
        for (const auto& [name, value] : tag.attributes) {
            m_written += ' ' + name;
            if (!value)
                continue;
            std::string bounded = *value;
            if (name == "colspan" || name == "rowspan")
                bounded = std::to_string(spanOf(value));
            else if (std::ranges::find(LENGTHS, name) != LENGTHS.end())
                bounded = clampedLength(*value);
            m_written += "=\"";
            for (const char each : bounded) {
                if (each == '"')
                    m_written += "&quot;";
                else if (each == '<')
                    m_written += "&lt;";
                else
                    m_written += each;
            }
            m_written += '"';
        }
        m_written += tag.closesItself ? " />" : ">";
    }

    std::string_view m_html;
    std::size_t m_at = 0;
    std::string m_written;
    std::vector<std::string> m_open;
    std::unordered_map<std::string, int> m_openCounts;
    std::vector<TableShape> m_tables;
    std::int64_t m_tableCells = 0;
    std::vector<int> m_listItems; ///< In each open list, the innermost last.
    int m_pictures = 0;
    bool m_isTooMuch = false;
    int m_styleDepth = 0;
    std::string m_styles; ///< The text of every style element, one after another.
    Elements m_allElements;
    std::unordered_map<std::string, Elements> m_elements;
    std::unordered_map<std::string, Elements> m_elementsById;
};

} // namespace

std::optional<std::string> boundHtml(std::string_view html) {
    return HtmlBounder(html).write();
}

} // namespace vq
