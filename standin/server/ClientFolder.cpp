/*
 * Builds the client files that depend on the server's options or content: the environment script,
 * the adverts, the news ticker and the locale texts. clientFile strips the folder's name from the
 * path and chooses a builder by the rest, and the text is put together anew for each request. A
 * path that matches none gives an empty optional, which leaves the answer to the caller.
 */
#include "standin/server/ClientFolder.h"

#include "runtime/base/Resources.h"
#include "standin/content/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vq::standin {
namespace {

using Json = nlohmann::json;

constexpr const char* XML = "application/xml; charset=utf-8";
constexpr const char* SCRIPT = "text/javascript; charset=utf-8";
constexpr std::string_view IMAGES_PLACEHOLDER = "{IMAGES}";

// Splits at the first '=', so the value may contain more of them. MOBILE=true stores a boolean,
// LOCALE=de_DE is not valid JSON and is stored as text, and MOBILE=null removes the key.
void apply(Json& environment, const std::string& setting) {
    const size_t equals = setting.find('=');
    const std::string key = setting.substr(0, equals);
    const std::string text = setting.substr(equals + 1);
    // With exceptions turned off, invalid JSON comes back as a discarded value instead of a throw.
    const Json value = Json::parse(text, nullptr, false);
    if (value.is_null())
        environment.erase(key);
    else
        environment[key] = value.is_discarded() ? Json(text) : value;
}

// A setting is switched off by leaving it out, since the client takes the text "0" for true.
std::string environmentFile(const ServerOptions& options) {
    Json environment = {
        {"APPLICATION_ID", "standin"},
        {"MAIN_SERVER_URL", options.publicUrl + GATEWAY_PATH},
        {"ASSET_SERVER_URL", options.publicUrl + IMAGES_PATH},
        {"LOCALE", "en_US"},
        {"ALLOW_BUY_COINS", 1},
        {"ALLOW_BUY_LEVERAGE", 1},
        {"MISSIONS_ENABLED", true},
        {"AB_TEST_COLLECT_LEADS_API", "0"},
        {"AB_TEST_LAST_SESSION_POPUP", "1"},
        {"SHARE_LINK", options.publicUrl + "/"},
        {"LEAD_CAPTURE_URL", options.publicUrl},
        {"LEAD_TRACKER_URL", options.publicUrl},
        {"LEAD_PUBLIC_ID", "standin"},
        {"LEAD_OFFER_ID", "1"},
        {"LEAD_AFF_ID", "2"},
        {"LEAD_URL_ID", "3"},
    };
    if (!options.web)
        environment["MOBILE"] = true;
    // Applied last and in order, so a setting can replace or remove any default, and a later one
    // wins over an earlier one for the same key.
    for (const std::string& setting : options.settings)
        apply(environment, setting);
    return "var ENV=" + environment.dump(1, '\t');
}

// Cuts out what stands between the root tags, so that many files can be joined under one root.
// Looking for '>' only from the root tag onwards skips an XML declaration and allows attributes.
// The text must contain a lexicon element.
std::string_view insideRoot(std::string_view xml) {
    const size_t start = xml.find('>', xml.find("<lexicon")) + 1;
    return xml.substr(start, xml.rfind("</lexicon>") - start);
}

/// The texts of every folder of the client, and what the boards say about each instrument.
std::string lexiconFile() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lexicon>";
    for (const std::string& path : resourcePaths("standin/content/lexicon/"))
        xml += insideRoot(resource(path));
    xml += "<group name=\"TRADING_OBJECTS_DESC\">\n";
    for (const Instrument& instrument : instruments()) {
        // CDATA lets a description contain ampersands and angle brackets as they are, but not the
        // sequence that ends a CDATA section.
        xml += fmt::format("\t<add key=\"TRADING_OBJECT_DESC_{}\"><![CDATA[{}]]></add>\n", instrument.id,
                           instrument.asset->description);
    }
    return xml + "</group>\n</lexicon>\n";
}

/// The client needs whole addresses for the pictures of news and adverts, so their files hold a placeholder.
std::string withImageAddresses(const ServerOptions& options, std::string_view path) {
    const std::string address = options.publicUrl + IMAGES_PATH;
    std::string text(resource(path));
    // Moves on past the inserted address, so the new text is not searched again.
    for (size_t at = 0; (at = text.find(IMAGES_PLACEHOLDER, at)) != text.npos; at += address.size())
        text.replace(at, IMAGES_PLACEHOLDER.size(), address);
    return text;
}

} // namespace

std::optional<HttpReply> clientFile(const ServerOptions& options, std::string_view path) {
    // "google_1_2_3/news/Ticker.xml" becomes "news/Ticker.xml". Without a slash, npos + 1 wraps to
    // 0 and the whole path is kept.
    const std::string_view name = path.substr(path.find('/') + 1);
    if (name == "fbcanvas/env/env.js")
        return HttpReply{200, environmentFile(options), SCRIPT};
    if (name == "adv/adv.js")
        return HttpReply{200, withImageAddresses(options, "standin/content/adv.js"), SCRIPT};
    if (name == "news/Ticker.xml")
        return HttpReply{200, withImageAddresses(options, "standin/content/Ticker.xml"), XML};
    // The first and last slash being the same means there is just one: "locale/en_US.xml" matches,
    // "locale/a/b.xml" does not.
    if (name.starts_with("locale/") && name.ends_with(".xml") && name.find('/') == name.rfind('/'))
        return HttpReply{200, lexiconFile(), XML};
    return std::nullopt;
}

} // namespace vq::standin
