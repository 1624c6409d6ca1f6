/*
 * Plays the mixer's voices through SDL_mixer, each on the channel of the same number. Starting a
 * voice decodes the clip into a chunk, turns it to the starting position, sets volume and pan and
 * then plays it. m_chunks owns the chunks, and SDL reads from them while they play, so a channel
 * is halted before its chunk goes. The position arithmetic relies on the device format being fixed
 * by the constants here.
 */
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/DebugOutput.h"
#include "runtime/base/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>

namespace vq {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int FRAME_BYTES = STEREO * sizeof(Sint16);
constexpr int BUFFER_FRAMES = 1024;
constexpr int FULL_PAN_GAIN = 255;
constexpr int NO_TIME_LIMIT = -1;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

unsigned littleEndianAt(std::string_view bytes, size_t offset, size_t size) {
    unsigned value = 0;
    // Bytes past the end count as 0, so a missing chunk never matches the output format. The bytes
    // 44 AC 00 00 in hexadecimal give 44100.
    for (size_t index = 0; index < size && offset + index < bytes.size(); ++index)
        value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + index])) << (8 * index);
    return value;
}

bool isInOutputFormat(std::string_view file) {
    constexpr unsigned PCM = 1;
    constexpr unsigned SAMPLE_BITS = 16;
    const std::string_view format = waveChunk(file, "fmt ");
    return littleEndianAt(format, 0, 2) == PCM && littleEndianAt(format, 2, 2) == STEREO &&
           littleEndianAt(format, 4, 4) == SAMPLE_RATE && littleEndianAt(format, 14, 2) == SAMPLE_BITS;
}

Chunk decode(const SoundChannel& playback) {
    const std::string_view file = playback.sound().waveFile();
    // A built-in clip that needs no converting and plays from its start is played where it lies: a copy of a long
    // loop would take megabytes. SDL only reads such samples, and leaves them alone when the chunk is freed.
    if (playback.sound().isBuiltIn() && playback.position() == 0 && isInOutputFormat(file)) {
        const std::string_view samples = waveChunk(file, "data");
        auto* start = reinterpret_cast<Uint8*>(const_cast<char*>(samples.data()));
        // Rounded down to whole frames of 4 bytes, so 10 bytes become 8.
        return Chunk(Mix_QuickLoad_RAW(start, static_cast<Uint32>(samples.size() / FRAME_BYTES * FRAME_BYTES)));
    }
    // The loader converts to the format of the open device, and SDL_TRUE makes it close the
    // stream.
    return Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
}

/// SDL plays chunks from their beginning only. Turning the samples round keeps a loop seamless.
void beginAt(Mix_Chunk& chunk, const SoundChannel& playback) {
    const auto frame = static_cast<Uint32>(playback.position() / 1000 * SAMPLE_RATE);
    // At 500 ms this is 22050 frames or 88200 bytes; a position past the end is capped at the
    // chunk's length.
    const Uint32 skipped = std::min(frame * FRAME_BYTES, chunk.alen);
    // This writes to the samples. A clip played where it lies always comes with position 0, for
    // which nothing is moved; decode must keep that condition.
    std::rotate(chunk.abuf, chunk.abuf + skipped, chunk.abuf + chunk.alen);
    // Without repeats, the opening that was turned to the end must not sound.
    if (playback.repeatsLeft() == 0)
        chunk.alen -= skipped;
}

/// The last pass of a turned loop must end where the clip does.
int timeLimitOf(const SoundChannel& playback) {
    if (playback.repeatsLeft() == 0 || playback.position() == 0)
        return NO_TIME_LIMIT;
    // A clip of 2000 ms, begun at 500 with 2 repeats, gets 3 * 2000 - 500 = 5500 ms. Without the
    // limit its first 500 ms would sound once more at the end.
    const double total = (playback.repeatsLeft() + 1.0) * playback.sound().length() - playback.position();
    return total < SDL_MAX_SINT32 ? toInt(total) : NO_TIME_LIMIT;
}

int stepsOf(double share, int full) {
    return toInt(roundHalfUp(clampNumber(share, 0, 1) * full));
}

class SdlAudioOutput : public AudioOutput {
public:
    // SDL_mixer starts with fewer channels than there are voices.
    SdlAudioOutput() { Mix_AllocateChannels(VOICES); }

    ~SdlAudioOutput() override {
        // Chunks must be freed before the audio closes, but members are destroyed only after this
        // body.
        m_chunks = {};
        Mix_CloseAudio();
        SDL_Quit();
    }

    void start(int voice, const SoundChannel& playback, SoundTransform transform) override {
        stop(voice);
        Chunk& chunk = m_chunks.at(voice);
        chunk = decode(playback);
        if (!chunk) {
            debugOutput("Cannot decode " + playback.sound().name() + ": " + Mix_GetError());
            return;
        }
        beginAt(*chunk, playback);
        // Set after the halt, because SDL_mixer drops a channel's panning when its sound ends, and
        // before playing, so that the first samples are already right.
        setTransform(voice, transform);
        Mix_PlayChannelTimed(voice, chunk.get(), playback.repeatsLeft(), timeLimitOf(playback));
    }

    void setTransform(int voice, SoundTransform transform) override {
        Mix_Volume(voice, stepsOf(transform.volume, MIX_MAX_VOLUME));
        // The nearer side stays at full gain and only the other is lowered: pan 0 gives 255 on
        // both, pan 1 gives 0 and 255.
        Mix_SetPanning(voice, static_cast<Uint8>(stepsOf(1 - transform.pan, FULL_PAN_GAIN)),
                       static_cast<Uint8>(stepsOf(1 + transform.pan, FULL_PAN_GAIN)));
    }

    void stop(int voice) override {
        Mix_HaltChannel(voice);
        m_chunks.at(voice).reset();
    }

private:
    std::array<Chunk, VOICES> m_chunks;
};

} // namespace

bool openAudioOutput() {
    // An earlier output must go first, since its destructor closes the audio and would otherwise
    // shut the device opened below.
    Mixer::shared().setOutput(nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Or SDL would swallow Ctrl+C.
    constexpr int NO_FORMAT_CHANGES = 0;
    if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, NO_FORMAT_CHANGES) != 0) {
        debugOutput(std::string("Playing without sound: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    Mixer::shared().setOutput(std::make_unique<SdlAudioOutput>());
    return true;
}

} // namespace vq
