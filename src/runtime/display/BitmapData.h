#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Object.h"
#include "runtime/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QImage;

namespace vq {

class DisplayObject;

/// A picture that never changes, shown by any number of Bitmaps. It measures in design pixels and holds `density` real
/// pixels for each of them.
class BitmapData : public Object {
public:
    /// Larger pictures are refused by decode(), and larger snapshots are taken at a lower density.
    static constexpr int MAX_PIXELS = 4096 * 4096;

    /// One flat colour.
    BitmapData(double width, double height, uint32_t color = 0, double alpha = 0);
    BitmapData(const QImage& image, Size size);
    ~BitmapData() override;

    /// Reads a PNG or JPEG file; null when it is neither, is damaged or is too large. A PNG whose text chunk "density"
    /// says 3, or whose resolution is 3 x 72 dots per inch, measures a third of its pixels.
    static Ref<BitmapData> decode(std::string_view bytes);
    /// How dense a picture that decodeLater() unpacks may be: no more than the screen's design pixels, or as dense as
    /// its file.
    enum class Density { Screen, File };
    /// The same, unpacked on a worker, at no more than the density of the screen's design pixels unless told otherwise.
    /// `done` runs at a later frame, or at once for a file that was unpacked of late; with null for what decode()
    /// refuses.
    static void decodeLater(std::string bytes, const Handler<const Ref<BitmapData>&>& done,
                            Density density = Density::Screen);
    /// How many pixels decode() unpacks of a file, read from its header alone; 0 when it refuses the file.
    static int64_t pixelCountOf(std::string_view bytes);

    /// A copy of a view at screen resolution, from the view's own origin. The view may be hidden or off the stage; its
    /// filters and mask count, its place, scale and alpha do not. `placement` moves or scales it in the copy.
    static Ref<BitmapData> snapshot(const DisplayObject& view, double width, double height,
                                    const Matrix& placement = {}, std::optional<uint32_t> groundColor = {});
    /// A copy of exactly the view's local bounds, such as an art symbol to tile with.
    static Ref<BitmapData> snapshot(const DisplayObject& view);
    /// Draws what that snapshot needs, as far as a frame's drawing budget goes (Stage::setDrawingBudget), and tells
    /// whether it is all drawn, so that taking the snapshot costs little. Always true without a budget; false at once
    /// when the frame's budget is spent, so that a later frame goes on, and false when this call spent it, so that the
    /// copy is taken in a frame of its own.
    static bool prepareSnapshot(const DisplayObject& view, double width, double height, const Matrix& placement = {});

    double width() const { return m_size.width; }
    double height() const { return m_size.height; }
    double density() const;
    /// The colour at a point, as 0xAARRGGBB; 0 outside.
    uint32_t pixelAt(Point point) const;

    const QImage& image() const { return *m_image; }
    /// Equal keys mean equal pictures.
    uint64_t key() const { return m_key; }

private:
    /// A picture of a file, which has the same key wherever it shows.
    static Ref<BitmapData> withKey(const QImage& image, Size size, uint64_t key);

    std::unique_ptr<QImage> m_image;
    Size m_size;
    uint64_t m_key;
};

} // namespace vq
