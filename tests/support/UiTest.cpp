/*
 * Builds a small stage for tests of the UI framework, with one line of text as the record of what
 * happened. The constructor sizes the screen and hands the popup layer to PopupManager. From then
 * on the tasks from note and the hooks of SpyScreen append to the same journal, so their order can
 * be checked across several screens.
 */
#include "support/UiTest.h"
#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "runtime/base/Resources.h"
#include "runtime/base/Xml.h"
#include "ui/popups/PopupBase.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

void write(std::string& journal, const std::string& entry) {
    journal += (journal.empty() ? "" : " ") + entry;
}

} // namespace

UiTest::UiTest(double screenScale) {
    // At a scale of 2 the screen is twice the design size and root doubles its children, so tests
    // go on placing views in design pixels.
    setScreenSize({DESIGN_WIDTH * screenScale, DESIGN_HEIGHT * screenScale});
    root->setScale(screenScale);
    stage().setContentScale(screenScale, screenScale);
    PopupManager::setContainer(popupLayer, DESIGN_WIDTH, DESIGN_HEIGHT);
    Lexicon::parseXML(parseXml(resource("standin/content/lexicon/ui.xml")).value());
}

Ref<Sprite> UiTest::box(double width, double height, uint32_t color) {
    const auto view = make<Sprite>();
    view->graphics().beginFill(color).drawRect(0, 0, width, height).endFill();
    return view;
}

const int& UiTest::count(EventDispatcher& source, std::string_view type) {
    // Each counter has a heap cell of its own, so references handed out earlier stay valid when
    // the vector grows.
    int* counter = m_counters.emplace_back(std::make_unique<int>()).get();
    source.addEventListener(type, detached([counter] { ++*counter; }));
    return *counter;
}

Task UiTest::note(std::string name) {
    return detached([this, name] { write(journal, name); });
}

void UiTest::useDeviceLayout() {
    Config::Instance().addValue(Config::KEY_MOBILE, true);
    PopupBase::setEnableAnimations(false);
}

SpyScreen::SpyScreen(std::string name, std::string& journal, double width, double height)
    : BaseController(width, height), m_journal(journal) {
    setName(std::move(name));
    setBackgroundColor(0x27408B);
}

void SpyScreen::report(const std::string& hook, Task& reaction) {
    write(m_journal, name() + "." + hook);
    // The reaction is taken out before it runs, so it runs once even if it brings on the same hook
    // again.
    std::exchange(reaction, nullptr)();
}

} // namespace vq
