#pragma once

#include "runtime/base/Value.h"
#include "runtime/display/Sprite.h"

namespace vq {

class ConstrainSliderAndList;
class KeyboardEvent;
class List;
class ListDataProvider;
class NewCollectLeadsComboBox;
class TextField;
class VSlider;

/// A country box, a dialling code and a phone number. It starts at the country of the player's locale, and keeps the
/// country and the code in step.
class NewCollectLeadsPhoneForm : public Sprite {
public:
    NewCollectLeadsPhoneForm();

    const std::string& countryCodeText() const;
    const std::string& phoneText() const;
    std::string currentCountryID() const { return m_currentCountryVO["codeID"].toText(); }

    /// Shows a complaint in the phone field, until the field next gets the focus.
    void showMessage(std::string text);
    /// Empties the country table.
    void dispose();

private:
    Value findCountry(const char* key, const std::string& text) const;
    Value findDefaultCountry() const;
    void buildLabels();
    Ref<TextField> addDigitField(std::string_view skin, Point position, int maxDigits);
    void buildList();
    void buildCountryBox();

    void setCountry(const Value& country);
    double getSliderPosition() const;
    void updateSliderPosition();

    void handleRowClick(const Value& country);
    void startTypeAhead();
    void stopTypeAhead();
    void handleKey(KeyboardEvent& event);
    void handleCodeFocusIn();
    void handleCodeFocusOut();
    void handlePhoneFocusIn();

    Value m_countries;
    Value m_defaultCountry;
    Value m_currentCountryVO;
    std::string m_phrase;

    Ref<TextField> m_codeField;
    Ref<TextField> m_phoneField;
    Ref<ListDataProvider> m_provider;
    Ref<List> m_list;
    Ref<VSlider> m_slider;
    Ref<ConstrainSliderAndList> m_scrolling;
    Ref<NewCollectLeadsComboBox> m_countryBox;
};

} // namespace vq
