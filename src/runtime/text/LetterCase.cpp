/*
 * Converts through UTF-16, so Qt maps case by Unicode's rules; the length may change.
 */
#include "runtime/text/LetterCase.h"

#include <QString>

namespace vq {

std::string inUpperCase(std::string_view text) {
    return QString::fromUtf8(text).toUpper().toStdString();
}

std::string inLowerCase(std::string_view text) {
    return QString::fromUtf8(text).toLower().toStdString();
}

} // namespace vq
