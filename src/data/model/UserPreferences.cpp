/*
 * Puts both slots, as text, into one bracketed line.
 */
#include "data/model/UserPreferences.h"

namespace vq {

std::string UserPreferences::toString() const {
    return "[UserPreferences: test6 = " + test6.toText() + " test7 = " + test7.toText() + "]";
}

} // namespace vq
