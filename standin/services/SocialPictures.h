#pragma once

#include "runtime/base/Clock.h"

#include <string>
#include <string_view>

namespace vq::standin {

/// The social network's own picture server, as a real network has one: the profile pictures of the cast come from
/// there, whichever game server the game plays against. It answers in this process and never leaves the machine.
namespace SocialPictures {

/// The address of a picture of standin/content/images, such as "avatar_01.png".
std::string urlOf(std::string_view fileName);
/// Carries the exchanges for that address from now on, and passes every other one to the transport before it.
void serve();
/// How long its answering has taken in this process, which a measurement of the game leaves out.
Milliseconds servingTime();

} // namespace SocialPictures

} // namespace vq::standin
