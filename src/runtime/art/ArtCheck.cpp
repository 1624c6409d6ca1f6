/*
 * Checks the text of an SVG drawing for whatever the art reader or the renderer would ignore or
 * refuse, and returns the faults as readable sentences. ArtChecker first walks the raw elements,
 * where a fault can name its line, then the tree that readArt makes of them, where a fault can
 * name a node at best. Both passes add to one list, and an empty list means that nothing was
 * found. Still pictures are drawn as a test while that list is empty.
 */
#include "runtime/art/ArtCheck.h"

#include "runtime/art/ArtReader.h"
#include "runtime/art/Still.h"
#include "runtime/art/Symbols.h"

#include <QColor>
#include <QSet>

#include <stdexcept>

namespace vq {

namespace {

QSet<QString> setOf(const char* words) {
    // Splits at single spaces, so a word list spread over several literals needs a space at the
    // end of each piece but the last.
    const QStringList list = QString(words).split(u' ');
    return {list.begin(), list.end()};
}

bool isDrawnTag(const QString& tag) {
    static const QSet<QString> TAGS = setOf("svg title desc defs g use path rect circle ellipse line polyline polygon "
                                            "text tspan linearGradient radialGradient stop");
    return TAGS.contains(tag);
}

bool isHonouredAttribute(const SvgElement& element, const QString& name) {
    static const QSet<QString> ANYWHERE = setOf(
        "id xmlns xmlns:xlink xml:space version baseProfile viewBox xlink:href transform opacity display visibility "
        "x y width height rx ry cx cy r fx fy x1 y1 x2 y2 d points color fill fill-opacity fill-rule stroke "
        "stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit stroke-dasharray "
        "stroke-dashoffset font-family font-size font-weight font-style text-anchor offset stop-color stop-opacity "
        "gradientUnits gradientTransform spreadMethod data-name data-frame data-frames data-stop data-keys "
        "data-bounds data-clip data-hidden data-blend data-button data-symbol data-slice");
    static const QSet<QString> ON_FIELDS = setOf("data-width data-height data-wrap data-leading letter-spacing");
    // Must come before the lookup, because x and y are in the general list and would pass there.
    if (element.tag == u"tspan" && (name == u"x" || name == u"y"))
        return false;
    // The field attributes count on a text with a data-name alone; on any other element they are
    // reported as ignored.
    return ANYWHERE.contains(name) || (element.tag == u"text" && element.has("data-name") && ON_FIELDS.contains(name));
}

bool isPaint(const QString& paint) {
    // Takes # with three or six digits. QColor also knows longer forms, such as #80FF0000 with
    // alpha, and the length test keeps these out.
    if (paint.startsWith(u'#'))
        return (paint.size() == 4 || paint.size() == 7) && QColor::isValidColorName(paint);
    // A url or rgb paint is recognised by its beginning alone; what follows is not examined here.
    return paint == u"none" || paint == u"currentColor" || paint.startsWith(u"url(#") || paint.startsWith(u"rgb(") ||
           QColor::isValidColorName(paint);
}

bool isBuiltInFamily(const QString& family) {
    return typefaceNamed(family.toStdString()) || family == u"Bebas Neue" || family == u"Quicksand" ||
           family == u"Liberation Sans";
}

class ArtChecker {
public:
    explicit ArtChecker(const SvgFile& file) : m_file(file) {}

    std::vector<std::string> run() {
        // Runs before readArt, which may throw.
        m_file.root().forEach([this](const SvgElement& element) { checkElement(element); });
        const ArtNode art = readArt(m_file);
        // A drawing without children may do without a viewBox.
        if (!art.children.empty() && art.bounds->isEmpty())
            report(m_file.root(), "the viewBox is missing or empty");
        checkNode(art);
        return m_faults;
    }

private:
    void checkElement(const SvgElement& element) {
        // The root is told from a nested svg by its address, since both have the same tag.
        if (!isDrawnTag(element.tag) || (element.tag == u"svg" && &element != &m_file.root()))
            report(element, "<" + element.tag + "> would be ignored");
        for (const auto& [name, value] : element.attributes.asKeyValueRange())
            checkAttribute(element, name, value);
        for (const QString& id : element.references())
            checkReference(element, id);
        if (element.tag == u"radialGradient" && !element.has("r"))
            report(element, "a radial gradient needs its r");
        if (element.tag == u"text" && element.has("data-name") && element.value("fill").startsWith(u"url"))
            report(element, "a live text takes a plain colour");
        if (element.has("data-symbol") && !element.children.empty())
            report(element, "the content of a placed symbol would be ignored");
    }

    void checkAttribute(const SvgElement& element, const QString& name, const QString& value) {
        // One chain, so an attribute gets one fault at most, and an ignored one is not also blamed
        // for its value.
        if (!isHonouredAttribute(element, name))
            report(element, name + " would be ignored");
        else if ((name == u"fill" || name == u"stroke" || name == u"stop-color") && !isPaint(value))
            report(element, value + " is no colour that the renderer knows");
        else if (name == u"font-family" && !isBuiltInFamily(value))
            report(element, value + " is no built-in typeface");
        else if (name == u"data-blend" && value != u"add" && value != u"screen")
            report(element, value + " is no blend");
        else if (name == u"data-symbol" && !hasSymbol(value.toStdString()))
            report(element, "there is no symbol " + value);
        else if (name == u"id" && m_file.find(value) != &element)
            report(element, "the id " + value + " occurs twice");
    }

    // An id may be used in two ways: a use element places a shape, and a paint refers to a
    // gradient. The two tests being equal means a mismatch. A fill that points to a path gives
    // false and false, a use that points to a gradient gives true and true, and both are reported.
    void checkReference(const SvgElement& element, const QString& id) {
        const SvgElement* target = m_file.find(id);
        if (!target)
            report(element, "there is no id " + id);
        else if (target->tag.endsWith(u"Gradient") ==
                 (element.tag == u"use" && element.value("xlink:href").mid(1) == id))
            report(element, "#" + id + " is a <" + target->tag + ">, which cannot be used like this");
    }

    void checkNode(const ArtNode& node) {
        // A node without stops counts as 0, which no frame count can be below.
        const int lastStop = node.stops.empty() ? 0 : *node.stops.rbegin();
        if (node.kind == ArtNode::Kind::Clip && node.ownsTimeline && lastStop > node.frameCount)
            report(node, "stops beyond its last frame");
        if (node.kind == ArtNode::Kind::Button)
            checkButton(node);
        // Drawing is tried while no fault is known, so a throw, which ends the check and leaves
        // its message as the sole result, discards no earlier finding.
        if (node.still && m_faults.empty())
            node.still->drawing(); // Throws when the renderer refuses it.
        std::set<std::string> names;
        for (const ArtNode& child : node.children) {
            // Children without a name may repeat; insert returns false in second for a name
            // already seen among these siblings.
            if (!child.name.empty() && !names.insert(child.name).second)
                report(node, "has two children named " + child.name);
            // Compares the child's first frame with the length of the parent's timeline. In a
            // parent of 4 frames, a child on 5 to 8 is reported, while one on 3 to 8 passes
            // because it shows on 3 and 4.
            if (child.frames && (child.frames->empty() || *child.frames->begin() > node.frameCount))
                report(child, "shows on no frame of its timeline");
            checkNode(child);
        }
    }

    // A button shows its children as states and not as frames, so keys on a direct child would
    // have nothing to run on. Deeper nodes are left to checkNode.
    void checkButton(const ArtNode& button) {
        if (button.clip)
            report(button, "is a button, which cannot be clipped");
        for (const ArtNode& child : button.children) {
            if (!child.motion.isEmpty())
                report(child, "has keys, but its button has no timeline: put it in a group with data-frames");
        }
    }

    void report(const SvgElement& element, const QString& fault) {
        m_faults.push_back(QString("line %1: %2").arg(element.line).arg(fault).toStdString());
    }

    void report(const ArtNode& node, const std::string& fault) {
        m_faults.push_back((node.name.empty() ? "a group" : node.name) + " " + fault);
    }

    // A reference, so the file has to live as long as the checker.
    const SvgFile& m_file;
    std::vector<std::string> m_faults;
};

} // namespace

// Turns a runtime_error from reading, building or drawing into the single entry of the result, so
// the caller handles unreadable text like any other fault. Exceptions of other kinds pass through.
std::vector<std::string> findArtFaults(std::string_view svgText) {
    try {
        const SvgFile file(svgText);
        return ArtChecker(file).run();
    } catch (const std::runtime_error& error) {
        return {error.what()};
    }
}

} // namespace vq
