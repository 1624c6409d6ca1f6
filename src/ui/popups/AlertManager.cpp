/*
 * Remembers the last alert weakly and takes it away before another opens. Removal goes straight to
 * the popup list and not through the alert's own press.
 */
#include "ui/popups/AlertManager.h"

#include "runtime/base/Globals.h"
#include "runtime/tween/Tween.h"

namespace vq {

AlertManager& AlertManager::shared() {
    return global<AlertManager>();
}

void AlertManager::showAlert(const std::string& title, const std::string& text, int buttons,
                             const Alert::CloseFunction& closeFunction, const std::vector<std::string>& buttonLabels) {
    hideAlert();
    const auto alert = make<Alert>(title, text, buttons, closeFunction, buttonLabels);
    hideAlert(); // What the first removal resumed may have shown an alert of its own.
    m_lastAlert = alert;
    openPopup(alert);
}

void AlertManager::hideAlert() {
    // The reference is emptied before the removal, so a hideAlert called from a hook meanwhile
    // finds nothing to remove.
    if (const Ref<Alert> alert = std::exchange(m_lastAlert, nullptr).lock()) {
        removeTweens(*alert);
        PopupManager::removePopup(alert);
    }
}

} // namespace vq
