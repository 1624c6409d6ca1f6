#include "core/text/FigureForms.h"

#include "core/text/CurrencyFormater.h"
#include "core/text/StringUtils.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vq {

namespace {

using Forms = std::vector<std::string>;

constexpr int KILO = StringUtils::CURRENCY_USE_KILO;
constexpr int MEGA = StringUtils::CURRENCY_USE_MEGA;
constexpr int BILLION = StringUtils::CURRENCY_USE_BILLION;
/// A shorter form takes the largest unit that the figure reaches: "$250.00M" rather than "$250,000K".
constexpr int SHORTER_UNITS = KILO | MEGA | BILLION;
constexpr double SMALLEST_UNIT = 1000;
/// The decimals that a form with a unit keeps, most first: "$1.50M" says more than "$2M" where it fits.
constexpr std::array UNIT_DECIMALS{2, 1, 0};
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

Forms formsOf(double value, std::string_view symbol, int mode, int fraction, std::string_view after) {
    const auto format = [&](int units, int decimals) {
        return StringUtils::currencyFormat(value, symbol, mode | units, decimals) + std::string(after);
    };
    Forms forms;
    add(forms, format(0, fraction));
    if (fraction != 0)
        add(forms, format(0, 0));
    if (std::abs(value) >= SMALLEST_UNIT) {
        for (const int decimals : UNIT_DECIMALS)
            add(forms, format(SHORTER_UNITS, decimals));
    }
    if (std::isfinite(value) && std::abs(value) >= CAPPED_FROM) {
        const bool isNegative = value < 0 && (mode & StringUtils::CURRENCY_SIGN_MINUS);
        const std::string bound = StringUtils::currencyFormat(
            isNegative ? -CAP : CAP, symbol,
            StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA | BILLION, 0);
        add(forms, (isNegative ? "<" : ">") + bound + std::string(after));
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
