/*
 * Turns the text of a score into voices of timed notes with pitches in hertz. Score::read hands
 * the lines one by one to a ScoreReader, which takes each as a setting, the start of a voice or a
 * row of notes. The order of the lines matters, because notes go to the voice begun last and start
 * where its previous notes ended. Whatever cannot be read is thrown as an exception, and
 * Score::read puts the line number in front of its message.
 */
#include "Score.h"

#include "Instrument.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vq::synth {
namespace {

// Lengths such as 1/3 are not exact in binary, so their sum may miss a bar line by a rounding
// error.
constexpr double BEAT_TOLERANCE = 1e-6;

// Empty text gives no pieces at all, and a separator at the very end adds no empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

/// "A4" is 440; "F#5" and "Bb3" are sharp and flat.
double hertzOf(const std::string& name) {
    // The index in this string is the number of semitones above C, with underscores holding the
    // places of the sharps.
    const size_t letter = std::string_view("C_D_EF_G_A_B").find(name.empty() ? '?' : name.front());
    if (letter == std::string_view::npos || name.size() < 2)
        throw std::runtime_error("not a pitch: " + name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = std::stoi(name.substr(accidental == 0 ? 1 : 2));
    // A is 9 semitones above C, hence the 9. For "F#5" this is 12 + 5 + 1 - 9 = 9, which gives
    // about 740 Hz.
    const int semitonesAboveA4 = (octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
    return 440 * std::pow(2, semitonesAboveA4 / 12.0);
}

/// "2", "1.5" or "1/3".
double beatsOf(const std::string& text) {
    const auto parts = split(text, '/');
    const double beats = std::stod(parts.at(0)) / (parts.size() > 1 ? std::stod(parts[1]) : 1);
    // Written as a negation so that NaN fails too. A zero divisor, as in "1/0", gives infinity and
    // is caught by the second test.
    if (!(beats > 0) || !std::isfinite(beats))
        throw std::runtime_error("not a length: " + text);
    return beats;
}

double readNumber(std::istream& words) {
    double number = 0;
    if (!(words >> number))
        throw std::runtime_error("a number is missing");
    return number;
}

class ScoreReader {
public:
    void readLine(const std::string& line) {
        static const std::map<std::string, double Score::*> settings = {{"tempo", &Score::tempo},
                                                                        {"bar", &Score::beatsPerBar},
                                                                        {"loop", &Score::loopBeats},
                                                                        {"room", &Score::room},
                                                                        {"level", &Score::level}};
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.front() == '#')
            return;
        // A setting holds for the whole score wherever it stands, except that "bar" is also used
        // while reading and so affects only the bar lines after it.
        if (const auto setting = settings.find(first); setting != settings.end())
            m_score.*setting->second = readNumber(words);
        else if (first == "voice")
            beginVoice(words);
        else
            readNotes(line);
    }

    const Score& score() const { return m_score; }

private:
    void beginVoice(std::istream& words) {
        std::string name;
        words >> name;
        Voice voice;
        voice.instrument = Instrument::named(name);
        if (!voice.instrument)
            throw std::runtime_error("no such instrument: " + name);
        for (std::string option; words >> option;) {
            // Must come before the assignment below, which takes every option other than "gain"
            // for "pan".
            if (option != "gain" && option != "pan")
                throw std::runtime_error("no such option: " + option);
            (option == "gain" ? voice.gain : voice.pan) = readNumber(words);
        }
        m_score.voices.push_back(voice);
        // Each voice starts again at beat 0, so the voices sound together rather than in turn.
        m_beat = 0;
        m_length = 1;
    }

    /// A closing "x4" plays the line four times.
    void readNotes(const std::string& line) {
        if (m_score.voices.empty())
            throw std::runtime_error("notes before the first voice");
        std::istringstream stream(line);
        std::vector<std::string> words;
        for (std::string word; stream >> word;)
            words.push_back(word);
        int times = 1;
        // There is at least one word here, since readLine skips blank lines.
        if (words.back().front() == 'x') {
            times = std::stoi(words.back().substr(1));
            words.pop_back();
        }
        // The words are read anew in each pass, so bar lines are checked again and the last length
        // carries over: in "A4:1 B4:2 C4 x2" every C4 lasts 2 beats.
        for (int pass = 0; pass < times; ++pass) {
            for (const std::string& word : words)
                word == "|" ? checkBarLine() : readChord(word);
        }
    }

    void checkBarLine() const {
        // The remainder is the signed distance to the nearest multiple, so a beat just short of a
        // bar line passes as well as one just past it.
        if (std::abs(std::remainder(m_beat, m_score.beatsPerBar)) > BEAT_TOLERANCE)
            throw std::runtime_error("a bar line at beat " + std::to_string(m_beat));
    }

    void readChord(const std::string& word) {
        const auto parts = split(word, ':');
        // The length stays in force for later chords and rests until another is given.
        if (parts.size() > 1)
            m_length = beatsOf(parts[1]);
        if (parts.front() != "-") {
            for (const std::string& tone : split(parts.front(), '+')) {
                const auto glide = split(tone, '>');
                // A tone without '>' has a single piece, which is both first and last, so its
                // pitch holds steady. "C4+E4>G4:2" starts two notes on the same beat.
                m_score.voices.back().notes.push_back({m_beat, m_length, hertzOf(glide.at(0)), hertzOf(glide.back())});
            }
        }
        m_beat += m_length;
    }

    Score m_score;
    double m_beat = 0;
    double m_length = 1;
};

} // namespace

Score Score::read(std::istream& text) {
    ScoreReader reader;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            reader.readLine(line);
        } catch (const std::exception& error) {
            // Failures of std::stoi and std::stod arrive here as well and leave as the
            // std::runtime_error that the header promises.
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return reader.score();
}

} // namespace vq::synth
