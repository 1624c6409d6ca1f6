#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Xml.h"

namespace vq {

class KeyedList;

/// Reads the XML that `ListEncoder` writes. Texts that spell a flag or a number become one.
class ListDecoder {
public:
    ListDecoder() = delete;

    /// Null for no XML.
    static Ref<KeyedList> decode(const XmlElement* xml);
};

} // namespace vq
