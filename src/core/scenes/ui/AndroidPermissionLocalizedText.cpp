/*
 * Looks up the wording of a permission dialog by language in a table filled from data. The lookup
 * returns copies, so callers can change a text without touching the table.
 */
#include "core/scenes/ui/AndroidPermissionLocalizedText.h"

void AndroidPermissionText::Describe(Type<AndroidPermissionText>& type) {
    type.Optional("Language", &AndroidPermissionText::Language)
        .Optional("Title", &AndroidPermissionText::Title)
        .Optional("Content", &AndroidPermissionText::Content)
        .Optional("Instruction", &AndroidPermissionText::Instruction)
        .Optional("Confirm", &AndroidPermissionText::Confirm)
        .Optional("Cancel", &AndroidPermissionText::Cancel);
}

void AndroidPermissionLocalizedText::Describe(Type<AndroidPermissionLocalizedText>& type) {
    type.Base<Component>().Optional("texts", &AndroidPermissionLocalizedText::texts);
}

std::optional<AndroidPermissionText>
AndroidPermissionLocalizedText::TryGetPermissionText(QZBaseLanguage language) const {
    // If a language is listed twice, the first entry is used.
    const auto found = std::ranges::find(texts, language, &AndroidPermissionText::Language);
    return found == texts.end() ? std::nullopt : std::optional(*found);
}

AndroidPermissionText AndroidPermissionLocalizedText::GetPermissionText(QZBaseLanguage language) const {
    // A language without an entry gets the English one. If that is absent too, the struct's
    // defaults are returned, so the title reads "title".
    return TryGetPermissionText(language).value_or(
        TryGetPermissionText(QZBaseLanguage::English).value_or(AndroidPermissionText()));
}
