#pragma once

#include "engine/objects/Component.h"
#include "shell/localisation/QZBaseLanguage.h"

/// What the dialog that asks for storage access says in one language.
struct AndroidPermissionText {
    static void Describe(Type<AndroidPermissionText>& type);

    QZBaseLanguage Language = QZBaseLanguage::English;
    std::string Title = "title";
    std::string Content = "content";
    std::string Instruction = "instruction";
    std::string Confirm = "confirm";
    std::string Cancel = "cancel";
};

/// The table of those texts.
class AndroidPermissionLocalizedText : public Component {
public:
    static void Describe(Type<AndroidPermissionLocalizedText>& type);

    std::optional<AndroidPermissionText> TryGetPermissionText(QZBaseLanguage language) const;
    /// In English when the language has none.
    AndroidPermissionText GetPermissionText(QZBaseLanguage language) const;

private:
    std::vector<AndroidPermissionText> texts;
};
