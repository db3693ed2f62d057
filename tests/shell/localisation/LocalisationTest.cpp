#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/localisation/QZBaseSFXPlayer.h"
#include "support/EngineTest.h"

using LocalisationTest = EngineTest;
using enum QZBaseLanguage;

TEST_F(LocalisationTest, TheLocaleGivesTheLanguage) {
    const std::pair<const char*, QZBaseLanguage> cases[] = {
        {"en", English},
        {"en_US", English},
        {"en_IE", EnglishGB},
        {"en_NZ", EnglishAU},
        {"zh", ChineseSimplified},
        {"zh_HK", ChineseTraditional},
        {"zh-Hant", ChineseTraditional},
        {"de_DE.UTF-8", German},
        {"nb_NO", Norwegian},
        {"ar_EG", English},
    };
    for (const auto& [locale, language] : cases) {
        Device::Profile().SetLocale(locale);
        EXPECT_EQ(QZBaseLanguageChecker::GetLanguage(), language) << locale;
    }
}

TEST_F(LocalisationTest, ALanguageThatIsNotOfferedGivesWayToTheDefault) {
    for (const auto& [name, language] : {std::pair("german", German), std::pair("Elvish", English)}) {
        options.settings = Yaml::Parse(
            fmt::format("QZBaseRuntimeData: {{buildInformationData: {{supportedLanguages: [], defaultLanguage: {}}}}}",
                        name),
            "test");
        Restart();
        EXPECT_EQ(QZBaseLanguageManager::Instance().Language(), language);
    }
}

TEST_F(LocalisationTest, AModuleLoadsInItsLanguageOrElseInEnglish) {
    for (const auto& [locale, yes] : {std::pair("zh_CN", "是"), std::pair("fi_FI", "Yes")}) {
        Restart();
        Device::Profile().SetLocale(locale);
        QZBaseLanguageManager& languages = QZBaseLanguageManager::Instance();
        std::string called;
        languages.LoadModuleLanguage("QZBase", {this, [&] { called += "replaced "; }});
        languages.LoadModuleLanguage("QZBase", {this, [&] { called += "newest "; }});
        languages.LoadModuleLanguage("NoSuchModule");
        Step(4);
        languages.LoadModuleLanguage("NoSuchModule", {this, [&] { called += "at once"; }});

        EXPECT_EQ(called, "newest at once");
        EXPECT_EQ(languages.GetModuleLocalizedText("QZBase", "Yes", true), yes);
        EXPECT_EQ(languages.GetModuleLocalizedText("QZBase", "Perhaps"), "Perhaps");
        EXPECT_EQ(languages.IsModuleLanguageSupported("QZBase"), languages.IsCurrentLanguageChinese());
    }
}

TEST_F(LocalisationTest, ALanguageFileKeepsWhatIsWellFormed) {
    ExpectError("The msgid \"Play\" already exists with a value of \"Again\"");
    const char* global = "msgid \"\"\nmsgstr \"\"\n\"Header\"\n"
                         "msgid \"Play\"\r\nmsgstr \"Abspielen\"\r"
                         "msgid \"Play\"\nmsgstr \"Again\"\n"
                         "msgid \"Parted\"\n# comment\nmsgstr \"Lost\"\n"
                         "msgid \"\nmsgstr \"Cut off\"\n"
                         "msgid \"Cut off\"\nmsgstr \"\n"
                         "msgid \"Blank\"\nmsgstr \"  \"\n"
                         R"(msgid "a\nb")"
                         "\n"
                         R"(msgstr "\"a\"\nb\u00e9\ud83e\udd8a \q \u12")"
                         "\nmsgid \"Last\"";
    EXPECT_EQ(QZBaseLanguageFileReader::Merge("msgid \"Play\"\nmsgstr \"Spielen\"", global),
              (LanguageDictionary{{"Play", "Spielen"}, {"a\\nb", "\"a\"\nbé🦊 \\q \\u12"}}));
}

TEST_F(LocalisationTest, OnlyASpokenClipThatEndsByItselfIsReported) {
    Device::Profile().SetLocale("en_GB");
    const Ref<QZBaseSFXPlayer> player = QZBaseSFXPlayer::Instance();
    std::vector<int> ended;
    player->OnSFXPlaybackComplete.Add(this, [&](int id) { ended.push_back(id); });

    player->SetCanPlaySFX(false);
    EXPECT_EQ(player->PlayLocalizedSFX("ParentalGuidance", false), QZBaseSFXPlayer::EmptySoundID);
    const int replaced = player->PlayLocalizedSFX("ParentalGuidance", true);
    const int heard = player->PlayLocalizedSFX("ParentalGuidance", true);
    EXPECT_EQ(player->Get<AudioSource>()->Clip().Name(), "ParentalGuidance_English");
    player->StopSFX(replaced);
    Run(6);
    EXPECT_EQ(ended, std::vector{heard});
}
