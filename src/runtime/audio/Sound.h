#pragma once

#include "runtime/audio/SoundTransform.h"
#include "runtime/base/EventDispatcher.h"

namespace vq {

class Error;
class HttpExchange;
class SoundChannel;

/// The content of a wave file's chunk, such as "fmt " or "data"; empty when there is none.
std::string_view waveChunk(std::string_view file, std::string_view id);

/// A clip of sound: a PCM wave file, built into the program or loaded from an address.
class Sound : public EventDispatcher {
public:
    /// The notices of loading, besides `Event::COMPLETE`.
    static constexpr const char* OPEN = "open";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* ID3 = "id3";
    static constexpr const char* IO_ERROR = "ioError";
    /// Asks for samples that are made while playing, which a wave file never does.
    static constexpr const char* SAMPLE_DATA = "sampleData";

    /// The clip of a score in assets/sound, or null.
    static Ref<Sound> named(std::string_view name);

    void load(std::string_view url);
    /// Gives up loading, if it is under way.
    void close();

    /// The clip's name or address.
    const std::string& name() const { return m_name; }
    /// In milliseconds; 0 until it is loaded.
    double length() const { return m_length; }
    std::string_view waveFile() const { return m_waveFile; }
    /// Whether its file is built into the program, and so lasts as long as the program.
    bool isBuiltIn() const { return m_download.empty(); }

    /// Plays from a position in milliseconds to the end, and then `repeats` more times from the beginning. Throws an
    /// `Error` when there is nothing to play or every channel is busy.
    Ref<SoundChannel> play(double position = 0, int repeats = 0, SoundTransform transform = {});

private:
    void handleLoaded(const std::string& body);
    void handleLoadFailed();

    std::string m_name;
    std::string m_download;
    std::string_view m_waveFile;
    double m_length = 0;
    Ref<HttpExchange> m_loading;
};

} // namespace vq
