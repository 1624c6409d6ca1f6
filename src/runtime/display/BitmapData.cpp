#include "runtime/display/BitmapData.h"

#include "runtime/base/Globals.h"
#include "runtime/display/Digest.h"
#include "runtime/display/PixelWork.h"
#include "runtime/display/Stage.h"
#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/QtTypes.h"
#include "runtime/display/paint/Renderer.h"
#include "runtime/display/paint/SceneWalker.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <map>
#include <vector>

namespace vq {

namespace {

constexpr double MAX_SIDE = 8192;
constexpr qsizetype RECENT_FILES_BYTES = 24 << 20;
constexpr int MAX_DENSITY = 8;
/// A picture this little denser than the screen is kept as it is.
constexpr double DENSITY_TOLERANCE = 0.05;
constexpr double DOTS_PER_METRE_AT_DENSITY_1 = 72 / 0.0254;

Size usableSize(double width, double height) {
    return {limited(width, 0, PIXEL_LIMIT), limited(height, 0, PIXEL_LIMIT)};
}

const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "png";
    return bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
}

double writtenDensity(const QImage& png) {
    const double named = png.text("density").toDouble();
    if (named >= 1 && named <= MAX_DENSITY)
        return named;
    // Only the resolutions of dense screens count: 96 or 300 dots per inch say nothing about the intended size.
    const double ratio = png.dotsPerMeterX() / DOTS_PER_METRE_AT_DENSITY_1;
    for (const int density : {2, 3, 4}) {
        if (std::abs(ratio - density) < 0.01)
            return density;
    }
    return 1;
}

struct DecodedFile {
    QImage image;
    Size size;
};

/// Screens fetch their pictures anew each time. The same file is unpacked once, and is then painted as one picture.
/// Only the game's thread uses it, and it outlasts the screens and the scenes of a test run alike.
QCache<uint64_t, DecodedFile>& recentFiles() {
    static QCache<uint64_t, DecodedFile> files(RECENT_FILES_BYTES);
    return files;
}

/// Who waits for the files that workers are unpacking, by key.
struct Unpacking {
    std::map<uint64_t, std::vector<Handler<const Ref<BitmapData>&>>> waiting;
};

/// Files unpacked at different densities hold different pixels.
uint64_t fileKey(std::string_view bytes, double mostDensity) {
    Digest digest("file");
    digest.add(std::hash<std::string_view>()(bytes), bytes.size());
    if (mostDensity > 0)
        digest.add(mostDensity);
    return digest.key();
}

/// The density of the screen's design pixels: more would be lost when the picture is painted.
double screenDensity() {
    const Point density = Stage::current() ? Stage::current()->contentDensity() : Point{1, 1};
    return std::max({density.x, density.y, 1.0});
}

/// Reads a PNG or JPEG file from bytes that outlive it.
class FileReader {
public:
    explicit FileReader(std::string_view bytes)
        : m_format(formatOf(bytes)),
          m_file(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))),
          m_buffer(&m_file),
          m_reader(&m_buffer, m_format) {
        m_reader.setAutoDetectImageFormat(false);
    }

    const char* format() const { return m_format; }

    /// From the header; 0 when the file is no picture or too large.
    int64_t pixelCount() {
        const QSize size = m_format ? m_reader.size() : QSize();
        const int64_t count = size.isEmpty() ? 0 : int64_t{size.width()} * size.height();
        return count <= BitmapData::MAX_PIXELS ? count : 0;
    }

    QImage read() { return m_reader.read(); }

private:
    const char* m_format;
    QByteArray m_file;
    QBuffer m_buffer;
    QImageReader m_reader;
};

/// Touches nothing but its arguments, so that a worker may run it. A denser picture is scaled down to `mostDensity`,
/// unless that is 0.
DecodedFile decodeFile(std::string_view bytes, double mostDensity) {
    FileReader reader(bytes);
    if (reader.pixelCount() == 0)
        return {};
    const char* format = reader.format();
    const QImage image = reader.read();
    const double density = format == std::string_view("png") ? writtenDensity(image) : 1;
    const Size designSize{image.width() / density, image.height() / density};
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mostDensity > 0 && density > mostDensity * (1 + DENSITY_TOLERANCE)) {
        pixels = pixels.scaled(pixelsFor(designSize.width * mostDensity), pixelsFor(designSize.height * mostDensity),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return {pixels, designSize};
}

/// Keeps a file that was just unpacked, unless it is no picture.
bool keep(const DecodedFile& file, uint64_t key) {
    if (file.image.isNull())
        return false;
    recentFiles().insert(key, std::make_unique<DecodedFile>(file).release(), file.image.sizeInBytes());
    return true;
}

/// Across and down, which differ on a screen that stretches the game.
Point snapshotDensity(const DisplayObject& view, Size size) {
    Point density = Stage::current() ? Stage::current()->contentDensity() : Point{1, 1};
    if (view.parent() && view.stage()) {
        const Matrix toStage = view.parent()->globalMatrix();
        const Point shown = Point{toStage.stretchX(), toStage.stretchY()} * view.stage()->pixelScale();
        density = {std::max(density.x, shown.x), std::max(density.y, shown.y)};
    }
    const double width = std::max(size.width, 1.0);
    const double height = std::max(size.height, 1.0);
    const double most = std::min({double{MAX_DENSITY}, MAX_SIDE / std::max(width, height),
                                  std::sqrt(BitmapData::MAX_PIXELS / (width * height))});
    return {std::min(density.x, most), std::min(density.y, most)};
}

/// Where a snapshot's pixels lie. At the very scale of the screen, the kept pictures serve for the copy too.
std::pair<Matrix, QRect> snapshotFrame(const DisplayObject& view, Size size, const Matrix& placement) {
    const Point density = snapshotDensity(view, size);
    const QRect area(0, 0, pixelsFor(size.width * density.x), pixelsFor(size.height * density.y));
    return {placement.then(Matrix::scaling(density.x, density.y)), area};
}

QImage flatImage(uint32_t color, double alpha) {
    QImage image = blankImage({1, 1});
    image.fill(toQt(color, alpha));
    return image;
}

} // namespace

BitmapData::BitmapData(double width, double height, uint32_t color, double alpha)
    : BitmapData(flatImage(color, alpha), {width, height}) {}

BitmapData::BitmapData(const QImage& image, Size size)
    : m_image(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))),
      m_size(usableSize(size.width, size.height)),
      m_key(Digest::unique()) {}

BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::decode(std::string_view bytes) {
    const uint64_t key = fileKey(bytes, 0);
    if (const DecodedFile* recent = recentFiles().object(key))
        return withKey(recent->image, recent->size, key);
    const DecodedFile file = decodeFile(bytes, 0);
    return keep(file, key) ? withKey(file.image, file.size, key) : nullptr;
}

int64_t BitmapData::pixelCountOf(std::string_view bytes) {
    return FileReader(bytes).pixelCount();
}

void BitmapData::decodeLater(std::string bytes, const Handler<const Ref<BitmapData>&>& done, Density mostDensity) {
    const double density = mostDensity == Density::Screen ? screenDensity() : 0;
    const uint64_t key = fileKey(bytes, density);
    if (const DecodedFile* recent = recentFiles().object(key))
        return done(withKey(recent->image, recent->size, key));
    // A file that several views ask for at once, such as one logo in many rows, is unpacked once.
    auto& waiting = global<Unpacking>().waiting;
    const bool isInWork = waiting.contains(key);
    waiting[key].push_back(done);
    if (isInWork)
        return;
    // The worker gets the bytes and hands back an image of its own; the cache and the views stay on this thread.
    const auto file = std::make_shared<DecodedFile>();
    inBackground([file, bytes = std::move(bytes), density] { *file = decodeFile(bytes, density); },
                 detached([file, key] {
                     const Ref<BitmapData> picture = keep(*file, key) ? withKey(file->image, file->size, key) : nullptr;
                     const auto handlers = global<Unpacking>().waiting.extract(key);
                     if (!handlers.empty()) {
                         for (const auto& handler : handlers.mapped())
                             handler(picture);
                     }
                 }));
}

Ref<BitmapData> BitmapData::withKey(const QImage& image, Size size, uint64_t key) {
    const auto picture = make<BitmapData>(image, size);
    picture->m_key = key;
    return picture;
}

Ref<BitmapData> BitmapData::snapshot(const DisplayObject& view, double width, double height, const Matrix& placement,
                                     std::optional<uint32_t> groundColor) {
    // Copying counts against the frame's drawing budget, so that a frame that copied a screen, such as the one that a
    // transition takes away, leaves the copy of the next one, and new pictures, to the frames after it.
    const auto start = std::chrono::steady_clock::now();
    const struct Counted {
        std::chrono::steady_clock::time_point start;
        ~Counted() { noteDrawingTime(std::chrono::steady_clock::now() - start); }
    } counted{start};
    const Size size = usableSize(width, height);
    const auto [toPixels, area] = snapshotFrame(view, size, placement);
    const DrawList items = SceneWalker::listAlone(view, toPixels, area);
    // A copy of a view that shows nothing, such as a transparent screen, is flat and takes no screenful of memory.
    if (items.empty() && !groundColor)
        return make<BitmapData>(size.width, size.height);
    QImage image = blankImage(area.size());
    composite(image, {}, items, area, groundColor);
    pictureCache().keepWithinBudget();
    return make<BitmapData>(image, size);
}

bool BitmapData::prepareSnapshot(const DisplayObject& view, double width, double height, const Matrix& placement) {
    const auto until = drawingDeadline();
    if (!until)
        return true;
    // The one picture that is drawn whatever the time is drawn once a frame, not once for each view that asks.
    if (isDrawingTimeUp())
        return false;
    const auto [toPixels, area] = snapshotFrame(view, usableSize(width, height), placement);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t drawnBefore = pictureCache().drawnCount();
    const bool isReady = SceneWalker::prepareAlone(view, toPixels, area, *until);
    const auto spent = std::chrono::steady_clock::now() - start;
    noteDrawingTime(spent);
    // Taking the snapshot copies all of it: after drawing that used up the budget, that is left to the next frame.
    const bool hasDrawnEnough = pictureCache().drawnCount() != drawnBefore && spent >= *drawingBudget();
    return isReady && !hasDrawnEnough;
}

Ref<BitmapData> BitmapData::snapshot(const DisplayObject& view) {
    const Rect bounds = view.localBounds();
    const Size size = usableSize(bounds.width, bounds.height);
    if (bounds.isEmpty())
        return make<BitmapData>(size.width, size.height);
    // Stretched to fill its last row and column of pixels, or tiles would show seams.
    const Point density = snapshotDensity(view, size);
    const Matrix fill = Matrix::scaling(pixelsFor(size.width * density.x) / (size.width * density.x),
                                        pixelsFor(size.height * density.y) / (size.height * density.y));
    return snapshot(view, size.width, size.height, Matrix::translation(-bounds.x, -bounds.y).then(fill));
}

double BitmapData::density() const {
    return m_size.width > 0 ? m_image->width() / m_size.width : 1;
}

uint32_t BitmapData::pixelAt(Point point) const {
    if (!Rect{0, 0, width(), height()}.contains(point))
        return 0;
    const int x = std::min(static_cast<int>(point.x / width() * m_image->width()), m_image->width() - 1);
    const int y = std::min(static_cast<int>(point.y / height() * m_image->height()), m_image->height() - 1);
    return m_image->pixelColor(x, y).rgba();
}

} // namespace vq
