#include "core/text/FigureForms.h"

#include "core/text/CurrencyFormater.h"
#include "core/text/StringUtils.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vq {

namespace {

using Forms = std::vector<std::string>;

constexpr int KILO = StringUtils::CURRENCY_USE_KILO;
constexpr int MEGA = StringUtils::CURRENCY_USE_MEGA;
constexpr int BILLION = StringUtils::CURRENCY_USE_BILLION;
constexpr int SHORTER_UNITS = KILO | MEGA | BILLION;
constexpr double SMALLEST_UNIT = 1000;
/// Every form with a unit shows its figure by one rule, so that the figures of one screen read alike, whichever
/// field they stand in and however wide it is: the largest unit that the figure reaches, three digits and no trailing
/// zeros ("$1.5M", "$1.23M", "$250M", "$6,000B").
constexpr int SHORT_FORM_DIGITS = 3;
constexpr std::array UNITS{std::pair{1e9, BILLION}, std::pair{1e6, MEGA}, std::pair{1e3, KILO}};
/// Beyond a million of the largest unit the digits only grow (1e300 would still have 290 of them), so such a figure
/// ends in a bound that a player reads at a glance: ">$999,999B", "<-999,999B%". The bound stays true, and it never
/// reads as less than a figure shown in full beside it, since every smaller figure has a form of its own. An
/// exponent would be shorter, but few players read one.
constexpr double LARGEST_UNIT = 1e9;
constexpr double CAPPED_FROM = 1e6 * LARGEST_UNIT;
constexpr double CAP = CAPPED_FROM - LARGEST_UNIT;

void add(Forms& forms, std::string form) {
    if (std::ranges::find(forms, form) == forms.end())
        forms.push_back(std::move(form));
}

int integerDigitsOf(double number) {
    return number < 1 ? 1 : static_cast<int>(std::floor(std::log10(number))) + 1;
}

double roundedTo(double number, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::floor(number * scale + 0.5) / scale;
}

/// "$1.50M" reads "$1.5M", and "$2.00K" "$2K".
std::string withoutTrailingZeros(std::string form) {
    const size_t point = form.find('.');
    if (point == std::string::npos)
        return form;
    size_t end = form.size() - 1; // the unit
    while (end > point + 1 && form[end - 1] == '0')
        form.erase(--end, 1);
    if (end == point + 1)
        form.erase(point, 1);
    return form;
}

/// The figure in the largest of the units that it reaches once rounded, so that 999,999,999 reads "$1B", not
/// "$1,000M". Answers nothing for a figure below every unit.
std::optional<std::string> shortFormOf(double value, std::string_view symbol, int mode, int units) {
    const double size = std::abs(value);
    std::optional<int> largerUnit;
    for (const auto& [unit, bit] : UNITS) {
        if ((units & bit) == 0)
            continue;
        if (size < unit) {
            largerUnit = bit;
            continue;
        }
        const double inUnits = size / unit;
        int decimals = std::max(0, SHORT_FORM_DIGITS - integerDigitsOf(inUnits));
        const double rounded = roundedTo(inUnits, decimals);
        if (rounded >= SMALLEST_UNIT && largerUnit)
            return shortFormOf(std::copysign(unit * SMALLEST_UNIT, value), symbol, mode, *largerUnit);
        decimals = std::max(0, SHORT_FORM_DIGITS - integerDigitsOf(rounded));
        return withoutTrailingZeros(StringUtils::currencyFormat(value, symbol, mode | bit, decimals));
    }
    return std::nullopt;
}

Forms formsOf(double value, std::string_view symbol, int mode, int fraction, std::string_view after) {
    const int units = mode & SHORTER_UNITS;
    const int plainMode = mode & ~SHORTER_UNITS;
    const std::string suffix(after);
    const bool isFinite = std::isfinite(value);
    Forms forms;
    // A figure asked for in units is written by the one rule of the shorter forms, whatever decimals were asked.
    const std::optional<std::string> inAskedUnits =
        isFinite && units != 0 ? shortFormOf(value, symbol, plainMode, units) : std::nullopt;
    if (inAskedUnits) {
        add(forms, *inAskedUnits + suffix);
    } else {
        add(forms, StringUtils::currencyFormat(value, symbol, plainMode, fraction) + suffix);
        if (fraction != 0)
            add(forms, StringUtils::currencyFormat(value, symbol, plainMode, 0) + suffix);
    }
    if (const auto shorter = isFinite ? shortFormOf(value, symbol, plainMode, SHORTER_UNITS) : std::nullopt)
        add(forms, *shorter + suffix);
    if (isFinite && std::abs(value) >= CAPPED_FROM) {
        const bool isNegative = value < 0 && (mode & StringUtils::CURRENCY_SIGN_MINUS);
        const std::string bound = StringUtils::currencyFormat(
            isNegative ? -CAP : CAP, symbol,
            StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA | BILLION, 0);
        add(forms, (isNegative ? "<" : ">") + bound + suffix);
    }
    return forms;
}

} // namespace

std::vector<std::string> FigureForms::currency(double value, std::string_view symbol, int mode, int fraction) {
    return formsOf(value, symbol, mode, fraction, "");
}

std::vector<std::string> FigureForms::percent(double value, std::string_view symbol, int mode, int fraction) {
    // A percentage keeps its sign rules, and its symbol follows the unit: "+1.5K%".
    const int signs = mode & (StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_SIGN_PLUS);
    Forms forms{StringUtils::percentFormat(value, symbol, mode, fraction)};
    for (std::string& form : formsOf(value, "", signs, fraction, symbol))
        add(forms, std::move(form));
    return forms;
}

std::vector<std::string> FigureForms::money(double value, std::string_view symbol) {
    return currency(CurrencyFormater::withoutNoise(value), symbol,
                    StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA, StringUtils::ALL_DECIMALS);
}

std::vector<std::string>
FigureForms::pair(const std::vector<std::string>& first, const std::vector<std::string>& second,
                  const std::function<std::string(const std::string&, const std::string&)>& join) {
    if (first.empty() || second.empty())
        return first.empty() ? second : first;
    Forms forms;
    for (const std::string& each : first)
        add(forms, join(each, second.front()));
    for (const std::string& each : second)
        add(forms, join(first.back(), each));
    return forms;
}

std::vector<std::string> FigureForms::within(const std::vector<std::string>& figure,
                                             const std::function<std::string(const std::string&)>& sentence) {
    Forms forms;
    for (const std::string& each : figure)
        add(forms, sentence(each));
    return forms;
}

void FigureForms::showMoney(TextField& field, double value, std::string_view symbol) {
    field.setFigure(money(value, symbol));
}

void FigureForms::showCurrency(TextField& field, double value, std::string_view symbol, int mode, int fraction) {
    field.setFigure(currency(value, symbol, mode, fraction));
}

void FigureForms::showPercent(TextField& field, double value, std::string_view symbol, int mode, int fraction) {
    field.setFigure(percent(value, symbol, mode, fraction));
}

} // namespace vq
