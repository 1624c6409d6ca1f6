/*
 * Builds the entry fields and lets a country be chosen in three ways: by a click on a row, by
 * typing its name, or by entering a dialling code. All three end in setCountry, which writes the
 * name and the code together. One country table serves the lookups, the list and the slider
 * position. The phone field also doubles as the place for a complaint, which gives way to digits
 * at the next focus.
 */
#include "social/leads/NewCollectLeadsPhoneForm.h"

#include "core/ConstrainSliderAndList.h"
#include "core/text/Lexicon.h"
#include "data/model/UserModel.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Locale.h"
#include "runtime/text/LetterCase.h"
#include "social/SocialViews.h"
#include "social/leads/CollectLeadsCountryRenderer.h"
#include "social/leads/Countries.h"
#include "social/leads/NewCollectLeadsComboBox.h"
#include "ui/controls/List.h"
#include "ui/controls/VSlider.h"
#include "ui/skin/SkinAssets.h"

#include <cmath>

namespace vq {

namespace {

/// For a player whose locale names no country of the table.
constexpr const char* FALLBACK_COUNTRY = "US";
constexpr int MAX_CODE_DIGITS = 3;
constexpr int MAX_PHONE_DIGITS = 9;

constexpr Point BOX_PLACE{210, 246};
constexpr Size MAIN_FIELD_SIZE{160, 55};
constexpr Point ARROW_PLACE{140, 17};
constexpr Point CODE_PLACE{386, 246};
constexpr Point PHONE_PLACE{210, 310};
constexpr Rect COUNTRY_LABEL_BOX{60, 262, 140, 24};
constexpr Rect PHONE_LABEL_BOX{60, 326, 140, 24};
// Measured from the country box, just below its main field of height 55. In the form it spans y
// 302 to 422, so the open list covers the phone field at 310.
constexpr Rect LIST_BOX{0, 56, 300, 120};
constexpr double SLIDER_WIDTH = 14;
constexpr Size THUMB_SIZE{10, 40};
constexpr Point FIELD_INSET{10, 11};
constexpr double MESSAGE_DROP = 6;

constexpr uint32_t INK = 0x2B2350;
constexpr uint32_t THUMB_COLOR = 0x2E9BF0;
constexpr uint32_t TRACK_COLOR = 0xDDE3F5;
constexpr double LIST_BORDER = 2;
constexpr LabelStyle LABEL_STYLE{.size = 14, .align = TextAlign::Right};
constexpr LabelStyle DIGITS_STYLE{.size = 24, .color = INK, .align = TextAlign::Center};
constexpr uint32_t MESSAGE_COLOR = 0xAA0000;
constexpr double MESSAGE_SIZE = 12;

} // namespace

// The table must be filled before findDefaultCountry searches it, which the order of the members
// ensures.
NewCollectLeadsPhoneForm::NewCollectLeadsPhoneForm()
    : m_countries(makeCountryTable()), m_defaultCountry(findDefaultCountry()) {
    setMouseEnabled(false);
    buildLabels();
    m_codeField = addDigitField(SkinAssets::COLLECT_LEADS_COUNTRY_CODE, CODE_PLACE, MAX_CODE_DIGITS);
    m_codeField->setName("codeField");
    m_codeField->addEventListener(FocusEvent::FOCUS_IN, {this, &NewCollectLeadsPhoneForm::handleCodeFocusIn});
    m_codeField->addEventListener(FocusEvent::FOCUS_OUT, {this, &NewCollectLeadsPhoneForm::handleCodeFocusOut});
    m_phoneField = addDigitField(SkinAssets::COLLECT_LEADS_COUNTRY_PHONE, PHONE_PLACE, MAX_PHONE_DIGITS);
    m_phoneField->setName("phoneField");
    m_phoneField->addEventListener(FocusEvent::FOCUS_IN, {this, &NewCollectLeadsPhoneForm::handlePhoneFocusIn});
    // The box takes in the list and the slider, so they are built first, and setCountry then needs
    // both the box and the code field. The box is added after the phone field, so its open list
    // lies on top.
    buildList();
    buildCountryBox();
    setCountry(m_defaultCountry);
    updateSliderPosition();
}

const std::string& NewCollectLeadsPhoneForm::countryCodeText() const {
    return m_codeField->text();
}

const std::string& NewCollectLeadsPhoneForm::phoneText() const {
    return m_phoneField->text();
}

// Gives the first row whose value under the key equals the text, or a null value when no row does,
// which callers test as a condition.
Value NewCollectLeadsPhoneForm::findCountry(const char* key, const std::string& text) const {
    for (const Value& country : m_countries.items()) {
        if (country[key] == text)
            return country;
    }
    return nullptr;
}

Value NewCollectLeadsPhoneForm::findDefaultCountry() const {
    const Ref<UserModel> player = UserModel::current();
    const Value country = findCountry("codeID", player ? localeCountry(player->locale) : "");
    return country ? country : findCountry("codeID", FALLBACK_COUNTRY);
}

void NewCollectLeadsPhoneForm::buildLabels() {
    addLabel(*this, COUNTRY_LABEL_BOX, LABEL_STYLE)
        ->setHtmlText(Lexicon::get("CollectLeadsPopup.COUNTRY_DESCRIPTION_LABEL"));
    addLabel(*this, PHONE_LABEL_BOX, LABEL_STYLE)
        ->setHtmlText(Lexicon::get("CollectLeadsPopup.PHONE_DESCRIPTION_LABEL"));
}

Ref<TextField> NewCollectLeadsPhoneForm::addDigitField(std::string_view skin, Point position, int maxDigits) {
    // The text area is the skin's bounds drawn in on each side: the phone skin at y 310 gives a
    // field at y 321. showMessage and handlePhoneFocusIn work out that y from the same constants,
    // so all three must change together.
    const Rect box = addDecoration(*this, skin, position)->bounds().inflated(-FIELD_INSET.x, -FIELD_INSET.y);
    const auto field = addLabel(*this, box, DIGITS_STYLE);
    field->setInput(true);
    field->setMouseEnabled(true);
    field->setMaxChars(maxDigits);
    field->setRestrict("0-9");
    return field;
}

void NewCollectLeadsPhoneForm::buildList() {
    m_provider = make<ListDataProvider>(ItemRenderer::of<CollectLeadsCountryRenderer>(), m_countries);
    m_provider->setClickCallback({this, &NewCollectLeadsPhoneForm::handleRowClick});
    m_list = make<List>(LIST_BOX.width, LIST_BOX.height);
    m_list->setPosition(LIST_BOX.topLeft());
    m_list->setBackgroundColor(0xFFFFFF, 1, INK, LIST_BORDER);
    m_list->setProvider(m_provider);

    const auto thumb = make<Sprite>();
    thumb->graphics()
        .beginFill(THUMB_COLOR)
        .drawRoundRect(0, 0, THUMB_SIZE.width, THUMB_SIZE.height, THUMB_SIZE.width)
        .endFill();
    m_slider = make<VSlider>(SLIDER_WIDTH, LIST_BOX.height, thumb, 0, 1);
    thumb->setX((SLIDER_WIDTH - THUMB_SIZE.width) / 2);
    m_slider->setPosition(LIST_BOX.right() - SLIDER_WIDTH, LIST_BOX.y);
    m_slider->setBackgroundColor(TRACK_COLOR, 1, INK, LIST_BORDER);
    m_scrolling = make<ConstrainSliderAndList>(m_slider, m_list);
}

void NewCollectLeadsPhoneForm::buildCountryBox() {
    m_countryBox = addChild(make<NewCollectLeadsComboBox>(m_list, m_slider));
    m_countryBox->setPosition(BOX_PLACE);
    m_countryBox->setBgSkin(makeSymbol(SkinAssets::COLLECT_LEADS_COUNTRY_NAME));
    m_countryBox->setMainFieldSize(MAIN_FIELD_SIZE.width, MAIN_FIELD_SIZE.height);
    addDecoration(*m_countryBox, SkinAssets::COLLECT_LEADS_COUNTRY_ARROW, ARROW_PLACE);
    m_countryBox->addEventListener(FocusEvent::FOCUS_IN, {this, &NewCollectLeadsPhoneForm::startTypeAhead});
    m_countryBox->addEventListener(FocusEvent::FOCUS_OUT, {this, &NewCollectLeadsPhoneForm::stopTypeAhead});
}

// The smaller text is moved down by 6, from y 321 to 327. A complaint with letters in it also
// fails the popup's digit check, so it cannot be sent as a number.
void NewCollectLeadsPhoneForm::showMessage(std::string text) {
    m_phoneField->setTextColor(MESSAGE_COLOR);
    m_phoneField->setTextSize(MESSAGE_SIZE);
    m_phoneField->setY(PHONE_PLACE.y + FIELD_INSET.y + MESSAGE_DROP);
    m_phoneField->setText(std::move(text));
}

void NewCollectLeadsPhoneForm::handlePhoneFocusIn() {
    // A complaint does not parse as a number, so it is cleared and the style for digits comes
    // back. Digits typed earlier stay, to be corrected.
    if (!std::isnan(textToNumber(phoneText())))
        return;
    m_phoneField->setText("");
    m_phoneField->setTextColor(DIGITS_STYLE.color);
    m_phoneField->setTextSize(DIGITS_STYLE.size);
    m_phoneField->setY(PHONE_PLACE.y + FIELD_INSET.y);
}

void NewCollectLeadsPhoneForm::dispose() {
    // The current country is left alone, so currentCountryID() still answers after this.
    m_countries = Value::list();
    m_provider->setSource(m_countries);
    m_list->refresh();
}

void NewCollectLeadsPhoneForm::setCountry(const Value& country) {
    // The slider does not follow from here; a caller that wants it to calls updateSliderPosition
    // afterwards.
    m_currentCountryVO = country;
    m_countryBox->setText(country["name"].toText());
    m_codeField->setText(country["code"].toText());
}

double NewCollectLeadsPhoneForm::getSliderPosition() const {
    // A share of the table on the slider's scale of 0 to 1: index 50 in a table of 200 gives 0.25.
    return m_currentCountryVO["index"].toNumber() / m_countries.size();
}

void NewCollectLeadsPhoneForm::updateSliderPosition() {
    if (m_slider->value() == getSliderPosition())
        return;
    m_list->refresh();
    m_slider->setValue(getSliderPosition());
}

void NewCollectLeadsPhoneForm::handleRowClick(const Value& country) {
    setCountry(country);
    // setOpen fires no event, so typing goes on choosing countries until a click outside the box.
    m_countryBox->setOpen(false);
}

void NewCollectLeadsPhoneForm::startTypeAhead() {
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &NewCollectLeadsPhoneForm::handleKey});
    // The box has toggled already, so closed means that this click closed it. The slider then goes
    // to the current country, ready for the next opening.
    if (!m_countryBox->isOpen())
        updateSliderPosition();
}

void NewCollectLeadsPhoneForm::stopTypeAhead() {
    if (stage())
        stage()->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &NewCollectLeadsPhoneForm::handleKey});
    m_phrase.clear();
}

void NewCollectLeadsPhoneForm::handleKey(KeyboardEvent& event) {
    // No name holds the character 0, so a key that types nothing ends the search until the box is left.
    m_phrase += event.character().empty() ? std::string(1, '\0') : event.character();
    // Takes the first name that begins with everything typed so far, so each further letter
    // narrows the choice. Without a match the country stays, but the phrase keeps the failed
    // character, and later keys find nothing either.
    for (const Value& country : m_countries.items()) {
        if (inLowerCase(country["name"].toText()).starts_with(m_phrase)) {
            setCountry(country);
            updateSliderPosition();
            return;
        }
    }
}

void NewCollectLeadsPhoneForm::handleCodeFocusIn() {
    // The country itself stays, and handleCodeFocusOut writes its code back if nothing is typed.
    m_codeField->setText("");
    m_countryBox->setOpen(false);
}

// Several countries share a code, so the current one stays for as long as the code is its own.
void NewCollectLeadsPhoneForm::handleCodeFocusOut() {
    const std::string code = countryCodeText();
    // setCountry runs even when the country stays, because it refills a field that the focus had
    // cleared. A new code takes the first row that has it. An unknown one leads to the default
    // country, not back to the previous one.
    if (code.empty() || m_currentCountryVO["code"] == code)
        setCountry(m_currentCountryVO);
    else if (const Value country = findCountry("code", code))
        setCountry(country);
    else
        setCountry(m_defaultCountry);
}

} // namespace vq
