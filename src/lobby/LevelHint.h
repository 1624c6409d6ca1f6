#pragma once

#include "ui/views/BaseView.h"

namespace vq {

/// The plate that slides out from behind a lock to name the level that opens it. The view is the window through which
/// the plate is seen.
class LevelHint : public BaseView {
public:
    /// The plate's places in the window.
    struct Slide {
        double startX;
        double shownX;
        double hiddenX;
    };

    LevelHint(const char* symbol, const std::string& level, const Slide& slide);

    /// Leaves only the level, in larger letters, for a tile at half size.
    void makeCompact();
    void slideIn();
    void slideOut();

private:
    Ref<Sprite> m_plate;
    Slide m_slide;
};

} // namespace vq
