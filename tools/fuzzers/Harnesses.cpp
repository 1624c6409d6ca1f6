#include "core/Secrets.h"
#include "core/config/AdvLoader.h"
#include "core/config/Config.h"
#include "core/config/EnvParamsLoader.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "lobby/ticker/TickerModel.h"
#include "lobby/ticker/TickerViewItem.h"
#include "runtime/base/Json.h"
#include "runtime/base/Xml.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/text/HtmlView.h"
#include "runtime/text/TextField.h"
#include "sound/list/KeyedList.h"
#include "sound/list/ListItem.h"
#include "tools/fuzzers/Harness.h"

namespace vq::fuzz {

namespace {

constexpr const char* CLIENT_FOLDER = "http://files.test/client/";
/// The most entries of one input that are also shown. Beyond that, showing would only repeat itself.
constexpr int MOST_SHOWN = 8;
constexpr Size FIELD{220, 60};
constexpr Size ADVERT{320, 205};

/// Whether no record within holds the session token or a player's id in the clear.
bool showsNoCredentials(const Value& value) {
    if (value.isRecord() && (value.has("authToken") || (value.has("extId") && value["extId"] != Secrets::MASK)))
        return false;
    for (const Value& item : value.items()) {
        if (!showsNoCredentials(item))
            return false;
    }
    return true;
}

/// A server's reply, as a request reads it, logs it and passes it on.
void json(std::string_view input) {
    const std::optional<Value> reply = parseJson(input);
    if (!reply)
        return;
    const std::string written = toJson(*reply);
    const std::optional<Value> again = parseJson(written);
    require(again.has_value(), "what toJson writes reads back");
    require(*again == *reply, "what toJson writes reads back as it was");
    require(toJson(*again) == written, "writing what was read back gives the same text");
    const Value copy = reply->clone();
    require(copy == *reply, "a clone equals its original");
    require(!copy.isSameAs(*reply) || !(reply->isList() || reply->isRecord()),
            "a clone is a list or record of its own");
    require(showsNoCredentials(Secrets::maskRecord(*reply)), "masking hides the credentials at any depth");
}

/// The environment file, as the client reads it on starting.
void environment(std::string_view input) {
    FreshProcess process{std::string(input)};
    bool loaded = false;
    make<EnvParamsLoader>(CLIENT_FOLDER, detached([&] { loaded = true; }), Task{});
    process.settle();
    Config& config = Config::Instance();
    if (loaded) {
        config.dump();
        config.isOn(Config::KEY_ALLOW_BUY_COINS);
        Config::isMobile();
        Config::isAnonymous();
        Config::assetUrl("picture.png");
        config.getValueFor(Config::KEY_MAIN_URL, "http://main.test/").toText();
    }
}

/// The advert list, and what a popup reads of the advert that it picks.
void adverts(std::string_view input) {
    FreshProcess process{std::string(input)};
    make<AdvLoader>(CLIENT_FOLDER);
    process.settle();
    const Value list = Config::Instance().getValueFor(Config::KEY_ADVS);
    for (const Value& advert : list.items()) {
        advert["CONTENT"].toText();
        advert["WIDTH"].toNumber();
        advert["HEIGHT"].toNumber();
    }
}

/// An advert's HTML on its page: laid out, painted, and clicked.
void advertView(std::string_view input) {
    FreshProcess process{std::string(input)};
    const auto view = process.host().stage().addChild(make<HtmlView>(ADVERT.width, ADVERT.height, 1.5));
    view->loadString(input);
    view->text();
    process.settle();
    process.paint();
}

/// A text field's HTML, laid out in the ways that the game's fields are.
void html(std::string_view input) {
    FreshProcess process;
    Stage& stage = process.host().stage();
    const auto wrapped = stage.addChild(make<TextField>());
    wrapped->setSize(FIELD.width, FIELD.height);
    wrapped->setWordWrap(true);
    wrapped->setHtmlText(std::string(input));
    const auto fitted = stage.addChild(make<TextField>(TextFormat{.size = 18, .align = TextAlign::Center}));
    fitted->setAutoSize(AutoSize::Center);
    fitted->setHtmlText(std::string(input));
    fitted->textWidth();
    fitted->numLines();
    fitted->textFits();
    fitted->linkBounds();
    process.paint();
}

void collectTexts(const XmlElement& group, const std::string& prefix, std::vector<std::string>& keys) {
    for (const XmlElement& child : group.children) {
        if (child.name == "group")
            collectTexts(child, prefix + child.attribute("name") + ".", keys);
        else if (child.name == "add" && keys.size() < MOST_SHOWN)
            keys.push_back(prefix + child.attribute("key"));
    }
}

/// A locale's texts, as the client reads them on starting, and some of them shown as the screens show them.
void lexicon(std::string_view input) {
    FreshProcess process;
    const auto file = parseXml(input);
    if (!file)
        return;
    Lexicon::parseXML(*file);
    std::vector<std::string> keys;
    collectTexts(*file, "", keys);
    Stage& stage = process.host().stage();
    for (const std::string& key : keys) {
        const std::string text = StringUtils::substitute(Lexicon::get(key), 12, "Ada", Value::list({1, 2}));
        const auto field = stage.addChild(make<TextField>(TextFormat{.size = 14}, text));
        field->setWordWrap(true);
        field->setWidth(FIELD.width);
    }
    process.paint();
}

/// The ticker's news file, and its first items as the ticker shows them.
void ticker(std::string_view input) {
    FreshProcess process{std::string(input)};
    Config::Instance().addValue(Config::KEY_CLIENT_FOLDER_URL, CLIENT_FOLDER);
    TickerModel& model = TickerModel::instance();
    model.updateData({.gameFeed = false, .gameFeedAggregated = false, .portfolio = false});
    process.settle();
    Stage& stage = process.host().stage();
    int shown = 0;
    for (const Ref<NewsVO>& news : model.newsItems()) {
        if (shown++ == MOST_SHOWN)
            break;
        const auto item = stage.addChild(make<TickerViewItem>(
            TickerItemVO{news->id, TickerItemVO::TICKER_TYPE_NEWS, news->body, news->image, news}));
        item->setTytle(news->title);
    }
    process.settle();
    process.paint();
}

/// A sound list in XML, read, written out and read again, with its texts' placeholders filled.
void soundList(std::string_view input) {
    FreshProcess process;
    const auto file = parseXml(input);
    if (!file)
        return;
    const auto read = make<KeyedList>("read");
    read->from(*file);
    const auto copy = make<KeyedList>("copy");
    copy->from(read->exportXml());
    require(copy->length() == read->length(), "a sound list keeps its entries through XML");
    int filled = 0;
    for (const Ref<ListItem>& entry : read->items()) {
        if (filled++ == MOST_SHOWN)
            break;
        read->item(entry->id);
    }
    read->toListString();
    read->dispose();
    copy->dispose();
}

} // namespace

const std::vector<Harness>& harnesses() {
    static const std::vector<Harness> all{
        {"json", json}, {"environment", environment}, {"adverts", adverts}, {"advert-view", advertView},
        {"html", html}, {"lexicon", lexicon},         {"ticker", ticker},   {"sound-list", soundList},
    };
    return all;
}

} // namespace vq::fuzz
