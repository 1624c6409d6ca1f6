#pragma once

#include "runtime/display/Digest.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/paint/KeptPicture.h"

namespace vq {

/// A mask's picture in its place; masks nest.
struct Stencil {
    SharedPicture picture;
    QPoint position;
    std::shared_ptr<const Stencil> outer;
    uint64_t key = 0;

    static std::shared_ptr<const Stencil> make(SharedPicture picture, QPoint position,
                                               std::shared_ptr<const Stencil> outer) {
        const uint64_t key =
            Digest("stencil").add(picture->key, position.x(), position.y(), outer ? outer->key : 0).key();
        return std::make_shared<Stencil>(Stencil{std::move(picture), position, std::move(outer), key});
    }

    bool letsAllThrough(const QRect& rect) const {
        return picture->core.translated(position).contains(rect) && (!outer || outer->letsAllThrough(rect));
    }
};

/// One picture, copied to whole pixels.
struct DrawItem {
    SharedPicture picture;
    QPoint position;
    /// The part that shows.
    QRect area;
    int opacity = 255;
    BlendMode blend = BlendMode::Normal;
    std::shared_ptr<const Stencil> stencil;
    /// Covers all of the above: items with the same signature paint the same.
    uint64_t signature = 0;

    /// Whether the picture is laid over the background just as it is.
    bool isPlain() const { return opacity == 255 && blend == BlendMode::Normal && !stencil; }
    /// Where nothing beneath shows through.
    QRect core() const { return isPlain() ? picture->core.translated(position) & area : QRect(); }
};

/// A scene as the painter sees it, lowest item first.
using DrawList = std::vector<DrawItem>;

} // namespace vq
