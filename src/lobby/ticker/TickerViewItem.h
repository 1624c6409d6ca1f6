#pragma once

#include "lobby/ticker/TickerRecords.h"
#include "runtime/display/Sprite.h"
#include "ui/animation/SnapshotWait.h"

namespace vq {

class Logo;
class TextField;

/// One item of the ticker: a title over a picture and a short text or, for a promotion, a picture alone.
class TickerViewItem : public Sprite {
public:
    static constexpr Size SIZE{200, 46};

    explicit TickerViewItem(TickerItemVO item);

    const TickerItemVO& item() const { return m_item; }
    double width() const override { return SIZE.width; }

    void setTytle(const std::string& title);
    /// Shows one picture of the item in place of its parts, which is cheaper to scroll. The parts show until a frame's
    /// drawing budget has drawn what the picture needs, so that a ticker full of new items stalls no frame.
    void useCapture(bool use = true);
    /// Takes that picture again if the window has changed its size since.
    void keepSharp();

private:
    void buildFullIcon();
    void buildTexts();
    void handlePictureLoaded() { useCapture(m_usesCapture); }
    void capture();

    TickerItemVO m_item;
    Ref<Sprite> m_parts;
    Ref<TextField> m_title;
    Ref<Logo> m_picture;
    bool m_usesCapture = false;
    double m_capturedDensity = 0;
    SnapshotWait m_captureWait;
};

} // namespace vq
