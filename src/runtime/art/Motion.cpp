/*
 * Reads key frames into one track for each property and writes the values for a given frame to a
 * view. Parsing goes key by key in frame order, and m_lastFrame links one key to the next.
 * Playback holds no state, so frames can be asked for in any order. A resting Placement goes
 * through the same table of setters.
 */
#include "runtime/art/Motion.h"

#include "runtime/display/DisplayObject.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vq {

namespace {

// Indexed by Placement::Property, so both must keep the same order.
constexpr std::array<void (DisplayObject::*)(double), Placement::PropertyCount> SETTERS = {
    &DisplayObject::setX,      &DisplayObject::setY,        &DisplayObject::setScaleX,
    &DisplayObject::setScaleY, &DisplayObject::setRotation, &DisplayObject::setAlpha,
};

// "scale" drives two tracks. An unknown name gives an empty list, which readKey refuses.
QList<Placement::Property> propertiesNamed(const QString& name) {
    static const QHash<QString, QList<Placement::Property>> PROPERTIES = {
        {"x", {Placement::X}},
        {"y", {Placement::Y}},
        {"scale", {Placement::ScaleX, Placement::ScaleY}},
        {"scaleX", {Placement::ScaleX}},
        {"scaleY", {Placement::ScaleY}},
        {"rotation", {Placement::Rotation}},
        {"alpha", {Placement::Alpha}},
    };
    return PROPERTIES.value(name);
}

/// Takes the name of a curve out of a key's words.
Ease takeEase(QStringList& words) {
    for (qsizetype index = 0; index < words.size(); ++index) {
        if (const auto ease = easeNamed(words[index].toStdString())) {
            words.removeAt(index);
            return *ease;
        }
    }
    return Ease::Linear;
}

[[noreturn]] void refuse(std::string_view key) {
    throw std::runtime_error("cannot read the key frame \"" + std::string(key) + "\", or it is out of order");
}

} // namespace

void Placement::applyTo(DisplayObject& view) const {
    for (size_t property = 0; property < values.size(); ++property)
        (view.*SETTERS[property])(values[property]);
}

Motion::Motion(std::string_view keys, const Placement& rest) {
    for (const QString& key : QString::fromUtf8(keys.data(), qsizetype(keys.size())).split(u';')) {
        // Empty pieces are skipped, so a closing semicolon does no harm.
        if (!key.trimmed().isEmpty())
            readKey(key.simplified().toStdString(), rest);
    }
}

void Motion::readKey(std::string_view text, const Placement& rest) {
    const QString key = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const int frame = key.section(u':', 0, 0).toInt();
    // A frame that is no number reads as 0 and is refused. Two keys may share a frame, which makes
    // a jump: after "5: x 0; 5: x 50" frame 5 shows 50.
    if (frame < std::max(1, m_lastFrame))
        refuse(text);
    QStringList words = key.section(u':', 1).split(u' ', Qt::SkipEmptyParts);
    const Ease ease = takeEase(words);
    for (qsizetype index = 0; index < words.size(); index += 2) {
        bool isNumber = false;
        // value() gives an empty string past the end, so a name without a number is refused as
        // well.
        const double value = words.value(index + 1).toDouble(&isNumber);
        const auto properties = propertiesNamed(words[index]);
        if (!isNumber || properties.isEmpty())
            refuse(text);
        for (const Placement::Property property : properties) {
            // A property first named in a later key starts from its resting value at the key
            // before: with "1: x 0; 10: alpha 0" and a resting alpha of 1, alpha runs from 1 at
            // frame 1 to 0 at frame 10. Named in the first key, it has that value from the start.
            if (m_tracks[property].empty())
                m_tracks[property].push_back({m_lastFrame, m_lastFrame ? rest.values[property] : value, ease});
            m_tracks[property].push_back({frame, value, ease});
        }
    }
    // Set last, since the loop needs the frame of the previous key.
    m_lastFrame = frame;
}

void Motion::applyTo(DisplayObject& view, int frame) const {
    for (size_t property = 0; property < m_tracks.size(); ++property) {
        if (!m_tracks[property].empty())
            (view.*SETTERS[property])(valueAt(m_tracks[property], frame));
    }
}

double Motion::valueAt(const std::vector<Key>& track, int frame) {
    // Finds the first key after the frame, so among keys on the same frame the last one counts.
    // The track must not be empty; applyTo sees to that.
    const auto next = std::ranges::upper_bound(track, frame, {}, &Key::frame);
    if (next == track.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == track.end())
        return previous.value;
    // The divisor is at least 1, as next lies after the frame and previous does not. The curve is
    // that of the key being approached: from 0 at frame 1 to 50 at frame 11, frame 6 is halfway,
    // which is 25 when linear.
    const double progress = double(frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, applyEase(next->ease, progress));
}

} // namespace vq
