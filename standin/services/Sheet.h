#pragma once

#include "runtime/display/Sprite.h"

namespace vq::standin {

/// A dialog of a stand-in service. It lies above the whole stage and keeps the pointer from the game until it is
/// answered.
class Sheet : public Sprite {
public:
    struct Choice {
        std::string label;
        Task chosen;
    };

    struct Content {
        /// The symbol in the medallion.
        std::string icon;
        std::string title;
        std::string heading;
        std::string message;
        /// At most three; the first one confirms.
        std::vector<Choice> choices;
    };

    /// The choice runs on a later turn. Without a stage to show on, the last one is taken.
    static void show(const Content& content);

private:
    friend struct vq::Maker;
    explicit Sheet(const Content& content);

    void buildTexts(const Content& content);
    void buildButtons(const std::vector<Choice>& choices);
    void handleAddedToStage();
    void fitStage();
    void choose(Event& click, const Task& chosen);

    Ref<Sprite> m_cover;
    Ref<Sprite> m_card;
};

} // namespace vq::standin
