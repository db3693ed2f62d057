#pragma once

#include <string_view>

/// The language tags that web pages know the framework's languages by. Norwegian, Polish and Thai have none.
namespace QZBaseLanguageTagToName {

inline constexpr std::string_view ChineseSimplified = "zh-CN", ChineseTraditional = "zh-TW", Danish = "da",
                                  Dutch = "nl", English = "en", EnglishAU = "en-AU", EnglishGB = "en-GB",
                                  Finnish = "fi", French = "fr", German = "de", Indonesian = "id", Italian = "it",
                                  Japanese = "ja", Korean = "ko", Portuguese = "pt-BR", Russian = "ru", Spanish = "es",
                                  Swedish = "sv", Turkish = "tr";

} // namespace QZBaseLanguageTagToName
