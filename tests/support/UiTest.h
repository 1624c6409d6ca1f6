#pragma once

#include "support/HeadlessTest.h"
#include "ui/views/BaseController.h"

namespace vq {

/// For the UI framework on its own: a layer of the design size, a popup layer above it, and the framework's texts.
class UiTest : public HeadlessTest {
protected:
    explicit UiTest(double screenScale = 1);

    template <class T>
    Ref<T> place(Ref<T> view, Point position) {
        view->setPosition(position);
        return screen->addChild(view);
    }

    /// A plain filled rectangle.
    static Ref<Sprite> box(double width, double height, uint32_t color = 0x2E9BF0);
    /// Counts the events of one type from now on.
    const int& count(EventDispatcher& source, std::string_view type);
    /// A task that writes its name into the journal.
    Task note(std::string name);
    /// What has happened since the last call, such as "a.resign b.resume".
    std::string happened() { return std::exchange(journal, ""); }
    /// Popups then fly in no time, and texts take their device sizes.
    static void useDeviceLayout();

    Ref<Sprite> root = stage().addChild(make<Sprite>());
    Ref<Sprite> screen = root->addChild(make<Sprite>());
    Ref<Sprite> popupLayer = root->addChild(make<Sprite>());
    std::string journal;

private:
    std::vector<std::unique_ptr<int>> m_counters;
};

/// A screen or popup that writes its hooks into a journal, and can act in them once.
class SpyScreen : public BaseController, public IAnimationFollower {
public:
    SpyScreen(std::string name, std::string& journal, double width = 400, double height = 300);

    void resume() override { report("resume", onResume); }
    void resign() override { report("resign", onResign); }
    void destroy() override { report("destroy", onDestroy); }
    void animationStep(int step) override { steps.push_back(step); }
    using BaseController::rootContainer;

    Task onResume;
    Task onResign;
    Task onDestroy;
    std::vector<int> steps;

private:
    void report(const std::string& hook, Task& reaction);

    std::string& m_journal;
};

} // namespace vq
