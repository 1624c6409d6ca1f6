/*
 * Draws 32 random hexadecimal digits on the first request, stores them, and answers later requests
 * from the store.
 */
#include "standin/services/LocalDeviceId.h"

#include "runtime/storage/LocalStore.h"
#include "standin/services/RandomText.h"

namespace vq::standin {

std::string LocalDeviceId::deviceId() {
    constexpr int LENGTH = 32;
    LocalStore store("standin_device");
    if (!store.get("id"))
        store.set("id", randomHexDigits(LENGTH));
    return store.get("id").toText();
}

} // namespace vq::standin
