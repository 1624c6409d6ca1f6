#pragma once

namespace vq::standin {

/// Puts a local stand-in behind every device service. Call it before the game starts; nothing leaves the machine.
void installDeviceServices();

} // namespace vq::standin
