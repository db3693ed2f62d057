#pragma once

#include "shell/localisation/QZBaseLanguage.h"

#include <string_view>

/// The language tags that web pages know the framework's languages by. Norwegian, Polish and Thai have none.
namespace QZBaseLanguageTagToName {

inline constexpr std::string_view ChineseSimplified = "zh-CN", ChineseTraditional = "zh-TW", Danish = "da",
                                  Dutch = "nl", English = "en", EnglishAU = "en-AU", EnglishGB = "en-GB",
                                  Finnish = "fi", French = "fr", German = "de", Indonesian = "id", Italian = "it",
                                  Japanese = "ja", Korean = "ko", Portuguese = "pt-BR", Russian = "ru", Spanish = "es",
                                  Swedish = "sv", Turkish = "tr";

/// The tag of a language, empty for one that has none. These are the languages that the game's texts come in.
constexpr std::string_view Of(QZBaseLanguage language) {
    switch (language) {
    case QZBaseLanguage::ChineseSimplified: return ChineseSimplified;
    case QZBaseLanguage::ChineseTraditional: return ChineseTraditional;
    case QZBaseLanguage::Danish: return Danish;
    case QZBaseLanguage::Dutch: return Dutch;
    case QZBaseLanguage::English: return English;
    case QZBaseLanguage::EnglishAU: return EnglishAU;
    case QZBaseLanguage::EnglishGB: return EnglishGB;
    case QZBaseLanguage::Finnish: return Finnish;
    case QZBaseLanguage::French: return French;
    case QZBaseLanguage::German: return German;
    case QZBaseLanguage::Indonesian: return Indonesian;
    case QZBaseLanguage::Italian: return Italian;
    case QZBaseLanguage::Japanese: return Japanese;
    case QZBaseLanguage::Korean: return Korean;
    case QZBaseLanguage::Portuguese: return Portuguese;
    case QZBaseLanguage::Russian: return Russian;
    case QZBaseLanguage::Spanish: return Spanish;
    case QZBaseLanguage::Swedish: return Swedish;
    case QZBaseLanguage::Turkish: return Turkish;
    default: return {};
    }
}

} // namespace QZBaseLanguageTagToName
