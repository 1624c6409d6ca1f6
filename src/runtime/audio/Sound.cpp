/*
 * Makes sounds from built-in wave files or downloads, and reads their length from the chunks of
 * the file. A download ends in handleLoaded or handleLoadFailed, which tell listeners by events. A
 * length above 0 is the sign that a sound can be played, and play then leaves the rest to the
 * mixer.
 */
#include "runtime/audio/Sound.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Resources.h"
#include "runtime/net/Http.h"

#include <cstdint>

namespace vq {
namespace {

constexpr size_t FILE_HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr size_t BYTE_RATE_OFFSET = 8;

/// 0 past the end.
size_t littleEndianAt(std::string_view bytes, size_t offset) {
    size_t value = 0;
    for (size_t index = 0; index < sizeof(uint32_t) && offset + index < bytes.size(); ++index)
        value |= static_cast<size_t>(static_cast<unsigned char>(bytes[offset + index])) << (8 * index);
    return value;
}

double millisecondsOf(std::string_view file) {
    const auto bytesPerSecond = static_cast<double>(littleEndianAt(waveChunk(file, "fmt "), BYTE_RATE_OFFSET));
    // 88200 bytes of data at 176400 bytes a second last 500 ms. A missing format chunk gives 0,
    // which counts as not loaded.
    return bytesPerSecond == 0 ? 0 : 1000 * static_cast<double>(waveChunk(file, "data").size()) / bytesPerSecond;
}

} // namespace

std::string_view waveChunk(std::string_view file, std::string_view id) {
    if (!file.starts_with("RIFF"))
        return {};
    for (size_t offset = FILE_HEADER_BYTES; offset + CHUNK_HEADER_BYTES <= file.size();) {
        // The size follows the id directly, so an id must have its full four characters, with the
        // space in "fmt ".
        const size_t size = littleEndianAt(file, offset + id.size());
        if (file.substr(offset).starts_with(id))
            return file.substr(offset + CHUNK_HEADER_BYTES, size);
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        offset += CHUNK_HEADER_BYTES + size + size % 2;
    }
    return {};
}

Ref<Sound> Sound::named(std::string_view name) {
    const auto file = findResource("sound/" + std::string(name) + ".wav");
    if (!file)
        return nullptr;
    const auto sound = make<Sound>();
    sound->m_name = name;
    sound->m_waveFile = *file;
    sound->m_length = millisecondsOf(*file);
    return sound;
}

void Sound::load(std::string_view url) {
    close();
    m_name = url;
    // A sound is content, which a content network may serve.
    m_loading =
        httpGet(url, {this, &Sound::handleLoaded}, {this, &Sound::handleLoadFailed}, HttpRequest::Redirects::AnyHost);
}

void Sound::close() {
    // The member is emptied before the cancelling, and without a running request nothing happens.
    if (const auto loading = std::exchange(m_loading, nullptr))
        loading->cancel();
}

Ref<SoundChannel> Sound::play(double position, int repeats, SoundTransform transform) {
    if (m_length <= 0)
        throw Error("The sound is not loaded");
    return Mixer::shared().play(*this, position, repeats, transform);
}

void Sound::handleLoaded(const std::string& body) {
    // A body that is no wave file, such as a web page, ends as a failed load and leaves the
    // earlier data as it was.
    if (millisecondsOf(body) <= 0) {
        handleLoadFailed();
        return;
    }
    // All fields are set before the first event, so a listener can play the sound or load another
    // at once.
    m_loading = nullptr;
    m_download = body;
    m_waveFile = m_download;
    m_length = millisecondsOf(m_waveFile);
    dispatchEvent(Event(OPEN));
    dispatchEvent(Event(PROGRESS));
    if (!waveChunk(m_waveFile, "id3 ").empty())
        dispatchEvent(Event(ID3));
    dispatchEvent(Event(Event::COMPLETE));
}

void Sound::handleLoadFailed() {
    // Cleared before the event, or a new load begun by a listener would be forgotten.
    m_loading = nullptr;
    dispatchEvent(Event(IO_ERROR));
}

} // namespace vq
