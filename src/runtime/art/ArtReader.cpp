/*
 * Walks the SVG tree once and sorts it into live nodes and stills. Plain groups that hold live
 * parts vanish from the result: their style, transform, opacity and frames travel down in a
 * Context until a node or a still takes them up. Neighbouring elements that never change are
 * gathered into a single still, cut only where something live lies between them, so the drawing
 * order holds. Frame counts are settled last, from the root down, since they depend on the
 * finished tree.
 */
#include "runtime/art/ArtReader.h"

#include "runtime/art/Still.h"

#include <QColor>
#include <QtMath>

#include <algorithm>
#include <stdexcept>

namespace vq {

namespace {

// readFrames stores the frames of a range one by one, so without a bound a mistyped range could
// fill the memory.
constexpr int MOST_FRAMES = 10000;
constexpr double OUTLINE_STRENGTH = 1000;

/// What an element takes from the plain groups between it and the nearest node.
struct Context {
    SvgElement style; ///< A group with the inherited attributes.
    // Leads from the current element's units to those of the nearest node.
    QTransform transform;
    double opacity = 1;
    std::optional<std::set<int>> frames;
    std::optional<Rect> cut;
};

// An attribute that is absent gives nothing, but one that is there and cannot be read throws, so a
// typing error does not pass for "not set".
std::optional<Rect> rectangleOf(const SvgElement& element, const QString& attribute) {
    const std::optional<QRectF> area = element.rectangle(attribute);
    if (area)
        return Rect{area->x(), area->y(), area->width(), area->height()};
    if (element.has(attribute))
        throw std::runtime_error(attribute.toStdString() + " needs four numbers");
    return std::nullopt;
}

/// Reads "2", "2-5" or "1,3".
std::set<int> readFrames(QString list) {
    std::set<int> frames;
    for (const QString& range : list.replace(u',', u' ').split(u' ', Qt::SkipEmptyParts)) {
        // For "2-5" the first and last sections are 2 and 5; for "2" both are 2. Text that is no
        // number becomes 0 and fails the check below, as does "5-2".
        const int first = range.section(u'-', 0, 0).toInt();
        const int last = range.section(u'-', -1).toInt();
        if (first < 1 || last < first || last > MOST_FRAMES)
            throw std::runtime_error("cannot read the frames \"" + range.toStdString() + "\"");
        for (int frame = first; frame <= last; ++frame)
            frames.insert(frame);
    }
    return frames;
}

// data-frame alone makes no node: the frames go into the Context and end up on whatever is made
// from the element.
bool isNode(const SvgElement& element) {
    return std::any_of(element.attributes.keyBegin(), element.attributes.keyEnd(),
                       [](const QString& name) { return name.startsWith(u"data-") && name != u"data-frame"; });
}

// One live descendant is enough to make the whole group not still, so that readChildren opens it.
bool isStill(const SvgElement& element) {
    return !isNode(element) && !element.has("data-frame") && std::ranges::all_of(element.children, isStill);
}

bool drawsNothing(const SvgElement& element) {
    return element.tag == u"defs" || element.tag == u"title" || element.tag == u"desc" ||
           element.tag.endsWith(u"Gradient");
}

bool isButtonState(const ArtNode& node) {
    return node.name == "up" || node.name == "over" || node.name == "down" || node.name == "hit";
}

/// A text or a rectangle that is a node stands at its x and y, so that code can read its place.
QPointF originOf(const SvgElement& element) {
    // A rect or use with keys, bounds or a slice keeps its x and y in the drawing, because those
    // attributes are measured from the surrounding origin. A named text uses its x and y even when
    // it has keys.
    const bool isField = element.tag == u"text" && element.has("data-name");
    const bool hasPlace = element.tag == u"rect" || element.tag == u"use";
    const bool isRelative = element.has("data-keys") || element.has("data-bounds") || element.has("data-slice");
    return isField || (hasPlace && !isRelative) ? QPointF(element.number("x"), element.number("y")) : QPointF();
}

// Takes the context by value, so what one element adds never reaches its siblings.
Context enter(Context context, const SvgElement& element) {
    for (const auto& [name, value] : element.attributes.asKeyValueRange()) {
        if (isInheritedAttribute(name))
            context.style.attributes.insert(name, value);
    }
    // Qt applies the left factor first: the element's own transform, then that of the groups
    // around it.
    if (element.has("transform"))
        context.transform = element.transform() * context.transform;
    context.opacity *= element.number("opacity", 1);
    if (element.has("data-frame")) {
        std::set<int> frames = readFrames(element.value("data-frame"));
        // An element shows only where its groups show too: 4-8 inside 1-5 leaves 4 and 5. If
        // nothing is left the set stays empty, which means no frame, whereas no set at all means
        // every frame.
        if (context.frames)
            std::erase_if(frames, [&](int frame) { return !context.frames->contains(frame); });
        context.frames = std::move(frames);
    }
    return context;
}

/// Gives the node what it can carry of the context, and returns the context of its content: the style and any skew.
Context place(ArtNode& node, const Context& context) {
    const QTransform& whole = context.transform;
    // A mirrored matrix can be read as a flip in x or in y. The flip goes to x when m11 is
    // negative: scale(-2, 3) has determinant -6, so scaleX is -2, scaleY is -6 / -2 = 3 and the
    // rotation is 0, not 180. scale(1, -1) keeps scaleX 1 and gets scaleY -1.
    const bool mirrorsX = whole.determinant() < 0 && whole.m11() < 0;
    const double sign = mirrorsX ? -1 : 1;
    const double scaleX = sign * qHypot(whole.m11(), whole.m12());
    // The determinant is the product of both scales, whatever the rotation or skew; with a scaleX
    // of 0 there is nothing to divide by.
    const double scaleY = scaleX != 0 ? whole.determinant() / scaleX : whole.m22();
    // Adding 0.0 turns a negative zero, which the sign can produce, into a plain 0.
    const double rotation = qRadiansToDegrees(qAtan2(sign * whole.m12(), sign * whole.m11())) + 0.0;
    // The order must be that of Placement::Property.
    node.placement.values = {whole.dx(), whole.dy(), scaleX, scaleY, rotation, context.opacity};
    node.frames = context.frames;

    // Opacity and frames start afresh, since the node now carries them and passing them on would
    // apply them twice. The cut is dropped as well.
    Context inner;
    inner.style = context.style;
    // Rebuilds what x, y, scale and rotation can express. Whatever the full matrix has beyond that
    // is left to the content, which is drawn through it before the placement applies. For
    // skewX(45) the placement comes out as plain 1, 1, 0 and the whole skew stays inside. A scale
    // of 0 cannot be inverted, and then nothing is handed on.
    const QTransform carried = QTransform().translate(whole.dx(), whole.dy()).rotate(rotation).scale(scaleX, scaleY);
    if (carried.isInvertible() && !(whole * carried.inverted()).isIdentity())
        inner.transform = whole * carried.inverted();
    return inner;
}

// Fixed notation keeps exponents out of the attribute. Only the last space is trimmed, before the
// bracket closes.
QString matrixText(const QTransform& transform) {
    QString text = "matrix(";
    for (const double figure :
         {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()})
        text += QString::number(figure, 'f', 6) + u' ';
    return text.trimmed() + u')';
}

// Joins the text of nested elements, such as tspans, depth first, with an element's own text ahead
// of its children's.
QString contentOf(const SvgElement& element) {
    QString content = element.text;
    for (const SvgElement& child : element.children)
        content += contentOf(child);
    return content;
}

// The mask drops the alpha byte that rgb() puts on top. A paint that QColor cannot read gives
// black.
uint32_t colorOf(const QString& paint) {
    return QColor(paint).rgb() & 0xFFFFFF;
}

// What the style does not set keeps the default of TextFormat, and so does a font family that
// typefaceNamed does not know.
TextFormat readFormat(const SvgElement& style) {
    TextFormat format;
    format.font = typefaceNamed(style.value("font-family").toStdString()).value_or(format.font);
    format.size = style.number("font-size", format.size);
    format.color = colorOf(style.value("fill"));
    format.bold = style.value("font-weight") == u"bold";
    format.italic = style.value("font-style") == u"italic";
    if (style.value("text-anchor") == u"middle")
        format.align = TextAlign::Center;
    else if (style.value("text-anchor") == u"end")
        format.align = TextAlign::Right;
    return format;
}

// Font, fill and stroke width come from the inherited style, but spacing, leading and the stroke
// itself must stand on the element. Width and height stay unset when absent, which later makes the
// field size itself.
ArtNode::Text readText(const SvgElement& element, const SvgElement& style) {
    ArtNode::Text text;
    text.content = contentOf(element).simplified().toStdString();
    text.format = readFormat(style);
    text.format.letterSpacing = element.number("letter-spacing");
    text.format.leading = element.number("data-leading");
    text.wraps = element.has("data-wrap");
    if (element.has("data-width"))
        text.width = element.number("data-width");
    if (element.has("data-height"))
        text.height = element.number("data-height");

    const double strokeWidth = style.number("stroke-width", 1);
    if (element.has("stroke") && element.value("stroke") != u"none" && strokeWidth > 0) {
        text.outline = GlowFilter{.color = colorOf(element.value("stroke")),
                                  .alpha = element.number("stroke-opacity", 1),
                                  .blurX = strokeWidth,
                                  .blurY = strokeWidth,
                                  .strength = OUTLINE_STRENGTH};
    }
    return text;
}

// Needs the node's placement to be final, because the Motion takes its resting values from it. It
// also overwrites bounds and ownsTimeline, so a caller that wants its own values must set them
// afterwards.
void readLiveAttributes(const SvgElement& element, ArtNode& node) {
    node.name = element.value("data-name").toStdString();
    node.motion = Motion(element.value("data-keys").toStdString(), node.placement);
    node.isHidden = element.has("data-hidden");
    if (element.has("data-blend"))
        node.blendMode = element.value("data-blend") == u"add" ? BlendMode::Add : BlendMode::Screen;
    node.clip = rectangleOf(element, "data-clip");
    // A clip without separate bounds serves as the bounds too.
    node.bounds = element.has("data-bounds") ? rectangleOf(element, "data-bounds") : node.clip;
    node.slice = rectangleOf(element, "data-slice");
    node.ownsTimeline = element.has("data-frames") || element.has("data-stop");
    node.frameCount = int(element.number("data-frames"));
    node.stops = readFrames(element.value("data-stop"));
}

/// A button shows its state lowest, so whatever the file draws beneath the states goes into each of them.
void tuckUnderStates(ArtNode& button) {
    // "hit" does not count as a state here, neither as the first one nor as a receiver of what
    // lies beneath. With the children [shade, up, over, label], where shade is unnamed, the result
    // is up [shade, up], over [shade, over] and label, which stays a child of the button.
    const auto firstState = std::ranges::find_if(
        button.children, [](const ArtNode& child) { return isButtonState(child) && child.name != "hit"; });
    const auto isBeneath = [](const ArtNode& child) { return child.name.empty(); };
    const auto endOfBeneath = std::find_if_not(button.children.begin(), firstState, isBeneath);
    if (firstState == button.children.end() || endOfBeneath == button.children.begin())
        return;
    // Copied before the erase, since every state needs its own set of these nodes; the drawings in
    // them stay shared through their pointers.
    const std::vector<ArtNode> beneath(button.children.begin(), endOfBeneath);
    button.children.erase(button.children.begin(), endOfBeneath);
    for (ArtNode& state : button.children) {
        if (!isButtonState(state) || state.name == "hit")
            continue;
        ArtNode whole;
        // The name moves to the wrapper, so the button still finds its state by name, and the
        // state itself becomes an unnamed group inside.
        whole.name = std::exchange(state.name, "");
        whole.frameCount = 0;
        whole.children = beneath;
        whole.children.push_back(std::move(state));
        state = std::move(whole);
    }
}

/// Gives each clip the length of the timeline that it is on. Until then a count of 0 means "as long as needed".
void settleFrameCounts(ArtNode& node, int parentCount) {
    // Must come before the count below: once the children own their timelines, the keys inside a
    // state no longer lengthen the button.
    if (node.kind == ArtNode::Kind::Button) {
        for (ArtNode& child : node.children)
            child.ownsTimeline = true;
    }
    // A clip on its parent's timeline takes the parent's count only if something in it depends on
    // the frame; otherwise one frame will do. An owner without a given length reaches to its last
    // key, frame or stop: keys up to 12 and a stop at 3 give 12.
    if (!node.ownsTimeline)
        node.frameCount = node.highestFrameNamed() > 0 ? parentCount : 1;
    else if (node.frameCount < 1)
        node.frameCount = std::max({1, node.highestFrameNamed(), node.stops.empty() ? 1 : *node.stops.rbegin()});
    // The parent's count must be final here, as the children may take it over.
    for (ArtNode& child : node.children)
        settleFrameCounts(child, node.frameCount);
}

class ArtReader {
public:
    explicit ArtReader(const SvgFile& file) : m_file(file) {}

    ArtNode readRoot() const {
        const SvgElement& element = m_file.root();
        const QRectF viewBox = m_file.viewBox();
        ArtNode root;
        // Comes first because it would replace the bounds and the timeline flag set below.
        readLiveAttributes(element, root);
        root.ownsTimeline = true;
        root.bounds = Rect{viewBox.x(), viewBox.y(), viewBox.width(), viewBox.height()};

        Context context = enter({}, element);
        // addStill wraps its elements in a copy of this style element, so it has to be a group.
        context.style.tag = "g";
        context.cut = root.bounds;
        readGroup(element, context, root);
        settleFrameCounts(root, 1);
        return root;
    }

private:
    void readGroup(const SvgElement& element, const Context& context, ArtNode& node) const {
        // The children must be complete before tuckUnderStates can rearrange them.
        readChildren(element, context, node);
        if (element.has("data-button")) {
            node.kind = ArtNode::Kind::Button;
            node.ownsTimeline = true;
            tuckUnderStates(node);
        }
    }

    // For rect, circle, named group, path, the parent gets a still of the first two, the node, and
    // a still of the path. An element that draws nothing is skipped without ending the run.
    void readChildren(const SvgElement& group, const Context& context, ArtNode& parent) const {
        std::vector<SvgElement> stills;
        for (const SvgElement& element : group.children) {
            if (drawsNothing(element))
                continue;
            if (isStill(element)) {
                stills.push_back(element);
                continue;
            }
            addStill(std::exchange(stills, {}), context, parent);
            // A node gets the context as it is, because readNode may have to split it from the
            // element's own transform. For the other two cases the element is entered here.
            if (isNode(element))
                parent.children.push_back(readNode(element, context));
            else if (element.tag == u"g")
                readChildren(element, enter(context, element), parent);
            else
                addLoneElement(element, enter(context, element), parent);
        }
        addStill(std::move(stills), context, parent);
    }

    /// The context already holds the element's transform and opacity.
    void addLoneElement(SvgElement element, const Context& context, ArtNode& parent) const {
        // Left in place, both would take effect a second time.
        element.attributes.remove("transform");
        element.attributes.remove("opacity");
        addStill({std::move(element)}, context, parent);
    }

    void addStill(std::vector<SvgElement> elements, const Context& context, ArtNode& parent) const {
        if (elements.empty())
            return;
        // The wrapping group brings back the inherited attributes and the transform that the
        // elements lose by leaving their groups.
        SvgElement content = context.style;
        content.children = std::move(elements);
        if (!context.transform.isIdentity())
            content.attributes.insert("transform", matrixText(context.transform));

        ArtNode& node = parent.children.emplace_back();
        node.kind = ArtNode::Kind::Still;
        node.frames = context.frames;
        // Opacity goes to the view's alpha and is not drawn into the still.
        node.placement.values[Placement::Alpha] = context.opacity;
        node.still = std::make_shared<Still>(m_file, std::move(content), context.cut);
    }

    ArtNode readNode(const SvgElement& element, const Context& outer) const {
        // In a group moved by 100, a key "x 20" must show at 120. The holder stands at 100 and the
        // keyed node moves inside it. The holder has no name, so lookups by name see through it.
        const bool needsOwnFrameOfReference =
            element.has("data-keys") && (!outer.transform.isIdentity() || outer.opacity != 1);
        if (!needsOwnFrameOfReference)
            return readPlacedNode(element, outer);
        // Keys are written in the units of the group around them, so that group must stay one.
        ArtNode holder;
        const Context inner = place(holder, outer);
        holder.children.push_back(readPlacedNode(element, inner));
        return holder;
    }

    ArtNode readPlacedNode(const SvgElement& element, const Context& outer) const {
        const QPointF origin = originOf(element);
        Context context = enter(outer, element);
        // Qt's translate acts before the matrix, so x and y count in the element's own units: x 30
        // under scale(2) places the node at 60.
        context.transform.translate(origin.x(), origin.y());

        ArtNode node;
        Context inner = place(node, context);
        // Only after place, which sets the resting values for the keys.
        readLiveAttributes(element, node);
        if (node.slice)
            inner.cut = node.bounds; // So that its edges fall on the slices' own pixels and show no seam.
        // The symbol attribute wins over the tag.
        if (element.has("data-symbol")) {
            placeSymbol(element.value("data-symbol").toStdString(), node);
        } else if (element.tag == u"text" && element.has("data-name")) {
            node.kind = ArtNode::Kind::Text;
            node.text = readText(element, inner.style);
        } else if (element.tag == u"g") {
            readGroup(element, inner, node);
        } else {
            // The node already stands at the element's x and y, so the drawing moves back by as
            // much: a rect at 30, 40 is drawn from 0, 0.
            inner.transform.translate(-origin.x(), -origin.y());
            addLoneElement(element, inner, node);
        }
        return node;
    }

    /// A placement with measures of its own becomes a group around the symbol.
    static void placeSymbol(std::string name, ArtNode& node) {
        // With bounds or a slice the node stays a clip that carries them, and the symbol becomes
        // its only child. Otherwise the node itself is the symbol.
        ArtNode& placed = node.bounds || node.slice ? node.children.emplace_back() : node;
        placed.kind = ArtNode::Kind::Symbol;
        placed.symbolName = std::move(name);
        placed.ownsTimeline = true;
    }

    const SvgFile& m_file;
};

} // namespace

ArtNode readArt(const SvgFile& file) {
    return ArtReader(file).readRoot();
}

} // namespace vq
