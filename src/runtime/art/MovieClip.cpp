/*
 * Plays an art symbol's timeline by showing, hiding and moving the views of its child nodes. A
 * frame change goes through enterFrame, which stores the frame, has arrangeParts update the parts
 * and then runs the frame's script. A nested clip without a timeline of its own gets its frame
 * from its parent's arrangeParts until play or stop is called on it; otherwise advance moves the
 * clip on frame events. Views are built late, so a parked part may have none, while a part that is
 * not parked has one.
 */
#include "runtime/art/MovieClip.h"

#include "runtime/art/SymbolLibrary.h"
#include "runtime/display/Shape.h"

#include <algorithm>

namespace vq {

namespace {

const ArtNode& noArt() {
    static const ArtNode art;
    return art;
}

void stopClipsWithin(const Sprite& container) {
    for (const Ref<DisplayObject>& child : container.allChildren()) {
        if (const Ref<MovieClip> clip = child.as<MovieClip>())
            clip->stopAll();
        else if (const Sprite* sprite = child->asSprite())
            stopClipsWithin(*sprite);
    }
}

} // namespace

MovieClip::MovieClip() : MovieClip(noArt()) {}

MovieClip::MovieClip(std::string_view symbolName) : MovieClip(symbolClipArt(symbolName)) {}

// The parts start parked on frame 1, so arrangeParts is called directly: enterFrame(1) would
// return at once and show nothing.
MovieClip::MovieClip(const ArtNode& art) : m_art(art) {
    m_parts.reserve(art.children.size());
    for (const ArtNode& child : art.children)
        m_parts.push_back({&child});
    arrangeParts();

    setScale9Grid(art.slice);
    if (art.blendMode != BlendMode::Normal)
        setBlendMode(art.blendMode);
    if (art.clip) {
        const Ref<Shape> window = addChild(make<Shape>());
        window->graphics().beginFill(0).drawRect(art.clip->x, art.clip->y, art.clip->width, art.clip->height).endFill();
        setMask(window);
    }
    setPlaying(art.ownsTimeline && !art.stops.contains(1));
}

MovieClip::~MovieClip() = default;

const std::string& MovieClip::symbolName() const {
    return m_art.symbolName;
}

int MovieClip::totalFrames() const {
    return m_art.frameCount;
}

void MovieClip::play() {
    m_isSteeredByCode = true;
    setPlaying(true);
}

void MovieClip::stop() {
    m_isSteeredByCode = true;
    setPlaying(false);
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    enterFrame(frame);
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    enterFrame(frame);
}

// A clip that follows its parent has no playback of its own to stop, and stop() would cut it loose
// from the parent's timeline for good.
void MovieClip::stopAll() {
    if (!followsParent())
        stop();
    stopClipsWithin(*this);
}

void MovieClip::addFrameScript(int frame, const Task& script) {
    m_scripts[frame] = script;
    // The |= keeps a script that is already due when another is added for a different frame.
    m_isScriptDue |= frame == m_frame;
    updateFrameListener();
}

DisplayObject* MovieClip::getChildByName(std::string_view name) const {
    if (DisplayObject* child = Sprite::getChildByName(name))
        return child;
    // Parked parts are no children, so the base lookup misses them. A nameless group is searched
    // through its art first, and built only if that holds the name. Building does not show it: the
    // part stays parked.
    for (Part& part : m_parts) {
        const bool isNamed = part.isParked && part.art->name == name;
        const bool holdsIt = part.art->name.empty() && part.art->holds(name);
        if (!isNamed && !holdsIt)
            continue;
        build(part);
        return isNamed ? part.view.get() : part.view->asSprite()->getChildByName(name);
    }
    return nullptr;
}

void MovieClip::retire() {
    for (const Part& part : m_parts) {
        if (part.isParked && part.view && !part.view->parent())
            part.view->retire();
    }
    Sprite::retire();
}

Rect MovieClip::measureBounds() const {
    if (!m_art.bounds)
        return Sprite::measureBounds();
    if (m_art.clip)
        return *m_art.bounds;
    Rect bounds = m_art.bounds->united(contentBounds());
    for (const Ref<DisplayObject>& child : allChildren()) {
        const auto part = std::ranges::find(m_parts, child.get(), [](const Part& each) { return each.view.get(); });
        // A part still where the timeline put it counts as covered by the art's bounds. Only a
        // changed matrix, or a child that is no part, widens them.
        if (part == m_parts.end() || part->placed != child->matrix())
            bounds = bounds.united(child->bounds());
    }
    return bounds;
}

void MovieClip::build(Part& part) const {
    if (part.view)
        return;
    part.view = makeView(*part.art);
    part.clip = part.view.as<MovieClip>();
    part.placed = part.view->matrix();
}

void MovieClip::setPlaying(bool playing) {
    m_isPlaying = playing && totalFrames() > 1;
    updateFrameListener();
}

void MovieClip::updateFrameListener() {
    if (m_isPlaying || m_isScriptDue)
        addEventListener(Event::ENTER_FRAME, {this, &MovieClip::advance});
    else if (hasEventListener(Event::ENTER_FRAME))
        removeEventListener(Event::ENTER_FRAME, {this, &MovieClip::advance});
}

void MovieClip::advance() {
    if (m_isScriptDue) {
        const int frame = m_frame;
        runScript();
        updateFrameListener();
        // The script has moved the clip, so this event must not advance it again: after a jump
        // from 3 to 7 the clip shows 7, not 8.
        if (m_frame != frame)
            return;
    }
    if (!m_isPlaying)
        return;
    // Frames count from 1: of 10 frames, 9 leads to 9 % 10 + 1 = 10, and 10 leads to 1.
    const int next = m_frame % totalFrames() + 1;
    // Playback ends before the frame is entered, so that a script there can still call play().
    // Using setPlaying leaves m_isSteeredByCode alone, and restart keeps working.
    if (m_art.stops.contains(next))
        setPlaying(false);
    enterFrame(next);
}

void MovieClip::restart() {
    if (!m_art.ownsTimeline || m_isSteeredByCode)
        return;
    setPlaying(!m_art.stops.contains(1));
    enterFrame(1);
}

void MovieClip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == m_frame)
        return;
    m_frame = frame;
    arrangeParts();
    // Scripts of nested clips run during arrangeParts and may send this clip elsewhere. That inner
    // call has then dealt with its own frame, and this one's script is skipped.
    if (m_frame == frame)
        runScript();
}

void MovieClip::arrangeParts() {
    for (size_t index = 0; index < m_parts.size(); ++index) {
        Part& part = m_parts[index];
        if (!part.art->showsOn(m_frame)) {
            // A view that code has removed or moved elsewhere is not marked as parked, so it is
            // not brought back when its frames return.
            if (!part.isParked && part.view->parent() == this) {
                part.isParked = true;
                Sprite::removeChild(part.view);
            }
            continue;
        }
        if (part.isParked)
            bringIn(index);
        if (!part.art->motion.isEmpty()) {
            part.art->motion.applyTo(*part.view, m_frame);
            // Noted anew after each motion, or measureBounds would take the timeline's movement
            // for one made by code.
            part.placed = part.view->matrix();
        }
        if (part.clip && part.clip->followsParent())
            part.clip->enterFrame(m_frame);
    }
}

void MovieClip::bringIn(size_t partIndex) {
    Part& part = m_parts[partIndex];
    build(part);
    part.isParked = false;
    if (part.view->parent())
        return; // Code has taken it elsewhere.

    const auto isHere = [this](const Part& each) { return each.view && each.view->parent() == this; };
    // Searches downwards from the part just below for one that is on the clip, to keep the art's
    // stacking order. With part 3 coming in while 2 is parked, it lands right above part 1; with
    // none below, at index 0.
    const auto below = std::find_if(m_parts.rend() - partIndex, m_parts.rend(), isHere);
    Sprite::addChildAt(part.view, below == m_parts.rend() ? 0 : Sprite::getChildIndex(below->view) + 1);
    if (part.clip)
        part.clip->restart();
}

void MovieClip::runScript() {
    // Entering another frame thus also drops a script that was still due for the frame left
    // behind.
    m_isScriptDue = false;
    if (const auto script = m_scripts.find(m_frame); script != m_scripts.end())
        script->second();
}

bool MovieClip::followsParent() const {
    return !m_art.ownsTimeline && !m_isSteeredByCode;
}

} // namespace vq
