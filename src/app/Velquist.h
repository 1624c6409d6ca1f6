#pragma once

#include "core/Shell.h"
#include "runtime/base/Value.h"
#include "runtime/display/Sprite.h"

namespace vq {

class ControllerContainerSingle;
class ControllerContainerStack;
class HttpExchange;
class IntroSection;
class Shape;
class SrvBaseAction;

/// The main view: everything of the game lives under it, from one login to the next logout. Once on the stage it loads
/// the lexicon, stacks its layers and starts the session.
class Velquist : public Sprite, public IMainView {
public:
    explicit Velquist(Value manualSettings = {});

    /// Null until one has started, and again after its logout.
    static Ref<Velquist> instance();

    const Ref<ControllerContainerStack>& sectionStack() const { return m_sectionStack; }
    const Ref<ControllerContainerSingle>& tutorialContainer() const { return m_tutorialContainer; }

    void needToConnect() override;
    /// Logs in again and keeps every screen. A session that never got as far as the game starts over.
    void reLogin();
    void onReLoginSuccess();
    /// Sends the logout request, and gives back the layers that outlive this view.
    void destroy();

private:
    void onAddedToStage();
    void loadLexicon(const std::string& locale);
    void onLexiconLoaded(const std::string& xml);
    void onLoadLexiconError();

    void init();
    void buildLayers();
    void releaseSharedLayers();
    void watchFullScreen();
    void onFullScreen();
    void onReLoginError(const Error& error);

    Value m_manualSettings;
    Ref<HttpExchange> m_lexiconLoad;
    Ref<SrvBaseAction> m_reLoginRequest;
    Ref<ControllerContainerStack> m_sectionStack;
    Ref<ControllerContainerSingle> m_tutorialContainer;
    Ref<IntroSection> m_introSection;
    Ref<Shape> m_fullScreenMask;
};

} // namespace vq
