#include "shell/localisation/QZBaseLanguageTextSnippet.h"

#include "engine/ui/UIGraphics.h"
#include "shell/localisation/QZBaseLanguageManager.h"

void QZBaseLanguageTextSnippet::Describe(Type<QZBaseLanguageTextSnippet>& type) {
    type.Base<Component>()
        .Optional("isCustomLocalization", &QZBaseLanguageTextSnippet::isCustomLocalization)
        .Optional("autoLocalize", &QZBaseLanguageTextSnippet::autoLocalize);
}

void QZBaseLanguageTextSnippet::OnActivated() {
    // Here rather than in the first frame, which for a panel opened by a tap comes after it has been drawn once.
    if (!autoLocalize) return;
    QZBaseLanguageManager& languages = QZBaseLanguageManager::Instance();
    languages.OnModuleLanguageLoaded.Bind(this, &QZBaseLanguageTextSnippet::OnModuleLanguageLoaded);
    if (languages.IsModuleLanguageLoaded(GetModuleKey())) Localize();
}

void QZBaseLanguageTextSnippet::OnModuleLanguageLoaded(const std::string& moduleKey) {
    if (moduleKey == GetModuleKey()) Localize();
}

void QZBaseLanguageTextSnippet::Localize() {
    const Ref<UIText> label = Get<UIText>();
    label->SetText(
        QZBaseLanguageManager::Instance().GetModuleLocalizedText(GetModuleKey(), label->Text(), isCustomLocalization));
}
