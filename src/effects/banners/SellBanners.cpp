/*
 * Adds behaviour to the banners' artwork: two words that fade in, and frame scripts that switch a
 * loss banner's text and the form's glow together.
 */
#include "effects/banners/SellBanners.h"

#include "effects/banners/FadeInLetter.h"

#include <fmt/format.h>

namespace vq {
namespace {

constexpr int PLAIN_TEXT = 1;
constexpr int BRIGHT_TEXT = 2;

struct Cue {
    int frame;
    int textFrame;
    bool glows;
};

// Each cue holds until the next, so the glow is on in frames 15 to 17, 19 to 21 and 23 to 78.
constexpr Cue LOSS_CUES[] = {{1, PLAIN_TEXT, false},  {15, BRIGHT_TEXT, true}, {18, PLAIN_TEXT, false},
                             {19, BRIGHT_TEXT, true}, {22, PLAIN_TEXT, false}, {23, PLAIN_TEXT, true},
                             {79, PLAIN_TEXT, false}};

/// The centres of the two frames of "SuperTradeWords".
constexpr double WORD_PLACES[] = {-28.5, 27};

} // namespace

SuperTradeMc::SuperTradeMc() : MovieClip("SuperTradeMc") {
    int frame = 1;
    for (const double x : WORD_PLACES) {
        // The name begins with "letter", so the word starts its fade by itself.
        const auto word = make<FadeInLetter>("SuperTradeWords", fmt::format("letters{}", frame));
        word->gotoAndStop(frame++);
        word->setX(x);
        child<Sprite>("banner")->addChild(word);
    }
}

LossBanner::LossBanner(std::string_view symbolName, int glowLevel) : MovieClip(symbolName) {
    for (const Cue& cue : LOSS_CUES) {
        addFrameScript(cue.frame, {this, [this, cue, glowLevel] {
                                       child<MovieClip>("TextMc")->gotoAndStop(cue.textFrame);
                                       lightForm(cue.glows ? glowLevel : 0);
                                   }});
    }
}

void LossBanner::lightForm(int level) {
    Sprite* form = parent() ? parent()->parent() : nullptr;
    // A banner that sits elsewhere, or whose form is off the stage, lights nothing.
    if (auto* host = dynamic_cast<IGlowHost*>(form); host && form->stage())
        host->setGlow(level);
}

} // namespace vq
