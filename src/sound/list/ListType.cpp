/*
 * Holds the fixed table of types that a list can be restricted to, pairing a name with a test on a
 * value, and looks types up in it by name.
 */
#include "sound/list/ListType.h"

#include "runtime/audio/Sound.h"
#include "sound/SoundItem.h"
#include "sound/SoundManager.h"
#include "sound/list/KeyedList.h"

namespace vq {
namespace {

template <class T>
bool isInstanceOf(const Value& value) {
    return value.as<T>().get() != nullptr;
}

// The encoder writes these names and the decoder looks them up, so renaming one makes stored XML
// lose that restriction. The table lasts as long as the program, so pointers into it can be kept.
constexpr ListType TYPES[] = {
    {"Boolean", [](const Value& value) { return value.isFlag(); }},
    {"Number", [](const Value& value) { return value.isNumber(); }},
    {"String", [](const Value& value) { return value.isText(); }},
    {"vq.KeyedList", isInstanceOf<KeyedList>},
    {"vq.Sound", isInstanceOf<Sound>},
    {"vq.SoundControl", isInstanceOf<SoundControl>},
    {"vq.SoundItem", isInstanceOf<SoundItem>},
    {"vq.SoundManager", isInstanceOf<SoundManager>},
};

} // namespace

const ListType* ListType::named(std::string_view name) {
    for (const ListType& type : TYPES) {
        // Case counts: "Number" is found, "number" is not.
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

} // namespace vq
