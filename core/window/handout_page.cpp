// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/handout_page.h"

#include "core/texts/translatable.h"
#include "core/window/handout.h"

#include <algorithm>

namespace bahnwender::handoutPage {

namespace {

// Decides what a class is given: a short setting text, and either a link with a QR code or the
// reason why there is no code. HandedOutText reduces the current setting to text, which is meant
// to be passed on to ContentFor together with an address. ContentFor asks IsWebAddress and then
// fills either the code or the message, never both. Nothing is kept between calls.
constexpr const char* noWebAddress = QT_TRANSLATE_NOOP("Handout", "Kein QR-Code: Die Adresse der Web-Ausgabe ist nicht eingestellt. Ein Administrator trägt sie als web-address in /etc/xdg/bahnwender/bahnwender.conf ein (oder: bahnwender --web-address URL).");
constexpr const char* openedFromFile = QT_TRANSLATE_NOOP("Handout", "Kein QR-Code: Diese Seite ist aus einer Datei geöffnet, deren Adresse auf den Tablets nicht öffnet. Der App-Ordner auf dem Webserver der Schule gibt Adressen, die es tun.");

bool StartsWith(std::string_view text, std::string_view start)
{
    // substr stops at the end of a shorter text, which then compares unequal, so no length check
    // is needed.
    return text.substr(0, start.size()) == start;
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    if (address.size() > longestAddress)
        return false;
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return false;
    std::string_view rest;
    if (StartsWith(address, "http://"))
        rest = address.substr(7);
    else if (StartsWith(address, "https://"))
        rest = address.substr(8);
    else
        return false;
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.front() != ':' && host.front() != '.';
}

std::string HandedOutText(const SharedSetting& current)
{
    SharedSetting setting;
    setting.language = current.language;
    // With neither lesson nor task the slider positions are the message, so the whole setting is
    // written.
    if (current.lesson.empty() && !current.task)
        return WriteSetting(current);
    setting.lesson = current.lesson;
    // A lesson takes precedence: the open task is dropped, so that the class starts at the
    // lesson's beginning.
    if (current.lesson.empty())
        setting.task = current.task;
    // Only the keys that say something: the sliders' start values would
    // only lengthen the link and the code.
    std::string text;
    const std::string all = WriteSetting(setting);
    for (std::size_t start = 0; start < all.size();) {
        // Without a further '&' find gives npos, which min turns into the text's end; start then
        // passes the end and the loop stops.
        const std::size_t end = std::min(all.find('&', start), all.size());
        const std::string_view pair = std::string_view(all).substr(start, end - start);
        const std::string_view key = pair.substr(0, pair.find('='));
        if (key == "lesson" || key == "task" || key == "lang")
            text += (text.empty() ? "" : "&") + std::string(pair);
        start = end + 1;
    }
    return text;
}

Content ContentFor(std::string_view settingText, std::string_view address, const Translator& translator)
{
    const std::string text(settingText);
    if (IsWebAddress(address)) {
        const std::string link = PageAddressWith(address, text);
        return {link, link, {}};
    }
    // Only an empty address counts as not configured; any other that IsWebAddress refuses gets the
    // message about a file.
    const char* why = address.empty() ? noWebAddress : openedFromFile;
    return {text, {}, translator.Translate("Handout", why)};
}

} // namespace bahnwender::handoutPage
