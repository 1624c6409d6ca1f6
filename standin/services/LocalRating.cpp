/*
 * Decides when to ask for a rating, from counts and times kept in local storage. A counted launch
 * or event is stored, then isDue tests the totals, and a due prompt goes up as a sheet whose
 * buttons lead to close. create has to supply the prompt before the first count, since the
 * thresholds and waiting times come from it.
 */
#include "standin/services/LocalRating.h"

#include "runtime/base/Clock.h"
#include "runtime/storage/LocalStore.h"
#include "standin/services/Sheet.h"

namespace vq::standin {

namespace {

constexpr const char* LAUNCHES = "launches";
constexpr const char* EVENTS = "events";
constexpr const char* QUIET_UNTIL = "quietUntil";
constexpr const char* ANSWERED = "answered";

LocalStore counts() {
    return LocalStore("standin_rating");
}

void keepQuietFor(int days) {
    counts().set(QUIET_UNTIL, wallClockMilliseconds() + Milliseconds(std::chrono::days(days)).count());
}

} // namespace

void LocalRating::countLaunch() {
    count(LAUNCHES);
}

void LocalRating::countEvent() {
    count(EVENTS);
}

void LocalRating::count(const char* key) {
    // The waiting time starts with the first count and is stored, so later counts do not extend
    // it. 3 days needed put its end 259,200,000 milliseconds ahead.
    if (counts().get(QUIET_UNTIL).isNull())
        keepQuietFor(m_prompt.daysNeeded);
    counts().set(key, counts().get(key).toInt() + 1);
    if (isDue())
        showPrompt(m_prompt.title, m_prompt.message);
}

bool LocalRating::isDue() const {
    const LocalStore stored = counts();
    const bool hasPlayedEnough =
        stored.get(LAUNCHES).toInt() >= m_prompt.launchesNeeded && stored.get(EVENTS).toInt() >= m_prompt.eventsNeeded;
    return hasPlayedEnough && !stored.get(ANSWERED) && wallClockMilliseconds() >= stored.get(QUIET_UNTIL).toNumber();
}

void LocalRating::showPrompt(const std::string& title, const std::string& message) {
    // Until close clears the flag, no second sheet opens. A direct call does not go through the
    // thresholds of isDue.
    if (std::exchange(m_isShowing, true))
        return;
    const auto closeWith = [this](const char* notice) { return Task{this, [this, notice] { close(notice); }}; };
    Sheet::show({.icon = "standin_icon_rating",
                 .title = title,
                 .heading = "Enjoying Velquist?",
                 .message = message,
                 .choices = {{m_prompt.rateLabel, closeWith(RATE_SELECTED)},
                             {m_prompt.laterLabel, closeWith(LATER_SELECTED)},
                             {m_prompt.neverLabel, closeWith(NEVER_SELECTED)}}});
    post({this, [this] { dispatchEvent(Event(PROMPT_SHOWN)); }});
}

void LocalRating::close(const char* notice) {
    m_isShowing = false;
    // The counts stay, so after "later" the first count past the new quiet time prompts again. Any
    // other answer stops counted prompts until resetCounts.
    if (std::string_view(notice) == LATER_SELECTED)
        keepQuietFor(m_prompt.daysBetweenPrompts);
    else
        counts().set(ANSWERED, true);
    dispatchEvent(Event(notice));
}

void LocalRating::resetCounts() {
    for (const char* key : {LAUNCHES, EVENTS, QUIET_UNTIL, ANSWERED})
        counts().remove(key);
}

} // namespace vq::standin
