#pragma once

#include "runtime/base/Event.h"

namespace vq {

/// Key codes. A letter or digit key is the code of its capital or digit, such as `Key('A')`.
enum class Key {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    /// The device's back button.
    Back = 0x01000016,
};

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Bubbles from the view that has the focus, or goes to the stage.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, Key key, KeyModifiers modifiers = {}, std::string_view character = {})
        : Event(type, Bubbles::Yes), m_key(key), m_modifiers(modifiers), m_character(character) {}

    Key key() const { return m_key; }
    int keyCode() const { return static_cast<int>(m_key); }
    KeyModifiers modifiers() const { return m_modifiers; }
    /// What a key that goes down types, in UTF-8; empty for a key that types nothing.
    const std::string& character() const { return m_character; }

private:
    Key m_key;
    KeyModifiers m_modifiers;
    std::string m_character;
};

} // namespace vq
