#pragma once

#include "app/VelquistMobileContextView.h"

namespace vq {

/// The entry of the Android client: the root view with the Android bridges and the built-in settings.
class Velquist_Mobile_Android : public VelquistMobileContextView {
public:
    /// `server` is a web origin without a closing slash; `clientsFolder` is a path on it that begins with one.
    Velquist_Mobile_Android(const std::string& server, const std::string& clientsFolder);
};

} // namespace vq
