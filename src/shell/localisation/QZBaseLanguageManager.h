#pragma once

#include "shell/localisation/QZBaseLanguageFileReader.h"

/// The app's language, which is settled once, and every module's texts in it.
class QZBaseLanguageManager : public Tracked {
public:
    static QZBaseLanguageManager& Instance() { return RunValue<QZBaseLanguageManager>(); }

    QZBaseLanguageManager();

    QZBaseLanguage Language() const { return language; }
    bool IsCurrentLanguageEnglish() const;
    bool IsCurrentLanguageChinese() const;

    /// In English when the module lacks the language. A loaded module answers at once; while one is being read, only
    /// the newest callback is kept.
    void LoadModuleLanguage(const std::string& moduleKey, Callback<> onComplete = {});
    bool IsModuleLanguageLoaded(std::string_view moduleKey) const { return modules.contains(moduleKey); }
    bool IsModuleLanguage(std::string_view moduleKey, QZBaseLanguage moduleLanguage) const;
    bool IsModuleLanguageSupported(std::string_view moduleKey) const { return IsModuleLanguage(moduleKey, language); }

    /// The English `text` itself when there is no translation.
    std::string GetModuleLocalizedText(std::string_view moduleKey, std::string_view text, bool isCustom = false) const;
    /// While allowed, every lookup tries the game's custom texts first.
    void ToggleIsGameAllowToOverrideLocalization(bool canOverride);

    Event<const std::string&> OnModuleLanguageLoaded;

private:
    struct LoadedModule {
        QZBaseLanguage language;
        ModuleTexts texts;
    };

    explicit QZBaseLanguageManager(const struct BuildInformationData& build);
    void Read(const std::string& moduleKey, QZBaseLanguage wanted);
    void HandleRead(const std::string& moduleKey, QZBaseLanguage read, const std::optional<ModuleTexts>& texts);

    QZBaseLanguage language;
    QZBaseLanguageFileReader languageFileReader;
    std::map<std::string, LoadedModule, std::less<>> modules;
    std::map<std::string, Callback<>> pendingCallbacks;
    bool isGameAllowToOverride = false;
};
