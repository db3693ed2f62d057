/*
 * Maps the device's locale to one of the framework's languages. Chinese and English depend on the
 * region or script as well; the others go by language code alone, and an unknown code gives
 * English with a log entry.
 */
#include "shell/localisation/QZBaseLanguageChecker.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"

namespace {

using enum QZBaseLanguage;

// Indonesian and Norwegian have several codes, which lead to the same language.
constexpr std::pair<std::string_view, QZBaseLanguage> LanguageCodes[] = {
    {"da", Danish},     {"nl", Dutch},      {"fi", Finnish},   {"fr", French},   {"de", German},
    {"id", Indonesian}, {"in", Indonesian}, {"it", Italian},   {"ja", Japanese}, {"ko", Korean},
    {"nb", Norwegian},  {"nn", Norwegian},  {"no", Norwegian}, {"pl", Polish},   {"pt", Portuguese},
    {"ru", Russian},    {"es", Spanish},    {"sv", Swedish},   {"th", Thai},     {"tr", Turkish},
};

} // namespace

QZBaseLanguage QZBaseLanguageChecker::GetLanguage() {
    const std::vector<std::string> locale = Split(ToLower(Device::Profile().locale), '_');
    const auto hasAny = [&](std::initializer_list<std::string_view> tags) {
        // Skips the language code itself, so that "in" can mean India here and Indonesian in the
        // table. For example, "en_IN" becomes "en" and "in", which gives EnglishGB.
        return std::any_of(locale.begin() + 1, locale.end(),
                           [&](const std::string& tag) { return Contains(tags, tag); });
    };

    if (locale[0] == "zh") return hasAny({"tw", "hk", "hant"}) ? ChineseTraditional : ChineseSimplified;
    if (locale[0] == "en")
        return hasAny({"gb", "ie", "in", "za", "sg"}) ? EnglishGB : hasAny({"au", "nz"}) ? EnglishAU : English;
    for (const auto& [code, language] : LanguageCodes)
        if (locale[0] == code) return language;

    QZLogger::Log("<color=magenta>QZBaseLanguageChecker</color>",
                  "Unable to parse language string. Setting language to: English\n");
    return English;
}
