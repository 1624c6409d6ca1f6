#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What goes over HTTP, as plain values that are safe on any thread.
namespace vq {

struct FormField {
    std::string name;
    std::string value;
};

using Form = std::vector<FormField>;

struct HttpRequest {
    enum class Method { Get, Post };
    /// Where a redirect may lead. An answer that decides whom the client talks to (the environment file, the gateway)
    /// keeps to its server; a picture or a sound may come from another host, as a content network serves it.
    enum class Redirects { SameServer, AnyHost };

    Method method = Method::Get;
    std::string url;
    /// The encoded form of a POST.
    std::string body;
    Redirects redirects = Redirects::SameServer;
    /// The caller's own time-out, if it keeps one; no limit of the transport comes before it.
    std::optional<std::chrono::duration<double, std::milli>> timeout;

    /// The decoded path of the address, without its query.
    std::string path() const;
    /// A decoded field of the posted form.
    std::optional<std::string> field(std::string_view name) const;
};

struct HttpReply {
    /// The status of an exchange that broke off.
    static constexpr int NO_ANSWER = 0;

    int status = 200;
    std::string body;
    std::string contentType;
};

/// Encodes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);
std::string encodeForm(const Form& form);
Form decodeForm(std::string_view body);

/// Whether the address is an http or https one.
bool isWebAddress(std::string_view url);

} // namespace vq
