/*
 * Keeps an ordered list of children in step with each child's m_parent, and holds an optional
 * drawing of its own. Adding, reordering and removing go through insertChild(), moveChild() and
 * unlinkChild(). The first and last of these also announce arrival on the stage and departure from
 * it, with m_announcedOnStage recording what a view has been told. Listeners may change the tree
 * in the middle of this, so parents are checked again after events and lists are copied before
 * they are walked.
 */
#include "runtime/display/Sprite.h"

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/display/paint/Drawing.h"

#include <algorithm>

namespace vq {

namespace {

size_t checkedIndex(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw Error("The child index " + std::to_string(index) + " is out of range");
    return index;
}

} // namespace

Sprite::Sprite() = default;

// Children may outlive the container through other references, so their back pointers are cleared.
// No event is sent.
Sprite::~Sprite() {
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Sprite::appendChild(Ref<DisplayObject> child) {
    insertChild(std::move(child), m_children.size());
}

// One past the end is allowed and appends: with 3 children, 3 is accepted and 4 throws.
void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    insertChild(std::move(child), checkedIndex(index, m_children.size() + 1));
}

void Sprite::removeChild(DisplayObject* child) {
    unlinkChild(*m_children[indexOf(child)]);
}

Ref<DisplayObject> Sprite::removeChildAt(int index) {
    // Holding a reference here keeps the child alive for the caller even if the list had the last
    // one.
    Ref<DisplayObject> child = m_children[checkedIndex(index, m_children.size())];
    unlinkChild(*child);
    return child;
}

int Sprite::numChildren() const {
    return static_cast<int>(m_children.size());
}

DisplayObject* Sprite::getChildAt(int index) const {
    return m_children[checkedIndex(index, m_children.size())];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    return static_cast<int>(indexOf(child));
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    moveChild(indexOf(child), checkedIndex(index, m_children.size()));
}

// Walks a copy, since each removal changes the list and may run listeners. Children that a
// listener has moved away are skipped, and ones it adds meanwhile stay.
void Sprite::removeChildren() {
    for (const auto& child : children()) {
        if (child->m_parent == this)
            removeChild(child);
    }
}

std::vector<Ref<DisplayObject>> Sprite::children() const {
    std::vector<Ref<DisplayObject>> list;
    for (int index = 0; index < numChildren(); ++index)
        list.emplace_back(getChildAt(index));
    return list;
}

// Climbs from the view through its parents. A container counts as containing itself, and null
// gives false.
bool Sprite::contains(const DisplayObject* view) const {
    while (view && view != this)
        view = view->m_parent;
    return view != nullptr;
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

// The pen is made on first use, so a plain container carries none and the content methods below
// must allow for its absence.
Graphics& Sprite::graphics() {
    if (!m_graphics)
        m_graphics = std::make_unique<Graphics>(*this);
    return *m_graphics;
}

void Sprite::ignorePointer() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Sprite::setPerspectiveCenter(std::optional<Point> center) {
    m_perspectiveCenter = center;
    changedInside();
}

// Retiring a child may change the list, hence the copy.
void Sprite::retire() {
    InteractiveObject::retire();
    for (const auto& child : std::vector(m_children))
        child->retire();
}

Rect Sprite::contentBounds() const {
    return m_graphics ? m_graphics->drawing().bounds() : Rect{};
}

Rect Sprite::paintedBounds() const {
    return m_graphics ? m_graphics->drawing().paintedBounds() : Rect{};
}

bool Sprite::hitsContent(Point local) const {
    return m_graphics && m_graphics->drawing().contains(local);
}

uint64_t Sprite::contentKey() const {
    return m_graphics ? m_graphics->drawing().key() : InteractiveObject::contentKey();
}

void Sprite::paintContent(QPainter& painter) const {
    if (m_graphics)
        m_graphics->drawing().paint(painter);
}

void Sprite::paintSilhouette(QPainter& painter) const {
    if (m_graphics)
        m_graphics->drawing().paintSilhouette(painter);
}

std::optional<uint32_t> Sprite::contentColor() const {
    return m_graphics ? m_graphics->drawing().flatColor() : std::nullopt;
}

bool Sprite::contentIsClear() const {
    return m_graphics && m_graphics->drawing().isClear();
}

bool Sprite::contentIsRectangle() const {
    return m_graphics && m_graphics->drawing().isRectangle();
}

void Sprite::insertChild(Ref<DisplayObject> child, size_t index) {
    if (!child)
        throw Error("The child must not be null");
    // Since contains() is also true for the view itself, this one test refuses both a
    // self-insertion and a cycle.
    if (child->asSprite() && child->asSprite()->contains(this))
        throw Error("A view cannot be added to itself or to one of its children");
    // A child already here is only reordered, without stage events. Appending it again passes the
    // list's size, so with 3 children the index 3 is clamped to 2, the last place.
    if (child->m_parent == this) {
        moveChild(indexOf(child), std::min(index, m_children.size() - 1));
        return;
    }

    // A listener that hears of the removal may give the child yet another parent.
    while (child->m_parent)
        child->m_parent->unlinkChild(*child);
    // Listeners may have shrunk the list since the index was checked, so it is clamped again.
    m_children.insert(m_children.begin() + std::min(index, m_children.size()), child);
    child->m_parent = this;
    child->changedOutside();
    // Comes last, so that listeners find the child already linked to its new parent.
    announceArrival(*child);
}

// `to` is the place after the removal: in A, B, C, moving 0 to 2 leaves B, C and then puts A at
// the end.
void Sprite::moveChild(size_t from, size_t to) {
    if (from == to)
        return;
    const Ref<DisplayObject> child = m_children[from];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + to, child);
    changedInside();
}

void Sprite::unlinkChild(DisplayObject& child) {
    // The focus is dropped and the departure announced while the child is still linked. Dropping
    // the focus may itself run code that moves the child, so the parent is checked before the
    // announcement as well as after it.
    if (Stage* root = stage()) {
        const DisplayObject* focus = root->focus();
        if (focus == &child || (child.asSprite() && child.asSprite()->contains(focus)))
            root->setFocus(nullptr);
        if (child.m_parent == this)
            announceDeparture(child);
    }
    // The listeners may have moved the child already.
    if (child.m_parent != this)
        return;
    m_children.erase(m_children.begin() + indexOf(&child));
    child.m_parent = nullptr;
    child.tellMaskedView();
    changedInside();
}

// Throws for null or for another container's child. The parent check is enough to know that the
// search will succeed, because the list and m_parent change together.
size_t Sprite::indexOf(const DisplayObject* child) const {
    if (!child || child->m_parent != this)
        throw Error("The view is not a child of this container");
    return std::find(m_children.begin(), m_children.end(), child) - m_children.begin();
}

// Resolves one name per level: "panel.ok" looks up "panel" here and then "ok" inside it. The test
// for a missing dot must come before `dot + 1`, which would otherwise wrap to 0 and search the
// whole path again.
DisplayObject* Sprite::followPath(std::string_view path) const {
    const size_t dot = path.find('.');
    DisplayObject* first = getChildByName(path.substr(0, dot));
    if (!first || dot == std::string_view::npos)
        return first;
    return first->asSprite() ? first->asSprite()->followPath(path.substr(dot + 1)) : nullptr;
}

// Follows the path a second time to choose the message: if a view is found, its type must have
// been the trouble.
void Sprite::throwMissingChild(std::string_view path) const {
    const std::string where = name().empty() ? "a view" : "\"" + name() + "\"";
    const char* fault = followPath(path) ? " is of another type" : " is missing";
    throw Error("The child \"" + std::string(path) + "\" of " + where + fault);
}

// Does nothing below a parent that has not been announced, so a branch built off the stage stays
// silent until its top is attached. Parents hear before their children. If a listener takes the
// view off again, its flag is cleared and the calls for its children return at once.
void Sprite::announceArrival(DisplayObject& view) {
    if (view.m_announcedOnStage || !view.m_parent || !view.m_parent->m_announcedOnStage)
        return;
    view.m_announcedOnStage = true;
    view.dispatchEvent(Event(Event::ADDED_TO_STAGE));
    if (const Sprite* sprite = view.asSprite()) {
        for (const auto& child : std::vector(sprite->m_children))
            announceArrival(*child);
    }
}

// The flag is cleared before the event goes out, so a nested removal does not announce the view
// twice.
void Sprite::announceDeparture(DisplayObject& view) {
    if (std::exchange(view.m_announcedOnStage, false))
        view.dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    if (const Sprite* sprite = view.asSprite()) {
        for (const auto& child : std::vector(sprite->m_children)) {
            // A listener may have put the view back on the stage, and then its remaining children
            // have not left. A child that was moved to another parent is skipped too.
            const bool wasPutBack = view.m_announcedOnStage;
            if (!wasPutBack && child->m_parent == sprite)
                announceDeparture(*child);
        }
    }
}

} // namespace vq
