#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Value.h"
#include "runtime/display/Geometry.h"

namespace vq {

class Stage;

/// The device that the game runs on: a real window, or the headless simulation of one.
class Host : public EventDispatcher {
public:
    /// The app went to the background, and came back.
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ACTIVATE = "activate";

    /// The host made last. Throws when there is none.
    static Host& current();

    Stage& stage() const { return *m_stage; }

    /// The settings that the launcher hands to the app, as a page does to its web build; a record, empty at first.
    const Value& loaderParameters() const { return m_loaderParameters; }

    /// Opens an http or https address in the system browser; any other is refused.
    bool openLink(const std::string& url);

    /// The app's wish that the screen stays on. A desktop's screen saver is left to its user.
    bool keepsAwake() const { return m_keepsAwake; }
    void setKeepsAwake(bool keepsAwake) { m_keepsAwake = keepsAwake; }

    /// Sends DEACTIVATE or ACTIVATE when this changes.
    void setInBackground(bool isInBackground);

protected:
    explicit Host(Size screenSize);

    virtual bool launchBrowser(const std::string& url) = 0;

private:
    Ref<Stage> m_stage;
    Value m_loaderParameters = Value::record();
    bool m_keepsAwake = false;
    bool m_isInBackground = false;
};

} // namespace vq
