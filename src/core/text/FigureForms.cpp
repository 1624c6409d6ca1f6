#include "core/text/FigureForms.h"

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

void FigureForms::showCurrency(TextField& field, double value, std::string_view symbol, int mode, int fraction) {
    field.setFigure(currency(value, symbol, mode, fraction));
}

void FigureForms::showPercent(TextField& field, double value, std::string_view symbol, int mode, int fraction) {
    field.setFigure(percent(value, symbol, mode, fraction));
}

} // namespace vq
