/*
 * Passes on the `DeviceServices` that `global` supplies, as a reference callers can change.
 */
#include "runtime/device/DeviceServices.h"

#include "runtime/base/Globals.h"

namespace vq {

DeviceServices& deviceServices() {
    return global<DeviceServices>();
}

} // namespace vq
