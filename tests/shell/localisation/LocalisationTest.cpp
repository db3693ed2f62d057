/*
 * Checks the path from the device's locale to the words on a screen: a locale gives a language,
 * the language manager loads that language's .po file for a module, and a lookup returns the
 * translation or falls back to English. The tests set the locale after Restart() and before they
 * first ask the manager, then Step() a few frames so that loading can finish. A second group
 * parses the real .po files from the assets and compares languages with English and with each
 * other. The rest covers the parser's edge cases and the player of spoken clips, which picks its
 * clip by language.
 */
#include "engine/assets/Assets.h"
#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/localisation/QZBaseLanguageTagToName.h"
#include "shell/localisation/QZBaseSFXPlayer.h"
#include "support/EngineTest.h"

using LocalisationTest = EngineTest;
using enum QZBaseLanguage;

// GoogleTest finds this overload through the argument's type and prints each fault with it when
// two fault lists differ, so a failure names the English text and what is wrong with it.
static void PrintTo(const TranslationFault& fault, std::ostream* out) {
    *out << '"' << fault.source << "\" " << fault.problem;
}

TEST_F(LocalisationTest, TheLocaleGivesTheLanguage) {
    // The region can change the result, not just the language: en_IE goes to British English and
    // en_NZ to Australian. Both "_" and "-" separate the parts, an encoding such as ".UTF-8" is
    // ignored, and Arabic, which has no entry of its own here, gives English.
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
    // There is no Restart() between the cases, so GetLanguage() has to read the locale anew at
    // each call. A cached answer would fail from en_IE on.
    for (const auto& [locale, language] : cases) {
        Device::Profile().SetLocale(locale);
        EXPECT_EQ(QZBaseLanguageChecker::GetLanguage(), language) << locale;
    }
}

TEST_F(LocalisationTest, ALanguageThatIsNotOfferedGivesWayToTheDefault) {
    // With an empty list of supported languages no device language is offered, so the configured
    // default decides. Its name is matched whatever its case ("german"), and a name that is no
    // language ends in English.
    for (const auto& [name, language] : {std::pair("german", German), std::pair("Elvish", English)}) {
        options.settings = Yaml::Parse(
            fmt::format("QZBaseRuntimeData: {{buildInformationData: {{supportedLanguages: [], defaultLanguage: {}}}}}",
                        name),
            "test");
        // The settings are replaced first because the manager has to start with them.
        Restart();
        EXPECT_EQ(QZBaseLanguageManager::Instance().Language(), language);
    }
}

TEST_F(LocalisationTest, AModuleLoadsInItsLanguageOrElseInEnglish) {
    for (const auto& [locale, yes] : {std::pair("zh_CN", "是"), std::pair("pl_PL", "Yes")}) {
        Restart();
        Device::Profile().SetLocale(locale);
        QZBaseLanguageManager& languages = QZBaseLanguageManager::Instance();
        std::string called;
        // Both callbacks have the same owner and wait for the same module. The later one takes the
        // place of the earlier, so "replaced " must never appear in the story.
        languages.LoadModuleLanguage("QZBase", {this, [&] { called += "replaced "; }});
        languages.LoadModuleLanguage("QZBase", {this, [&] { called += "newest "; }});
        languages.LoadModuleLanguage("NoSuchModule");
        Step(4);
        // The module was already asked for and has had its frames, so this callback runs inside
        // the call. No Step() follows before the check, and a module without any files must still
        // call back, or its caller would wait for ever.
        languages.LoadModuleLanguage("NoSuchModule", {this, [&] { called += "at once"; }});

        EXPECT_EQ(called, "newest at once");
        EXPECT_EQ(languages.GetModuleLocalizedText("QZBase", "Yes", true), yes);
        // A text that the module doesn't know comes back as it was asked for, so a label shows the
        // English source and not an empty line.
        EXPECT_EQ(languages.GetModuleLocalizedText("QZBase", "Perhaps"), "Perhaps");
        // Of the two locales only zh_CN has its own file for this module. Polish has to say that
        // it is unsupported even though its lookup above gave "Yes" from the English file.
        EXPECT_EQ(languages.IsModuleLanguageSupported("QZBase"), languages.IsCurrentLanguageChinese());
    }
}

TEST_F(LocalisationTest, TheDeviceLanguagePicksItsOwnFilesAgainAfterARestart) {
    // Each row holds a locale, the language it must give and that language's word for "Yes". Thai
    // is recognised as a language but has no texts, so it shows the English word.
    const std::tuple<const char*, QZBaseLanguage, const char*> cases[] = {
        {"de_AT", German, "Ja"},     {"pt_BR", Portuguese, "Sim"}, {"zh_TW", ChineseTraditional, "是"},
        {"ja_JP", Japanese, "はい"}, {"ko_KR", Korean, "예"},      {"ru_RU", Russian, "Да"},
        {"tr_TR", Turkish, "Evet"},  {"en_AU", EnglishAU, "Yes"},  {"en_GB", EnglishGB, "Yes"},
        {"th_TH", Thai, "Yes"},
    };
    for (const auto& [locale, language, yes] : cases) {
        // The device says its language anew at every start.
        for (int run = 0; run < 2; ++run) {
            // The second run repeats the first with whatever the first has left behind, which must
            // not change the language or its files.
            Restart();
            Device::Profile().SetLocale(locale);
            QZBaseLanguageManager& languages = QZBaseLanguageManager::Instance();
            languages.LoadModuleLanguage("QZBase");
            Step(4);
            EXPECT_EQ(languages.Language(), language) << locale;
            EXPECT_EQ(languages.GetModuleLocalizedText("QZBase", "Yes"), yes) << locale;
            // A language without texts falls back to the English files.
            EXPECT_EQ(languages.IsModuleLanguageSupported("QZBase"), language != Thai) << locale;
        }
    }
}

TEST_F(LocalisationTest, ATranslationKeepsEveryTextWithItsPlaceholdersTagsAndLineBreaks) {
    const LanguageDictionary english = {{"Hello", "Hello, {0}!"},
                                        {"Read", "Read <a href=\"tos\">this</a> and <a href=\"privacy\">that</a>."},
                                        {"Two", "One\nTwo"},
                                        {"Allow", "Allow [permission]"},
                                        {"Yes", "Yes"}};
    // What has to survive is the set of placeholders, tags and line breaks, not their order: the
    // two links change places and [permission] moves to the front, and there is still no fault.
    // The wording and punctuation around them are free.
    EXPECT_EQ(QZBaseLanguageFileReader::CompareWithEnglish(
                  english, {{"Hello", "Hallo {0}!"},
                            {"Read", "Lies <a href=\"privacy\">das</a> und <a href=\"tos\">dies</a>."},
                            {"Two", "Eins\nZwei"},
                            {"Allow", "[permission] erlauben"},
                            {"Yes", "Ja"}}),
              std::vector<TranslationFault>{});
    // Each entry breaks one rule: {0} becomes {1}, one of two links is lost, a line break becomes
    // a space, [permission] is dropped, and a lone space counts as no translation. The faults
    // follow the sorted English texts, whatever the order in the file, and sources unknown to
    // English come last.
    EXPECT_EQ(QZBaseLanguageFileReader::CompareWithEnglish(
                  english, QZBaseLanguageFileReader::Parse("msgid \"Hello\"\nmsgstr \"Hallo {1}!\"\n"
                                                           "msgid \"Read\"\nmsgstr \"Lies <a href=tos>dies</a>.\"\n"
                                                           "msgid \"Two\"\nmsgstr \"Eins Zwei\"\n"
                                                           "msgid \"Allow\"\nmsgstr \"Erlauben\"\n"
                                                           "msgid \"Yes\"\nmsgstr \" \"\n"
                                                           "msgid \"Old\"\nmsgstr \"Alt\"\n")),
              (std::vector<TranslationFault>{
                  {"Allow", "changes the placeholders, tags or line breaks"},
                  {"Hello", "changes the placeholders, tags or line breaks"},
                  {"Read", "changes the placeholders, tags or line breaks"},
                  {"Two", "changes the placeholders, tags or line breaks"},
                  {"Yes", "is missing, or blank"},
                  {"Old", "is not among the English texts"},
              }));
}

TEST_F(LocalisationTest, EveryLanguageWithATagTranslatesEveryEnglishText) {
    // Counted so that the test can't pass by finding nothing: with an empty listing the loops
    // below would check no file at all. The number has to change when a module with a Language
    // folder is added or removed.
    int modules = 0;
    for (const Assets::File& file : Assets::List("text", ".po")) {
        if (file.Stem() != "English" || !file.Folder().ends_with("/Language")) continue;
        ++modules;
        const auto english = QZBaseLanguageFileReader::Parse(Assets::ReadText(file.path).value());
        for (const QZBaseLanguage language : EnumValues<QZBaseLanguage>()) {
            // A language without a tag has no translation files to demand, so it is skipped.
            if (QZBaseLanguageTagToName::Of(language).empty()) continue;
            const std::string path = fmt::format("{}/{}.po", file.Folder(), EnumName(language));
            const auto text = Assets::ReadText(path);
            // This must stop the test and not merely note a failure, because the text is
            // dereferenced right after.
            ASSERT_TRUE(text) << path;
            EXPECT_EQ(QZBaseLanguageFileReader::CompareWithEnglish(english, QZBaseLanguageFileReader::Parse(*text)),
                      std::vector<TranslationFault>{})
                << path;
        }
    }
    EXPECT_EQ(modules, 9);
}

// A grown-up who meets "OK" on one screen and another word for it on the next wonders whether it does the same.
TEST_F(LocalisationTest, EachLanguageSaysOneThingOneWayInAllItsFiles) {
    // The permission explainer keeps its own translations in its scene file, apart from the .po
    // files, so nothing but this test holds the two together.
    const Data explainers = Yaml::Parse(Assets::ReadText("shell/starter/AndroidPermission/scene.yaml").value(),
                                        "explainer")["AndroidPermissionLocalizedText"]["texts"];
    for (const QZBaseLanguage language : EnumValues<QZBaseLanguage>()) {
        if (QZBaseLanguageTagToName::Of(language).empty()) continue;
        // Each English text with the module that first says it, and how that module says it.
        std::map<std::string, std::pair<std::string, std::string>> said;
        for (const Assets::File& file : Assets::List("text", ".po")) {
            if (file.Stem() != EnumName(language) || !file.Folder().ends_with("/Language")) continue;
            for (const auto& [source, text] : QZBaseLanguageFileReader::Parse(Assets::ReadText(file.path).value())) {
                // try_emplace leaves an existing entry alone, so the first module to say a text
                // sets the standard. If one file has "OK" as "OK" and a later one as "Okay", isNew
                // is false, the texts differ, and the message names both folders.
                const auto [first, isNew] = said.try_emplace(source, file.Folder(), text);
                EXPECT_TRUE(isNew || first->second.second == text)
                    << EnumName(language) << " says \"" << source << "\" as \"" << first->second.second << "\" in "
                    << first->second.first << " and as \"" << text << "\" in " << file.Folder();
            }
        }
        const auto explainer = std::ranges::find(explainers, EnumName(language),
                                                 [](const Data& entry) { return entry["Language"].TextView(); });
        ASSERT_NE(explainer, explainers.end()) << EnumName(language);
        // at() throws if no module of this language translates "OK", so a missing text also fails
        // the test.
        EXPECT_EQ((*explainer)["Confirm"].AsText(), said.at("OK").second) << EnumName(language);
        EXPECT_EQ((*explainer)["Cancel"].AsText(), said.at("Cancel").second) << EnumName(language);
    }
}

TEST_F(LocalisationTest, ALanguageFileKeepsWhatIsWellFormed) {
    // The clash is between two entries of the same file, and the error names the later value. That
    // the module's own "Play" differs from the global one is no clash.
    ExpectError("The msgid \"Play\" already exists with a value of \"Again\"");
    // The entries that must vanish are the header with its empty msgid, a pair parted by a
    // comment, a msgid or msgstr with only its opening quote, a blank text, and a last msgid
    // without a msgstr. "Play" ends its lines once with \r\n and once with a lone \r, and its
    // duplicate is met only if both count as line ends.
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

    // With effects switched off, a clip played with false is refused and gets the empty id, while
    // true plays it all the same.
    player->SetCanPlaySFX(false);
    EXPECT_EQ(player->PlayLocalizedSFX("ParentalGuidance", false), QZBaseSFXPlayer::EmptySoundID);
    const int replaced = player->PlayLocalizedSFX("ParentalGuidance", true);
    const int heard = player->PlayLocalizedSFX("ParentalGuidance", true);
    EXPECT_EQ(player->Get<AudioSource>()->Clip().Name(), "ParentalGuidance_English");
    // This id belongs to the clip that the next one has replaced. Stopping it must not silence the
    // newer clip, which still ends by itself and is the only one reported.
    player->StopSFX(replaced);
    Run(6);
    EXPECT_EQ(ended, std::vector{heard});
}
