#pragma once

#include "shell/game/texts/OddmereLocalizationHelper.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"

/// Translates the UIText beside it like any of the game's texts, the app's title included.
class OddmereTextSnippet : public QZBaseLanguageTextSnippet {
public:
    NESTED_ENUM(TextCase, NoChange, UpperCase, LowerCase);

    static void Describe(Type<OddmereTextSnippet>& type);

    std::string GetModuleKey() const override { return moduleKey; }
    void Localize() override;

private:
    std::string moduleKey{OddmereLocalizationHelper::ModuleKeyOddmere};
    TextCase textCase = TextCase::NoChange;
};

/// A text of the quit question.
class LocalizedText : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<LocalizedText>& type);

    std::string GetModuleKey() const override { return std::string(OddmereLocalizationHelper::QuitGameConfirm); }
};
