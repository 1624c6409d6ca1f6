// Plays one score of assets/sound into a wave file. The build runs it for every score.

#include "Recording.h"
#include "Score.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void synthesise(const char* scorePath, const char* wavePath) {
    std::ifstream score(scorePath);
    if (!score)
        throw std::runtime_error("cannot be read");
    // The score is read before the wave file is opened, so a score with a mistake leaves an
    // earlier wave file untouched.
    const vq::synth::Recording recording(vq::synth::Score::read(score));
    std::ofstream wave(wavePath, std::ios::binary);
    recording.writeWave(wave);
    // Flushing brings out write errors while they can still be reported; the destructor would drop
    // them. A file that failed to open ends here too.
    if (!wave.flush())
        throw std::runtime_error(std::string("cannot write ") + wavePath);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velquist-synth SCORE WAVE\n";
        return 2;
    }
    try {
        synthesise(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
