#pragma once

#include "engine/Prelude.h"
#include "shell/localisation/QZBaseLanguage.h"

/// Translations by their English source text.
using LanguageDictionary = std::map<std::string, std::string, std::less<>>;

/// One module's texts in one language.
struct ModuleTexts {
    LanguageDictionary normal;
    /// What the game says in place of the framework's own words.
    LanguageDictionary custom;
};

/// What a translation lacks or changes of one English text.
struct TranslationFault {
    std::string source;
    std::string problem;
    bool operator==(const TranslationFault&) const = default;
};

/// Reads a module's language files, assets/text/<module>/Language/<language>.po, in the background.
/// They hold a `msgid` line and a `msgstr` line for each text, with no continuation lines, plurals or contexts.
class QZBaseLanguageFileReader : public Tracked {
public:
    /// Without texts when the module has no file for the language.
    using Completion = Callback<const std::string&, QZBaseLanguage, const std::optional<ModuleTexts>&>;

    /// The first of two entries wins, and a malformed or blank one is left out. Any thread may call these three.
    static LanguageDictionary Parse(std::string_view text);
    static LanguageDictionary Merge(std::string_view platformText, std::string_view globalText);
    /// What a translation lacks or changes of the English texts: a text left out or blank, one whose placeholders,
    /// tags or line breaks differ, and one that English does not have.
    static std::vector<TranslationFault> CompareWithEnglish(const LanguageDictionary& english,
                                                            const LanguageDictionary& translated);
    /// The parts of a text that a translation keeps as they are, sorted: placeholders such as {0} and [permission],
    /// markup tags and line breaks.
    static std::vector<std::string> FixedParts(std::string_view text);
    /// The line of a file's text where the msgid `source` stands.
    static std::optional<int> LineOf(std::string_view fileText, std::string_view source);
    /// Turns \n, \", \u00e9 and the like into what they stand for, and leaves any other sequence as it is.
    static std::string Unescape(std::string_view text);

    explicit QZBaseLanguageFileReader(std::string platform) : platform(std::move(platform)) {}

    bool IsReadingLanguageFile(const std::string& moduleKey) const { return reading.contains(moduleKey); }
    /// One read of a module at a time; the callback may start the next.
    void ReadLanguageFile(const std::string& moduleKey, QZBaseLanguage language, const Completion& onComplete);
    std::string GetLanguageFilePath(std::string_view moduleKey, QZBaseLanguage language, bool isCustom,
                                    bool isPlatformSpecific) const;

private:
    std::string platform;
    std::set<std::string> reading;
};
