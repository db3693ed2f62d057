/*
 * Settles the app's language when the manager is made, then loads each module's texts on request
 * and looks them up. A load goes through Read to the file reader and comes back in HandleRead,
 * which tries English once when the language has no file, stores the result, calls the waiting
 * callback and raises OnModuleLanguageLoaded. Lookups use only what is stored by then and
 * otherwise give back the text they were asked for.
 */
#include "shell/localisation/QZBaseLanguageManager.h"

#include "common/helpers/QZLogger.h"
#include "engine/ui/UIGraphics.h"
#include "shell/framework/data/QZBaseRuntimeCoreData.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/localisation/QZBaseLanguageTagToName.h"

namespace {

constexpr std::string_view Tag = "<color=magenta>QZBaseLanguageManager</color>";

// The device's language counts only when its enum name is in the build's list of supported
// languages. Otherwise the build's default applies, and English when that name cannot be parsed.
QZBaseLanguage ChooseLanguage(const BuildInformationData& build) {
    const QZBaseLanguage device = QZBaseLanguageChecker::GetLanguage();
    if (Contains(build.supportedLanguages, EnumName(device))) return device;
    QZLogger::Log(Tag, EnumName(device) + " is not supported, switching to Default Language");
    const auto fallback = ParseEnum<QZBaseLanguage>(build.defaultLanguage, true);
    if (!fallback) Log::Warning("QZBaseLanguageManager: the default language '{}' is unknown", build.defaultLanguage);
    return fallback.value_or(QZBaseLanguage::English);
}

} // namespace

// The runtime data is read afresh: asking the framework for it would boot it, and the boot asks for this.
QZBaseLanguageManager::QZBaseLanguageManager()
    : QZBaseLanguageManager(QZBaseData::GetRuntimeCoreData().buildInformationData) {}

// The language is chosen before anything is read, since later loads ask for it. Norwegian, for
// example, has no tag, so UIText gets "en" while `language` stays Norwegian.
QZBaseLanguageManager::QZBaseLanguageManager(const BuildInformationData& build)
    : language(ChooseLanguage(build)), languageFileReader(build.platform) {
    QZLogger::Log(Tag, "Language is set to " + EnumName(language));
    // A language without a tag has no texts of its own, and shows the English ones.
    const std::string_view tag = QZBaseLanguageTagToName::Of(language);
    UIText::SetLanguage(std::string(tag.empty() ? QZBaseLanguageTagToName::English : tag));
}

bool QZBaseLanguageManager::IsCurrentLanguageEnglish() const {
    using enum QZBaseLanguage;
    return language == English || language == EnglishAU || language == EnglishGB;
}

bool QZBaseLanguageManager::IsCurrentLanguageChinese() const {
    return IsChinese(language);
}

void QZBaseLanguageManager::LoadModuleLanguage(const std::string& moduleKey, Callback<> onComplete) {
    QZLogger::Log(Tag, "Loading language files for module with key " + moduleKey);
    if (IsModuleLanguageLoaded(moduleKey)) return onComplete();
    // Stored before the read starts, so that HandleRead finds it. A second call during the read
    // replaces the callback and starts no second read.
    pendingCallbacks[moduleKey] = std::move(onComplete);
    if (!languageFileReader.IsReadingLanguageFile(moduleKey)) Read(moduleKey, language);
}

void QZBaseLanguageManager::Read(const std::string& moduleKey, QZBaseLanguage wanted) {
    languageFileReader.ReadLanguageFile(moduleKey, wanted, {this, &QZBaseLanguageManager::HandleRead});
}

void QZBaseLanguageManager::HandleRead(const std::string& moduleKey, QZBaseLanguage read,
                                       const std::optional<ModuleTexts>& texts) {
    // The test for English ends the fallback: a module without an English file goes on with no
    // texts instead of being read again.
    if (!texts && read != QZBaseLanguage::English) {
        QZLogger::Log(Tag,
                      fmt::format("No language files loaded for module with key {} for {}", moduleKey, EnumName(read)));
        return Read(moduleKey, QZBaseLanguage::English);
    }
    QZLogger::Log(Tag, fmt::format("Language files loaded for module with key {} for {}", moduleKey, EnumName(read)));
    // Keeps the language that was really read, so a French app whose module fell back to English
    // gets false from IsModuleLanguageSupported. A module without any file is stored with empty
    // texts and counts as loaded.
    modules[moduleKey] = {read, texts.value_or(ModuleTexts())};
    // The callback is taken out before it runs, so it runs once. The module is already stored, so
    // the callback can look up texts, and it comes before the listeners of the event.
    std::exchange(pendingCallbacks[moduleKey], {})();
    OnModuleLanguageLoaded.Raise(moduleKey);
}

bool QZBaseLanguageManager::IsModuleLanguage(std::string_view moduleKey, QZBaseLanguage moduleLanguage) const {
    const auto module = modules.find(moduleKey);
    return module != modules.end() && module->second.language == moduleLanguage;
}

std::string QZBaseLanguageManager::GetModuleLocalizedText(std::string_view moduleKey, std::string_view text,
                                                          bool isCustom) const {
    if (isGameAllowToOverride) QZLogger::Log(Tag, "Project force override language");
    const auto module = modules.find(moduleKey);
    if (module == modules.end()) return std::string(text);
    const auto& [normal, custom] = module->second.texts;
    // A custom text needs both an entry and permission, from this call or from the game-wide
    // switch. Without an entry, even a custom lookup goes on to the normal texts, then to `text`
    // itself.
    if (const auto found = custom.find(text); found != custom.end() && (isCustom || isGameAllowToOverride))
        return found->second;
    const auto found = normal.find(text);
    return found != normal.end() ? found->second : std::string(text);
}

void QZBaseLanguageManager::ToggleIsGameAllowToOverrideLocalization(bool canOverride) {
    QZLogger::Log(Tag, fmt::format("game is {}allowed to override localization.", canOverride ? "" : "not "));
    isGameAllowToOverride = canOverride;
}
