/*
 * Reads language files of msgid and msgstr lines into dictionaries from the English text to the
 * translation. ReadLanguageFile works out four paths, lets the worker pool read, parse and merge
 * them into a plain and a custom dictionary, and hands both to the callback. Platform texts win
 * over global ones. A check over the language files uses the same Parse and reports translations
 * that are missing or whose fixed parts differ from the English.
 */
#include "shell/localisation/QZBaseLanguageFileReader.h"

#include "common/helpers/QZLogger.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/drawing/TextLayout.h"
#include "engine/services/WorkerPool.h"
#include "shell/localisation/QZBaseLanguageTagToName.h"

namespace {

constexpr std::string_view Tag = "QZBaseLanguageFileReader";
constexpr std::string_view LanguageFileDirectory = "Language/";
constexpr std::string_view LanguageFileCustomDirectory = "LanguageCustom/";
constexpr std::string_view LanguageFilePlatformSpecificDirectory = "PlatformSpecific";
constexpr std::string_view LanguageFileExtension = ".po";
constexpr std::string_view PrefixMsgId = "msgid \"";
constexpr std::string_view PrefixMsgStr = "msgstr \"";

/// What stands between the prefix and the closing quote.
std::optional<std::string_view> Quoted(std::string_view line, std::string_view prefix) {
    // A bare prefix has no closing quote, and the length below would wrap around. The last
    // character is taken for the quote: the line msgid "Play" has 12 characters, which gives 12 -
    // 7 - 1 = 4 for the text.
    if (!line.starts_with(prefix) || line.size() == prefix.size()) return std::nullopt;
    return line.substr(prefix.size(), line.size() - prefix.size() - 1);
}

/// Takes one escape sequence off the front of `text`, when it starts with a valid one.
std::optional<std::string> TakeEscape(std::string_view& text) {
    // The two strings pair by position: 'n' is the seventh letter and the line break the seventh
    // control.
    constexpr std::string_view Letters = "abtrvfne", Controls = "\a\b\t\r\v\f\n\x1b";
    constexpr size_t UnitLength = 6;
    if (text.size() < 2 || text[0] != '\\') return std::nullopt;

    if (text[1] == 'u') {
        // JSON spells these the same way, pairs of surrogates included.
        for (const size_t length : {UnitLength, 2 * UnitLength}) {
            // Six characters are tried first and suffice for a plain escape. Half of a surrogate
            // pair does not parse alone, so both halves are then tried as twelve.
            const auto parsed = Json::TryParse(fmt::format("\"{}\"", text.substr(0, length)));
            if (!parsed) continue;
            // The text can be shorter than twelve, and removing more than it holds is undefined.
            text.remove_prefix(std::min(length, text.size()));
            return parsed->AsText();
        }
        return std::nullopt;
    }
    const size_t letter = Letters.find(text[1]);
    // Punctuation stands for itself, such as an escaped quote. Before other characters the
    // backslash is no escape, and Unescape copies it.
    if (letter == Letters.npos && !std::ispunct(static_cast<unsigned char>(text[1]))) return std::nullopt;
    const char meant = letter == Letters.npos ? text[1] : Controls[letter];
    text.remove_prefix(2);
    return std::string(1, meant);
}

// Every language that has a tag comes with every module's English texts, each translated.
const AssetCheck languageCheck("language files", [] {
    // Parsing logs each text that is given twice.
    for (const Assets::File& file : Assets::List("", LanguageFileExtension)) {
        if (!ParseEnum<QZBaseLanguage>(file.Stem())) Log::Error("{}: is named after no language", file.fullPath);
        // Named for its use further down; up to the test of the stem it can be any language's
        // text.
        const std::string englishText = Assets::ReadText(file.path).value();
        const auto texts = QZBaseLanguageFileReader::Parse(englishText);
        const auto at = [&](std::string_view source) {
            return fmt::format("{}:{}", file.fullPath,
                               QZBaseLanguageFileReader::LineOf(englishText, source).value_or(1));
        };
        for (const auto& [source, text] : texts)
            if (source.find("\\\"") != source.npos)
                Log::Error("{}: the msgid \"{}\" is looked up as it is written, quotes unescaped", at(source), source);
        const auto language = ParseEnum<QZBaseLanguage>(file.Stem());
        const std::string_view tag = language ? QZBaseLanguageTagToName::Of(*language) : "";
        for (const auto& [source, text] : texts)
            if (TextLayout(text, {.language = std::string(tag.empty() ? "en" : tag)}).UnknownGlyphCount() > 0)
                Log::Error("{}: no font draws every letter of \"{}\"", at(source), text);
        // The comparison starts from each module's plain English file; custom and platform folders
        // end differently and drop out here.
        if (file.Stem() != "English" || !file.Folder().ends_with("/Language")) continue;
        for (const QZBaseLanguage language : EnumValues<QZBaseLanguage>()) {
            if (language == QZBaseLanguage::English || QZBaseLanguageTagToName::Of(language).empty()) continue;
            const std::string path = fmt::format("{}/{}{}", file.Folder(), EnumName(language), LanguageFileExtension);
            const std::string fullPath =
                fmt::format("{}/{}{}", std::string_view(file.fullPath).substr(0, file.fullPath.rfind('/')),
                            EnumName(language), LanguageFileExtension);
            const auto text = Assets::ReadText(path);
            if (!text) {
                Log::Error("{}: is missing", fullPath);
                continue;
            }
            for (const auto& [source, problem] :
                 QZBaseLanguageFileReader::CompareWithEnglish(texts, QZBaseLanguageFileReader::Parse(*text))) {
                // A text that is left out is named where English has it.
                if (const auto line = QZBaseLanguageFileReader::LineOf(*text, source))
                    Log::Error("{}:{}: \"{}\" {}", fullPath, *line, source, problem);
                else
                    Log::Error("{}: \"{}\" is missing from {}", at(source), source, fullPath);
            }
        }
    }
});

} // namespace

std::string QZBaseLanguageFileReader::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const auto meant = TakeEscape(text)) {
            plain += *meant;
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

LanguageDictionary QZBaseLanguageFileReader::Parse(std::string_view text) {
    // Windows line ends go first: turned one by one, they would become two breaks and part a msgid
    // from its msgstr.
    const auto lines = Split(ReplaceAll(ReplaceAll(std::string(text), "\r\n", "\n"), "\r", "\n"), '\n');
    LanguageDictionary dictionary;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].starts_with(PrefixMsgId)) continue;
        // The key keeps its escapes as written; only the value is unescaped.
        const auto key = Quoted(lines[i], PrefixMsgId);
        // The line after a msgid is used up in any case; if it is no msgstr, the value stays empty
        // and nothing is stored.
        const std::string value = Unescape(Quoted(lines[++i], PrefixMsgStr).value_or(""));
        if (!key) continue;
        // The first text of a msgid wins. A blank one is not stored, so it counts as missing in
        // CompareWithEnglish and lets the global text through in Merge.
        if (dictionary.contains(*key))
            QZLogger::LogError(Tag, fmt::format("The msgid \"{}\" already exists with a value of \"{}\"", *key, value));
        else if (!Trim(value).empty())
            dictionary.emplace(*key, value);
    }
    return dictionary;
}

std::vector<TranslationFault> QZBaseLanguageFileReader::CompareWithEnglish(const LanguageDictionary& english,
                                                                           const LanguageDictionary& translated) {
    std::vector<TranslationFault> faults;
    for (const auto& [source, text] : english) {
        const auto found = translated.find(source);
        if (found == translated.end())
            faults.push_back({source, "is missing, or blank"});
        else if (FixedParts(found->second) != FixedParts(text))
            faults.push_back({source, "changes the placeholders, tags or line breaks"});
    }
    for (const auto& [source, text] : translated)
        if (!english.contains(source)) faults.push_back({source, "is not among the English texts"});
    return faults;
}

std::vector<std::string> QZBaseLanguageFileReader::FixedParts(std::string_view text) {
    std::vector<std::string> parts;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') parts.emplace_back("\n");
        const char close = text[at] == '{' ? '}' : text[at] == '<' ? '>' : text[at] == '[' ? ']' : '\0';
        const size_t end = close ? text.find(close, at) : text.npos;
        if (end == text.npos) continue;
        parts.emplace_back(text.substr(at, end + 1 - at));
        // Jumping to the closing bracket keeps what is inside from counting again.
        at = end;
    }
    // Sorted, since a translation may put the parts in another order: "{0} of {1}" and "{1}: {0}"
    // both give {0}, {1}.
    std::ranges::sort(parts);
    return parts;
}

std::optional<int> QZBaseLanguageFileReader::LineOf(std::string_view fileText, std::string_view source) {
    // The closing quote and the break make the whole line match, so "Play" does not find "Play
    // again".
    const std::string line = fmt::format("{}{}\"\n", PrefixMsgId, source);
    size_t at = fileText.starts_with(line) ? 0 : fileText.find("\n" + line);
    if (at == fileText.npos) return std::nullopt;
    return int(std::ranges::count(fileText.substr(0, at + (at > 0)), '\n')) + 1;
}

LanguageDictionary QZBaseLanguageFileReader::Merge(std::string_view platformText, std::string_view globalText) {
    LanguageDictionary merged = Parse(platformText);
    // Keys that are already there are left alone by merge, so the platform's text stays.
    merged.merge(Parse(globalText));
    return merged;
}

std::string QZBaseLanguageFileReader::GetLanguageFilePath(std::string_view moduleKey, QZBaseLanguage language,
                                                          bool isCustom, bool isPlatformSpecific) const {
    // With "PopOut", German and the platform flag alone this gives
    // PopOut/Language/PlatformSpecific/, the platform, then /German.po.
    return fmt::format("{}/{}{}{}{}", moduleKey, isCustom ? LanguageFileCustomDirectory : LanguageFileDirectory,
                       isPlatformSpecific ? fmt::format("{}/{}/", LanguageFilePlatformSpecificDirectory, platform) : "",
                       EnumName(language), LanguageFileExtension);
}

void QZBaseLanguageFileReader::ReadLanguageFile(const std::string& moduleKey, QZBaseLanguage language,
                                                const Completion& onComplete) {
    reading.insert(moduleKey);
    const auto path = [&](bool isCustom, bool isPlatformSpecific) {
        return GetLanguageFilePath(moduleKey, language, isCustom, isPlatformSpecific);
    };
    // Carries the result from the worker to the delivery and stays empty when there is no global
    // file.
    const auto texts = std::make_shared<std::optional<ModuleTexts>>();

    const auto read = [texts, global = path(false, false), forPlatform = path(false, true), custom = path(true, false),
                       customForPlatform = path(true, true)] {
        // The platform and custom files are optional and count as empty when absent.
        const auto textOf = [](const std::string& file) { return Assets::ReadText(file).value_or(""); };
        if (!Assets::Find(global)) return;
        *texts = {Merge(textOf(forPlatform), textOf(global)), Merge(textOf(customForPlatform), textOf(custom))};
    };
    const auto deliver = [this, texts, moduleKey, language, onComplete] {
        // Erased first, so the callback already finds the module no longer being read.
        reading.erase(moduleKey);
        onComplete(moduleKey, language, *texts);
    };
    WorkerPool::Run(read, {this, deliver});
}
