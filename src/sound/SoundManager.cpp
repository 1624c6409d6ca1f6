/*
 * Turns clips into items kept in a keyed list and passes playback, volume and pan calls on to
 * them. The list makes the groups through a factory set here, so a group is a full manager with
 * its own list. Once its items have been told to play, pause or stop, a manager runs the base step
 * for its own flag and callback. The root manager is one global object.
 */
#include "sound/SoundManager.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/base/DebugOutput.h"
#include "runtime/base/Globals.h"
#include "sound/SoundContextMenu.h"
#include "sound/SoundGlobal.h"
#include "sound/SoundItem.h"
#include "sound/list/KeyedList.h"

namespace vq {

SoundManager& sound() {
    return global<SoundManager>();
}

SoundManager::SoundManager(std::string_view id) : m_list(make<KeyedList>(id.empty() ? "sound_manager" : id)) {
    // `group` casts what this makes to a manager and dereferences it. The list's default factory
    // makes plain lists, for which that cast gives null.
    m_list->listClass = [](std::string_view groupId) -> Ref<Object> { return make<SoundManager>(groupId); };
    if (!Mixer::areSoundsAccessible())
        debugOutput("[SoundManager] There's something wrong! Some of the sounds aren't acessible.");
}

SoundItem* SoundManager::add(std::string_view id, const Value& value) {
    const Ref<Sound> clip = value.isText() ? Sound::named(value.toText()) : value.as<Sound>();
    if (value.isText() && !clip) {
        debugOutput("[SoundManager] No definition found for '" + value.toText() + "'.");
        return nullptr;
    }
    const auto added = make<SoundItem>(clip);
    m_list->add(id, added);
    return added;
}

SoundManager& SoundManager::remove(std::string_view id) {
    m_list->remove(id);
    return *this;
}

SoundItem* SoundManager::item(std::string_view id) const {
    return m_list->item(id).as<SoundItem>();
}

std::vector<Ref<SoundItem>> SoundManager::items() const {
    // A copy of the references, so a callback that adds or removes items while a caller loops over
    // them does not upset the loop.
    std::vector<Ref<SoundItem>> all;
    for (int place = 0; place < length(); ++place)
        all.push_back(m_list->index(place).as<SoundItem>());
    return all;
}

SoundManager& SoundManager::group(std::string_view id) {
    return *m_list->group<SoundManager>(id);
}

bool SoundManager::match(const Value& query) const {
    return m_list->match(query);
}

int SoundManager::length() const {
    return m_list->length();
}

SoundGlobal& SoundManager::global() {
    // Each manager makes its own control, though they all drive the one shared mixer. The volume
    // saved by a mute stays in the control that muted.
    if (!m_global)
        m_global = make<SoundGlobal>();
    return *m_global;
}

void SoundManager::addContextMenu(EventDispatcher& target) {
    SoundContextMenu::getContextMenu().attachTo(target);
}

SoundManager& SoundManager::play(int loops, int delaySeconds) {
    for (const auto& each : items())
        each->play(loops, delaySeconds);
    SoundControl::play();
    return *this;
}

SoundManager& SoundManager::pause() {
    for (const auto& each : items())
        each->pause();
    SoundControl::pause();
    return *this;
}

SoundManager& SoundManager::stop() {
    for (const auto& each : items())
        each->stop();
    SoundControl::stop();
    return *this;
}

double SoundManager::volume() const {
    // The inherited mute saves this single figure, and unmute hands it to all the items.
    return length() > 0 ? items().front()->volume() : 0;
}

void SoundManager::setVolume(double volume) {
    for (const auto& each : items())
        each->setVolume(volume);
}

double SoundManager::pan() const {
    return length() > 0 ? items().front()->pan() : 0;
}

void SoundManager::setPan(double pan) {
    for (const auto& each : items())
        each->setPan(pan);
}

void SoundManager::dispose() {
    // Unlike `stop`, this reaches the groups too, since the list disposes them along with its
    // entries.
    m_list->dispose();
    SoundControl::dispose();
}

} // namespace vq
