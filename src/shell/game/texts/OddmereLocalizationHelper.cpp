/*
 * Fetches translated texts from two language modules, unescapes them and puts in the app's title.
 * Initialize starts both loads, and the event is raised once the game's module has arrived. Texts
 * of that module asked for by message alone are cached, while those of the quit question are
 * looked up on each call.
 */
#include "shell/game/texts/OddmereLocalizationHelper.h"

#include "shell/game/family/OddmereGameName.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace {

struct State {
    bool initialized = false;
    // Finished texts by their reference text, with the title already put in. As entries are not
    // renewed, a text should first be asked for after the game's module has loaded.
    std::map<std::string, std::string> localizedMessagesDictionary;
    Event<const std::string&> onLocalizationLoaded;
};

constinit PerRun<State> state;

} // namespace

namespace OddmereLocalizationHelper {

void Initialize() {
    if (std::exchange(state->initialized, true)) return;
    const std::string gameModule(ModuleKeyOddmere);
    // Loaded without a callback, so its arrival does not raise the event.
    QZBaseLanguageManager::Instance().LoadModuleLanguage(std::string(QuitGameConfirm));
    // The callback holds its own copy of the module's name, as it may run after this function has
    // returned.
    QZBaseLanguageManager::Instance().LoadModuleLanguage(
        gameModule, {nullptr, [gameModule] { OnLocalizationLoaded().Raise(gameModule); }});
}

Event<const std::string&>& OnLocalizationLoaded() {
    return state->onLocalizationLoaded;
}

bool IsModuleLanguageLoaded(std::string_view moduleKey) {
    return QZBaseLanguageManager::Instance().IsModuleLanguageLoaded(moduleKey);
}

std::string GetLocalizedMessage(std::string_view moduleKey, std::string_view referenceString,
                                bool isCustomLocalization) {
    std::string text(referenceString);
    if (IsModuleLanguageLoaded(moduleKey))
        text = QZBaseLanguageManager::Instance().GetModuleLocalizedText(moduleKey, text, isCustomLocalization);
    // Unescaping comes first, so the inserted title is not unescaped. Both steps also apply to a
    // reference text that was not translated.
    return ReplaceAll(QZBaseLanguageFileReader::Unescape(text), "[GameName]",
                      OddmereGameName::GetTitleText(QZBaseLanguageChecker::GetLanguage()));
}

std::string GetLocalizedMessage(std::string_view targetMessage) {
    // Inserts an empty text only if the message is new, and isNew then tells that it must be
    // filled.
    const auto [entry, isNew] = state->localizedMessagesDictionary.try_emplace(std::string(targetMessage));
    if (isNew) entry->second = GetLocalizedMessage(ModuleKeyOddmere, targetMessage);
    return entry->second;
}

std::string LocalizedOk() {
    return GetLocalizedMessage("OK");
}

std::string LocalizedCancel() {
    return GetLocalizedMessage("Cancel");
}

std::string LocalizedYes() {
    // Goes past the cache, so the translation shows as soon as the quit module has loaded.
    return GetLocalizedMessage(QuitGameConfirm, "Yes");
}

std::string LocalizedNo() {
    return GetLocalizedMessage(QuitGameConfirm, "No");
}

std::string QuitGameHeader() {
    return GetLocalizedMessage(QuitGameConfirm, "Are you sure you want to exit the app?");
}

} // namespace OddmereLocalizationHelper

std::string_view OddmereTitleTextHelper::GetTitleText(QZBaseLanguage language) {
    // Other languages get the Latin title. The views point to literals and so stay valid.
    switch (language) {
    case QZBaseLanguage::ChineseSimplified: return "奥德米尔";
    case QZBaseLanguage::ChineseTraditional: return "奧德米爾";
    case QZBaseLanguage::Japanese: return "オドミア";
    case QZBaseLanguage::Korean: return "오드미어";
    case QZBaseLanguage::Russian: return "Оддмир";
    default: return "Oddmere";
    }
}
