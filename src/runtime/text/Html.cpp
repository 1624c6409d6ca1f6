/*
 * Turns text with simple tags into runs that each have one format and link. The reader scans for
 * tags, parses the inside of each and decodes the entities in the text between them. That text
 * takes its format and link from the innermost open scope. Each scope begins as a copy of the one
 * around it, so formats add up with nesting, and closing a scope brings back what held before it.
 */
#include "runtime/text/Html.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <algorithm>

namespace vq {

namespace {

constexpr qsizetype LONGEST_ENTITY = 10;
constexpr int LARGEST_FONT_SIZE = 127;
/// Tags nested deeper are dropped, as unknown ones are, so that no text can make the reader keep a format per tag.
constexpr std::size_t DEEPEST_NESTING = 64;

/// The text that "&name;" stands for; empty when it is no entity.
QString entityText(QStringView name) {
    static const QHash<QString, char16_t> NAMED = {
        {"amp", u'&'},   {"lt", u'<'},    {"gt", u'>'},    {"quot", u'"'},   {"apos", u'\''}, {"nbsp", u'\u00A0'},
        {"copy", u'©'},  {"reg", u'®'},   {"euro", u'€'},  {"pound", u'£'},  {"yen", u'¥'},   {"cent", u'¢'},
        {"ndash", u'–'}, {"mdash", u'—'}, {"times", u'×'}, {"hellip", u'…'},
    };
    if (!name.startsWith(u'#')) {
        // An unknown name gives the null character, which becomes the empty result.
        const char16_t character = NAMED.value(name.toString());
        return character ? QString(QChar(character)) : QString();
    }
    const bool isHex = name.startsWith(u"#x", Qt::CaseInsensitive);
    // Digits that do not parse give 0, which the next check turns away together with surrogates
    // and codes past the last valid one. Thus "#x41" and "#65" both give "A".
    const char32_t code = isHex ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return {};
    return QString::fromUcs4(&code, 1);
}

std::string decodeEntities(QStringView text) {
    QString decoded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Looking only ten characters ahead keeps a text full of lone "&" from being searched to
        // its end each time. For "&lt;" the length is 3, the distance to the ";", and the name is
        // the two characters between.
        const qsizetype length = text[at] == u'&' ? text.mid(at, LONGEST_ENTITY).indexOf(u';') : -1;
        const QString entity = length > 1 ? entityText(text.mid(at + 1, length - 1)) : QString();
        if (entity.isEmpty()) {
            decoded += text[at];
        } else {
            decoded += entity;
            // Moves onto the ";", which the loop's own step then passes. Decoded text is not
            // scanned again, so "&amp;lt;" gives "&lt;".
            at += length;
        }
    }
    return decoded.toStdString();
}

struct Tag {
    QString name;
    bool closes = false;
    QHash<QString, QString> attributes;
};

/// Reads one tag from the text between its angle brackets.
class TagReader {
public:
    explicit TagReader(QStringView text) : m_rest(text) {}

    Tag read() {
        Tag tag;
        tag.closes = skip(u'/');
        tag.name = takeName();
        // Every round must shorten the rest, or the loop would not end: where there is neither a
        // name nor "=", one character is dropped, such as the "/" of "br/". If an attribute is
        // repeated, the last value wins.
        while (!m_rest.isEmpty()) {
            const QString name = takeName();
            if (skip(u'='))
                tag.attributes.insert(name, takeValue());
            else if (name.isEmpty() && !m_rest.isEmpty())
                m_rest = m_rest.mid(1);
        }
        return tag;
    }

private:
    bool skip(QChar character) {
        m_rest = m_rest.trimmed();
        if (!m_rest.startsWith(character))
            return false;
        m_rest = m_rest.mid(1);
        return true;
    }

    template <typename Test>
    QString takeWhile(Test belongs) {
        const qsizetype length = std::find_if_not(m_rest.begin(), m_rest.end(), belongs) - m_rest.begin();
        const QString taken = m_rest.left(length).toString();
        m_rest = m_rest.mid(length);
        return taken;
    }

    QString takeName() {
        m_rest = m_rest.trimmed();
        return takeWhile([](QChar each) { return each.isLetterOrNumber(); }).toLower();
    }

    QString takeValue() {
        for (const QChar quote : {u'"', u'\''}) {
            // The closing quote stays in the rest, and `read` drops it as a stray character in its
            // next round. Without a closing quote the value runs to the end of the tag.
            if (skip(quote))
                return takeWhile([quote](QChar each) { return each != quote; });
        }
        return takeWhile([](QChar each) { return !each.isSpace(); });
    }

    QStringView m_rest;
};

void applyFont(const Tag& tag, TextFormat& format) {
    const QColor color(tag.attributes.value("color"));
    // A missing or unknown colour is invalid and leaves the inherited one. The mask takes off the
    // alpha byte, so "#FF8000" is stored as 0xFF8000.
    if (color.isValid())
        format.color = color.rgb() & 0xFFFFFF;
    format.font = typefaceNamed(tag.attributes.value("face").toStdString()).value_or(format.font);

    const QString size = tag.attributes.value("size");
    bool isNumber = false;
    const double amount = size.toInt(&isNumber);
    const bool isRelative = size.startsWith(u'+') || size.startsWith(u'-');
    // A sign makes the size relative to the inherited one: at size 12, "+2" gives 14 and "-3"
    // gives 9, while "20" gives 20. The result is held within 1 to 127, and a size that is no
    // whole number changes nothing.
    if (isNumber)
        format.size = std::clamp<double>(isRelative ? format.size + amount : amount, 1, LARGEST_FONT_SIZE);
}

void applyAlign(const Tag& tag, TextFormat& format) {
    static const QHash<QString, TextAlign> ALIGNS = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    format.align = ALIGNS.value(tag.attributes.value("align").toLower(), format.align);
}

std::shared_ptr<const std::string> sharedLink(std::string href) {
    return href.empty() ? nullptr : std::make_shared<const std::string>(std::move(href));
}

const std::string& hrefOf(const std::shared_ptr<const std::string>& link) {
    // Static, because callers get a reference that must outlive the call.
    static const std::string NONE;
    return link ? *link : NONE;
}

/// Compares the addresses only when the links come from different tags, since a link may be long.
bool isSameLink(const std::shared_ptr<const std::string>& one, const std::shared_ptr<const std::string>& other) {
    return one == other || hrefOf(one) == hrefOf(other);
}

class HtmlReader {
public:
    // The base scope is not counted in `m_openCounts`, so no closing tag can remove it and
    // `m_scopes` is never empty.
    explicit HtmlReader(const TextFormat& base) : m_scopes{{"", base, nullptr}} {}

    std::vector<TextRun> read(QStringView html) {
        qsizetype textStart = 0;
        for (qsizetype at = 0; at + 1 < html.size(); ++at) {
            // A "<" before anything but a letter or "/" is plain text, as in "1 < 2".
            const bool opensTag = html[at] == u'<' && (html[at + 1].isLetter() || html[at + 1] == u'/');
            if (!opensTag)
                continue;
            const qsizetype end = html.indexOf(u'>', at);
            // A tag without ">" ends the scan, and its characters are kept as text by the last
            // append.
            if (end < 0)
                break;
            // The text before the tag must be added first, since handling the tag changes the
            // scope that formats it.
            append(decodeEntities(html.mid(textStart, at - textStart)));
            handle(TagReader(html.mid(at + 1, end - at - 1)).read());
            at = end;
            textStart = end + 1;
        }
        append(decodeEntities(html.mid(textStart)));
        return std::move(m_runs);
    }

private:
    struct Scope {
        QString tag;
        TextFormat format;
        std::shared_ptr<const std::string> link;
    };

    void handle(const Tag& tag) {
        if (tag.name == u"br")
            append("\n");
        else if (tag.closes)
            close(tag.name);
        else
            open(tag);
        // Opening and closing tags both end the paragraph before them, but the line end waits
        // until more text comes. So "a</p><p>b" gets one line end between the two, and a paragraph
        // at the very end gets none.
        if (tag.name == u"p")
            m_paragraphEnded = !m_runs.empty() && !m_runs.back().text.ends_with('\n');
    }

    void open(const Tag& tag) {
        // The base scope counts here too, which leaves room for 64 open tags.
        if (m_scopes.size() > DEEPEST_NESTING)
            return;
        Scope scope = m_scopes.back();
        scope.tag = tag.name;
        // Only ever switched on, so a tag inside bold text cannot make it plain again.
        scope.format.bold |= tag.name == u"b";
        scope.format.italic |= tag.name == u"i";
        scope.format.underline |= tag.name == u"u";
        if (tag.name == u"font")
            applyFont(tag, scope.format);
        else if (tag.name == u"p")
            applyAlign(tag, scope.format);
        else if (tag.name == u"a")
            scope.link = sharedLink(decodeEntities(tag.attributes.value("href")));
        // The count must change together with `m_scopes`, as `close` relies on it to know that its
        // search will succeed.
        ++m_openCounts[tag.name];
        m_scopes.push_back(std::move(scope));
    }

    /// Closes the innermost scope of that tag and those within it. A closing tag that matches none costs nothing, and
    /// every scope is closed once, so that closing takes time in proportion to the text.
    void close(const QString& name) {
        // A count above zero proves that the loop below meets the tag before it reaches the base
        // scope. In "<b><i>x</b>" the closing tag ends both, and a later "</i>" then finds a count
        // of zero.
        const auto count = m_openCounts.find(name);
        if (count == m_openCounts.end() || *count == 0)
            return;
        while (m_scopes.back().tag != name)
            closeInnermost();
        closeInnermost();
    }

    void closeInnermost() {
        --m_openCounts[m_scopes.back().tag];
        m_scopes.pop_back();
    }

    void append(const std::string& text) {
        if (text.empty())
            return;
        // The flag is set only when a run exists, so `back()` is valid here. The line end joins
        // the earlier run, and so keeps that run's format rather than the new one's.
        if (std::exchange(m_paragraphEnded, false))
            m_runs.back().text += '\n';
        const Scope& scope = m_scopes.back();
        // Text whose format and link are unchanged joins the last run, so tags that alter nothing
        // do not split it.
        if (m_runs.empty() || m_runs.back().format != scope.format || !isSameLink(m_runs.back().link, scope.link))
            m_runs.push_back({"", scope.format, scope.link});
        m_runs.back().text += text;
    }

    std::vector<Scope> m_scopes;
    QHash<QString, int> m_openCounts;
    std::vector<TextRun> m_runs;
    bool m_paragraphEnded = false;
};

} // namespace

const std::string& TextRun::href() const {
    return hrefOf(link);
}

std::string escapeHtml(std::string_view text) {
    // The apostrophe is replaced last, so that the "&" of its entity is not escaped in turn.
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toHtmlEscaped().replace(u'\'', "&#39;").toStdString();
}

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base) {
    // The reader works on views into the converted string, a temporary that lives until the whole
    // expression is done; the runs hold their own copies of the text.
    return HtmlReader(base).read(QString::fromUtf8(html.data(), qsizetype(html.size())));
}

} // namespace vq
