#pragma once

#include "ui/popups/Alert.h"

namespace vq {

/// Shows one alert at a time.
class AlertManager {
public:
    static AlertManager& shared();

    /// Replaces an open alert, whose close function then never runs.
    void showAlert(const std::string& title = "Alert", const std::string& text = "",
                   int buttons = Alert::OK | Alert::CLOSE, const Alert::CloseFunction& closeFunction = {},
                   const std::vector<std::string>& buttonLabels = {});
    /// At once, and without its close function.
    void hideAlert();

private:
    Weak<Alert> m_lastAlert;
};

} // namespace vq
