#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Sprite.h"

#include <functional>

class QImage;
class QRegion;

namespace vq {

class InputRouter;
class Renderer;

enum class StageAlign { Center, TopLeft };
enum class StageScaleMode { ShowAll, NoScale };
enum class StageOrientation { Any, Landscape };
enum class DisplayState { Normal, FullScreen };

/// What the stage asks of the window, or of whatever stands in for it.
class StageHost {
public:
    /// Something changed: call Stage::render() soon, but not from inside this call. Not repeated until then.
    virtual void requestPaint() = 0;
    /// Answer with Stage::displayStateChanged() once it has happened.
    virtual void requestDisplayState(DisplayState state) = 0;

protected:
    ~StageHost() = default;
};

/// The root of the display list, standing for the device's screen. Pointer and key events that no view takes go to it.
class Stage : public Sprite {
public:
    /// Plain events, dispatched by the stage.
    static constexpr const char* FULL_SCREEN = "fullScreen";
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    explicit Stage(Size size = {1024, 768});
    ~Stage() override;

    /// The stage made last, or null.
    static Stage* current();

    double stageWidth() const { return m_size.width; }
    double stageHeight() const { return m_size.height; }
    double fullScreenWidth() const { return m_size.width; }
    double fullScreenHeight() const { return m_size.height; }
    /// Stage units to the inch.
    double dpi() const { return m_dpi; }

    /// The app's wishes, kept for a host that can act on them.
    StageAlign align() const { return m_align; }
    StageScaleMode scaleMode() const { return m_scaleMode; }
    StageOrientation orientation() const { return m_orientation; }
    void setAlign(StageAlign align) { m_align = align; }
    void setScaleMode(StageScaleMode mode) { m_scaleMode = mode; }
    void setOrientation(StageOrientation orientation) { m_orientation = orientation; }

    /// Reads back at once; FULL_SCREEN follows when the host has done it, and when the player changes it.
    DisplayState displayState() const { return m_displayState; }
    void setDisplayState(DisplayState state);

    /// What shows where no view draws.
    uint32_t color() const { return m_color; }
    void setColor(uint32_t color);

    /// The scale at which the app shows its design pixels on the stage, so that snapshots taken off it are sharp.
    void setContentScale(double across, double down) { m_contentScale = {across, down}; }
    /// Screen pixels to a stage unit, and to a design pixel.
    double pixelScale() const { return m_pixelScale; }
    Point contentDensity() const { return m_contentScale * m_pixelScale; }

    /// The view that receives keys, or null. A view loses the focus when it leaves the stage.
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* view);

    Point pointerPosition() const;
    /// The view that a press at this point would go to: the stage itself when there is no other, or when the input
    /// gate refuses it.
    InteractiveObject* viewAt(Point point);
    /// Says which views take the pointer while it is set: a press on a view that it refuses reaches the stage alone,
    /// and so does nothing. Whoever sets one withdraws it with null.
    using InputGate = std::function<bool(const InteractiveObject& target)>;
    void setInputGate(InputGate gate) { m_inputGate = std::move(gate); }

    /// A layer above everything else, for the device's own dialogs. The index operations do not count it.
    Sprite& overlay() const { return *m_overlay; }

    void appendChild(Ref<DisplayObject> child) override;
    void addChildAt(Ref<DisplayObject> child, int index) override;
    void setChildIndex(DisplayObject* child, int index) override;
    Ref<DisplayObject> removeChildAt(int index) override;
    int numChildren() const override;

    // The host's side. Points are in stage units.

    /// The host must outlive the stage or withdraw with null.
    void setHost(StageHost* host);
    /// Dispatches Event::RESIZE when it changes.
    void setStageSize(Size size);
    /// Where the stage lies in the frame: pixel = point * scale + offset. The rest of the frame is black.
    void setViewport(double pixelScale, Point pixelOffset = {});
    Point pixelToStage(Point pixel) const;
    void setDpi(double dpi) { m_dpi = dpi; }
    void displayStateChanged(DisplayState state);

    bool needsPaint() const { return m_needsPaint; }
    /// Brings `frame` (RGB32 or ARGB32_Premultiplied, still holding the last frame) up to date, and returns the part
    /// that it repainted, which may be empty. A frame of a new size is painted whole. While views come to rest it asks
    /// for further paints by itself.
    QRegion render(QImage& frame);
    /// For a host whose frame came with nothing to paint: what is drawn from now on counts for the next frame's budget.
    static void frameWentBy();
    /// Makes the next render() repaint the whole frame.
    void invalidateAll();
    /// Makes the next render() draw views in mid-zoom as sharply as resting ones, for a screenshot.
    void settle();
    /// How long a frame may spend drawing pictures that it has not drawn before. What it has no time for is left out
    /// and drawn in the frames that follow, and the copy of a screen about to move waits for it (see
    /// BitmapData::prepareSnapshot). Without one, as in a headless run, and for a screenshot, all is drawn at once.
    static void setDrawingBudget(std::optional<Milliseconds> budget);

    void pointerMove(Point point, PointerKind kind = PointerKind::Mouse);
    void pointerPress(Point point, PointerKind kind = PointerKind::Mouse);
    void pointerRelease(Point point, PointerKind kind = PointerKind::Mouse);
    /// Positive lines scroll up.
    void pointerWheel(Point point, double lines);
    void pointerLeave();
    /// Sends over and out events for views that moved under a resting mouse. Call it before painting a frame.
    void refreshHover();
    void keyDown(Key key, KeyModifiers modifiers = {}, std::string_view character = {});
    void keyUp(Key key, KeyModifiers modifiers = {});
    void textInput(std::string_view text);
    Cursor cursor() const;

private:
    void noteChange() override;

    Size m_size;
    double m_dpi = 160;
    double m_pixelScale = 1;
    Point m_contentScale{1, 1};
    Point m_pixelOffset;
    uint32_t m_color = 0;
    StageAlign m_align = StageAlign::Center;
    StageScaleMode m_scaleMode = StageScaleMode::ShowAll;
    StageOrientation m_orientation = StageOrientation::Any;
    DisplayState m_displayState = DisplayState::Normal;
    DisplayState m_announcedDisplayState = DisplayState::Normal;
    bool m_needsPaint = true;
    StageHost* m_host = nullptr;
    Ref<Sprite> m_overlay;
    std::unique_ptr<InputRouter> m_input;
    InputGate m_inputGate;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace vq
