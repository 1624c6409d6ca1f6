/*
 * Makes the stage, registers the newest host as the current one, and lets through only web links
 * and real changes of background state.
 */
#include "runtime/host/Host.h"

#include "runtime/base/Globals.h"
#include "runtime/display/Stage.h"
#include "runtime/net/HttpMessage.h"

namespace vq {

Host::Host(Size screenSize) : m_stage(make<Stage>(screenSize)) {
    global<Weak<Host>>() = this;
}

Host& Host::current() {
    return *global<Weak<Host>>();
}

bool Host::openLink(const std::string& url) {
    return isWebAddress(url) && launchBrowser(url);
}

void Host::setInBackground(bool isInBackground) {
    // Setting true twice sends one DEACTIVATE.
    if (std::exchange(m_isInBackground, isInBackground) != isInBackground)
        dispatchEvent(Event(isInBackground ? DEACTIVATE : ACTIVATE));
}

} // namespace vq
