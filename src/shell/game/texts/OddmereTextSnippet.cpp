/*
 * Replaces a label's text with its translation, taking the text that the label holds as the
 * reference.
 */
#include "shell/game/texts/OddmereTextSnippet.h"

#include "engine/ui/UIGraphics.h"

void OddmereTextSnippet::Describe(Type<OddmereTextSnippet>& type) {
    type.Base<QZBaseLanguageTextSnippet>()
        .Optional("moduleKey", &OddmereTextSnippet::moduleKey)
        .Optional("textCase", &OddmereTextSnippet::textCase);
}

void OddmereTextSnippet::Localize() {
    const Ref<UIText> label = Get<UIText>();
    const std::string text =
        OddmereLocalizationHelper::GetLocalizedMessage(moduleKey, label->Text(), isCustomLocalization);
    // The case is changed last, so it affects the inserted title as well: with UpperCase,
    // "Oddmere" shows as "ODDMERE".
    label->SetText(textCase == TextCase::UpperCase   ? ToUpper(text)
                   : textCase == TextCase::LowerCase ? ToLower(text)
                                                     : text);
}

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Base<QZBaseLanguageTextSnippet>();
}
