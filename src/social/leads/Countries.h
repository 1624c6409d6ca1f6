#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// A new list of the phone form's countries, sorted by the character codes of their names. A row holds "codeID" (the
/// ISO code), "code" (the dialling code, which several may share), "name" and its "index".
Value makeCountryTable();

} // namespace vq
