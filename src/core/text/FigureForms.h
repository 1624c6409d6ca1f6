#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vq {

class TextField;

/// Money and percentage figures in all the forms that a field may choose from when the full one is too wide: the form
/// asked for, then the same figure in ever larger units (K, M, B) with fewer decimals. Every money and percentage
/// field writes its figure through these, so that none runs off its card; the field picks the form (TextField's
/// `setFigure`), and the rounding of each form is the formatter's own.
class FigureForms {
public:
    FigureForms() = delete;

    /// The arguments are those of `StringUtils::currencyFormat`.
    static std::vector<std::string> currency(double value, std::string_view symbol, int mode, int fraction);
    /// The arguments are those of `StringUtils::percentFormat`.
    static std::vector<std::string> percent(double value, std::string_view symbol, int mode, int fraction);

    static void showCurrency(TextField& field, double value, std::string_view symbol, int mode, int fraction);
    static void showPercent(TextField& field, double value, std::string_view symbol, int mode, int fraction);
};

} // namespace vq
