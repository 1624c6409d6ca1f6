#pragma once

#include "runtime/display/Sprite.h"

#include <map>

namespace vq {

struct ArtNode;

/// A sprite with a timeline, built from an art symbol. Its named groups are MovieClips, its named texts TextFields and
/// its buttons SimpleButtons: `clip->child<TextField>("header.titleTF")`. They keep their identity across frames and
/// are found by name on any frame, and children added by code stay. Frames count from 1 and advance 30 times a second,
/// also off the stage. A clip of several frames plays and loops from the start, unless its art says where it stops.
///
/// Its bounds are the symbol's viewBox, widened by the children that code has added, moved or scaled.
class MovieClip : public Sprite {
public:
    /// An empty clip of one frame.
    MovieClip();
    /// For subclasses too: `Banner() : MovieClip("LookOutMc") {}`. Throws an Error for an unknown name.
    explicit MovieClip(std::string_view symbolName);
    explicit MovieClip(const ArtNode& art);
    ~MovieClip() override;

    /// Empty for a clip that is no whole symbol.
    const std::string& symbolName() const;

    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    bool isPlaying() const { return m_isPlaying; }

    /// A named group that follows its parent's timeline leaves it at the first of these calls.
    void play();
    void stop();
    /// A frame out of range means the nearest end.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// These stop, and do not loop.
    void nextFrame() { gotoAndStop(m_frame + 1); }
    void prevFrame() { gotoAndStop(m_frame - 1); }
    /// Stops the clip and every clip within it.
    void stopAll();

    /// Runs whenever the clip enters the frame, in place of any earlier script of that frame. A script for the frame on
    /// which the clip stands first runs with the next frame event, if the clip is still there.
    void addFrameScript(int frame, const Task& script);

    DisplayObject* getChildByName(std::string_view name) const override;
    void retire() override;

protected:
    Rect measureBounds() const override;

private:
    /// One child of the art. Outside its frames it is parked: kept here, but no child of the clip.
    struct Part {
        const ArtNode* art;
        Ref<DisplayObject> view = nullptr;
        MovieClip* clip = nullptr; ///< The view, if it is one.
        Matrix placed = {};
        bool isParked = true;
    };

    void build(Part& part) const;
    void setPlaying(bool playing);
    void updateFrameListener();
    void advance();
    void restart();
    void enterFrame(int frame);
    void arrangeParts();
    void bringIn(size_t partIndex);
    void runScript();
    bool followsParent() const;

    const ArtNode& m_art;
    mutable std::vector<Part> m_parts; ///< Their views are built when first shown or asked for.
    std::map<int, Task> m_scripts;
    int m_frame = 1;
    bool m_isPlaying = false;
    bool m_isSteeredByCode = false;
    bool m_isScriptDue = false;
};

} // namespace vq
