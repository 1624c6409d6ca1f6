#pragma once

#include "runtime/base/Callback.h"

namespace vq {

class SrvBaseAction;

/// What the first login, the re-login and the account merge share.
namespace Session {

inline constexpr int DEVICE_TYPE_IOS = 2;
inline constexpr int DEVICE_TYPE_ANDROID = 3;
inline constexpr const char* KEY_DEVICE_TYPE = "DEVICE_TYPE";
inline constexpr const char* KEY_TOKEN_EXP_TIME = "TOKEN_EXP_TIME";
inline constexpr const char* KEY_APPLICATION_ID = "APPLICATION_ID";

int deviceType();
void pointProtocolAtServer();
/// Logs in with the token of the settings, or with the test token when there is one.
Ref<SrvBaseAction> logIn(const Callback& success, const ErrorCallback& error);

} // namespace Session

} // namespace vq
