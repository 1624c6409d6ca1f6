/*
 * Turns forms and addresses into the text that HTTP carries, and back. The helpers copy their
 * input into a Qt type first, so no result points into the caller's text. What `encodeForm`
 * writes, `decodeForm` reads back in the same order, and `field` decodes the whole body again on
 * each call.
 */
#include "runtime/net/HttpMessage.h"

#include <QUrl>

namespace vq {

namespace {

QByteArray bytesOf(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

QUrl urlOf(std::string_view text) {
    return {QString::fromUtf8(bytesOf(text))};
}

} // namespace

std::string HttpRequest::path() const {
    return urlOf(url).path().toStdString();
}

std::optional<std::string> HttpRequest::field(std::string_view name) const {
    // The first field wins when a name repeats.
    for (FormField& each : decodeForm(body)) {
        if (each.name == name)
            return std::move(each.value);
    }
    return std::nullopt;
}

std::string percentEncode(std::string_view text) {
    return bytesOf(text).toPercentEncoding().toStdString();
}

std::string percentDecode(std::string_view text) {
    return QByteArray::fromPercentEncoding(bytesOf(text)).toStdString();
}

std::string encodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    return body;
}

Form decodeForm(std::string_view body) {
    Form form;
    // Splitting and turning '+' into a space come before the percent decoding, so "a=1%2B2&&b"
    // gives a = "1+2" and b = "".
    for (const QByteArray& bytes : bytesOf(body).replace('+', ' ').split('&')) {
        const std::string pair = bytes.toStdString();
        const auto equals = pair.find('=');
        if (!pair.empty())
            form.push_back({percentDecode(pair.substr(0, equals)),
                            equals == pair.npos ? "" : percentDecode(pair.substr(equals + 1))});
    }
    return form;
}

bool isWebAddress(std::string_view url) {
    const QUrl address = urlOf(url);
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == "http" || address.scheme() == "https");
}

} // namespace vq
