// velquist-art OUT.png [--scale N] NAME-OR-PATH-PREFIX…
// Draws a labelled contact sheet of art symbols and stand-in pictures, and prints what is wrong with their files.

#include "runtime/art/ArtCheck.h"
#include "runtime/art/Picture.h"
#include "runtime/art/SymbolLibrary.h"
#include "runtime/art/Symbols.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Resources.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr std::string_view PICTURE_FOLDER = "standin/content/images/";
constexpr double PICTURE_DENSITY = 3;
// This and the label size count pixels of the saved picture and are divided by the scale for use
// on the stage. At scale 2 a row breaks at 900 units and letters are 6 units high. The gap is in
// stage units and grows with the scale.
constexpr double SHEET_PIXELS = 1800;
constexpr double GAP = 12;
constexpr double LABEL_PIXELS = 12;
constexpr int MOST_POSES = 20;
constexpr int SAMPLES_OF_AN_ANIMATION = 8;
constexpr uint32_t SHEET_COLOR = 0x4A5078;
constexpr uint32_t BOUNDS_COLOR = 0x767CA6;

/// Lays labelled views out in rows. The lighter box behind each is its bounds.
class ContactSheet {
public:
    explicit ContactSheet(double scale) : m_scale(scale) { m_stage->setColor(SHEET_COLOR); }

    // The cell is as wide as the wider of caption and art, with the caption on top. The view
    // passed in becomes a child of the stage, so each cell needs an instance of its own.
    void add(const Ref<DisplayObject>& view, const std::string& caption) {
        const auto label = make<TextField>(TextFormat{font_arial, LABEL_PIXELS / m_scale, 0xFFFFFF}, caption);
        label->setAutoSize(AutoSize::Left);
        const Rect bounds = view->localBounds();
        const Point corner = reserve({std::max(bounds.width, label->width()), bounds.height + label->height()});
        const Point artCorner = corner + Point{0, std::ceil(label->height())};

        label->setPosition(corner);
        // A symbol's art may begin left of or above its origin. Subtracting the corner of its
        // bounds brings the art itself to the cell: bounds starting at -20 move the view 20 to the
        // right.
        view->setPosition(artCorner - bounds.topLeft());
        // The stage's own graphics lie beneath its children, so the box stays behind the art
        // whatever the order of calls.
        m_stage->graphics().beginFill(BOUNDS_COLOR).drawRect(artCorner.x, artCorner.y, bounds.width, bounds.height);
        m_stage->graphics().endFill();
        m_stage->addChild(view);
        m_stage->addChild(label);
    }

    // Call this after the last add, since the stage size is taken from the cells reserved so far.
    // The image is that size times the scale, and the result is false when the file cannot be
    // written.
    bool save(const QString& path) {
        m_stage->setStageSize(m_size);
        m_stage->setViewport(m_scale);
        m_stage->settle();
        QImage frame(int(m_size.width * m_scale), int(m_size.height * m_scale), QImage::Format_RGB32);
        m_stage->render(frame);
        return frame.save(path, "PNG");
    }

private:
    // Gives the top left corner for a cell and moves the place for the next one. At scale 1 a
    // first cell of 100.2x50 gets (12, 12), the next x is 12 + 101 + 12 = 125, and the sheet is 74
    // high.
    Point reserve(Size cell) {
        // The first condition keeps a cell wider than the sheet from breaking a row that is still
        // empty. A new row starts below the tallest cell so far, because the sheet's height
        // already includes it and its gap.
        if (m_next.x > GAP && m_next.x + cell.width > SHEET_PIXELS / m_scale)
            m_next = {GAP, m_size.height};
        const Point corner = m_next;
        m_next.x += std::ceil(cell.width) + GAP;
        m_size = {std::max(m_size.width, m_next.x), std::max(m_size.height, corner.y + std::ceil(cell.height) + GAP)};
        return corner;
    }

    Ref<Stage> m_stage = make<Stage>();
    double m_scale;
    Point m_next = {GAP, GAP};
    Size m_size;
};

void addButton(ContactSheet& sheet, const std::string& name) {
    sheet.add(makeButtonSymbol(name), name);
    for (const char* state : {"over", "down"}) {
        // The sheet shows a button in its up state, so the art of another state is put in that
        // place. A fresh button is made for each, and a state that the symbol lacks is skipped.
        const Ref<SimpleButton> button = makeButtonSymbol(name);
        if (DisplayObject* art = button->getChildByName(state)) {
            button->setUpState(art);
            sheet.add(button, state);
        }
    }
}

/// Brings the timelines within a clip as far as its own.
void seek(MovieClip& clip, int frame) {
    // Frames count from 1 and wrap round in shorter clips: frame 25 of a 10-frame clip is 24 % 10
    // + 1 = 5. The children are read afterwards, as they may differ from frame to frame.
    clip.gotoAndStop((frame - 1) % clip.totalFrames() + 1);
    for (const Ref<DisplayObject>& child : clip.allChildren()) {
        const Ref<MovieClip> inner = child.as<MovieClip>();
        // An inner clip that has been stopped keeps the frame it stands on.
        if (inner && inner->isPlaying())
            seek(*inner, frame);
    }
}

void addClip(ContactSheet& sheet, const std::string& name) {
    const Ref<MovieClip> first = makeSymbol(name);
    const int frames = first->totalFrames();
    const Rect bounds = first->localBounds();
    sheet.add(first, fmt::format("{} {}x{}", name, bounds.width, bounds.height));
    // A short clip shows each frame and a longer one 8 poses, the first of which is already on the
    // sheet. With a single frame the loop does not run, so its division by samples - 1 never meets
    // zero.
    const int samples = frames <= MOST_POSES ? frames : SAMPLES_OF_AN_ANIMATION;
    for (int sample = 1; sample < samples; ++sample) {
        const Ref<MovieClip> clip = makeSymbol(name);
        // Spreads the poses from the first frame to the last. Of 100 frames, sample 1 shows 1 + 99
        // / 7 = 15 and sample 7 shows 1 + 99 = 100.
        seek(*clip, 1 + sample * (frames - 1) / (samples - 1));
        sheet.add(clip, fmt::format("{}/{}", clip->currentFrame(), frames));
    }
}

void addFile(ContactSheet& sheet, const std::string& path) {
    const std::string name = symbolNameOf(path);
    if (path.starts_with(PICTURE_FOLDER))
        sheet.add(make<Bitmap>(BitmapData::decode(renderPicturePng(resource(path), PICTURE_DENSITY))), name + ".png");
    else if (isButtonSymbol(name))
        addButton(sheet, name);
    else
        addClip(sheet, name);
}

std::vector<std::string> pathsMatching(const QStringList& prefixes) {
    std::vector<std::string> paths = symbolPaths();
    std::ranges::copy(resourcePaths(PICTURE_FOLDER), std::back_inserter(paths));
    std::erase_if(paths, [&](const std::string& path) {
        return std::ranges::none_of(prefixes, [&](const QString& prefix) {
            // The slash put before both lets a prefix match only at the start of a folder or file
            // name: "Log" finds "a/Logo.svg" but not "a/BigLogo.svg".
            return ("/" + path).find("/" + prefix.toStdString()) != std::string::npos;
        });
    });
    return paths;
}

/// Returns whether the file is sound.
bool drawAndCheck(ContactSheet& sheet, const std::string& path) {
    std::vector<std::string> faults = findArtFaults(resource(path));
    // A file that cannot be drawn counts as faulty, and the rest of the sheet goes on.
    try {
        addFile(sheet, path);
    } catch (const std::exception& error) {
        faults.push_back(error.what());
    }
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}: {}\n", path, fault);
    return faults.empty();
}

int run(QStringList arguments) {
    double scale = 1;
    if (const qsizetype option = arguments.indexOf("--scale"); option >= 0) {
        // A missing or unreadable number gives 0, which the check below turns into the usage
        // message.
        scale = arguments.value(option + 1).toDouble();
        arguments = arguments.mid(0, option) + arguments.mid(option + 2);
    }
    if (arguments.size() < 2 || !(scale > 0)) {
        fmt::print(stderr, "usage: velquist-art OUT.png [--scale N] NAME-OR-PATH-PREFIX...\n");
        return 2;
    }
    const std::vector<std::string> paths = pathsMatching(arguments.mid(1));
    ContactSheet sheet(scale);
    // The predicate draws as it counts: each path is visited once, in order. Faulty files do not
    // keep the sheet from being saved, but they make the exit status 1.
    const auto soundFiles = std::ranges::count_if(paths, [&](const auto& path) { return drawAndCheck(sheet, path); });
    if (paths.empty() || !sheet.save(arguments[0])) {
        fmt::print(stderr, "velquist-art: {}\n", paths.empty() ? "no art matches" : "cannot write the sheet");
        return 1;
    }
    return size_t(soundFiles) == paths.size() ? 0 : 1;
}

} // namespace

} // namespace vq

int main(int argc, char** argv) {
    // Qt reads this when the application object is constructed, so it has to be set before. It
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const int status = vq::run(application.arguments().mid(1));
    // Runs while the application object still exists, since that is destroyed only on return.
    vq::resetGlobals();
    return status;
}
