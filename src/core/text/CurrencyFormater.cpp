#include "core/text/CurrencyFormater.h"

#include "core/text/StringUtils.h"

namespace vq {

std::string CurrencyFormater::format(double number, std::string_view currencySign, UseKilo useKilo) {
    if (useKilo == UseKilo::Yes && number > 999) // So 999.5 is "0.9995K".
        return StringUtils::currencyFormat(number / 1000, currencySign) + "K";
    return StringUtils::currencyFormat(number, currencySign);
}

} // namespace vq
