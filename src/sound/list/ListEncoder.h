#pragma once

#include "runtime/base/Xml.h"

namespace vq {

class KeyedList;

/// Writes a list, with one level of groups, as XML.
class ListEncoder {
public:
    ListEncoder() = delete;

    static XmlElement encode(const KeyedList& list);
};

} // namespace vq
