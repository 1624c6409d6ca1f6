#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class TextField;

/// Money and percentage figures in all the forms that a field may choose from when the full one is too wide: the form
/// asked for, the same without decimals, then the figure in the largest unit (K, M, B) that it reaches, to three
/// digits, and last, for a figure of a million billions or more, the bound ">$999,999B". A form with a unit always
/// follows that one rule, also where a caller asks for units, so that one screen never mixes "$1,000.0B" and
/// "$5,000.00B". Every money and percentage field writes its figure through these, so that none runs off its card;
/// the field picks the form (TextField's `setFigure`).
class FigureForms {
public:
    FigureForms() = delete;

    /// The arguments are those of `StringUtils::currencyFormat`.
    static std::vector<std::string> currency(double value, std::string_view symbol, int mode, int fraction);
    /// The arguments are those of `StringUtils::percentFormat`.
    static std::vector<std::string> percent(double value, std::string_view symbol, int mode, int fraction);

    /// The plain money text of `CurrencyFormater::format`: "-$5,000.25".
    static std::vector<std::string> money(double value, std::string_view symbol = "");

    /// Two figures in one text, such as a price and its change: the first shortens through its forms, then the second.
    static std::vector<std::string>
    pair(const std::vector<std::string>& first, const std::vector<std::string>& second,
         const std::function<std::string(const std::string&, const std::string&)>& join);
    /// A sentence that holds one figure, in as many forms.
    static std::vector<std::string> within(const std::vector<std::string>& figure,
                                           const std::function<std::string(const std::string&)>& sentence);

    static void showMoney(TextField& field, double value, std::string_view symbol = "");
    static void showCurrency(TextField& field, double value, std::string_view symbol, int mode, int fraction);
    static void showPercent(TextField& field, double value, std::string_view symbol, int mode, int fraction);
};

} // namespace vq
