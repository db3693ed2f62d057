#pragma once

#include "engine/Prelude.h"

/// Base of components that translate the UIText beside them as soon as their module's texts are there.
class QZBaseLanguageTextSnippet : public Component {
public:
    static void Describe(Type<QZBaseLanguageTextSnippet>& type);

    virtual std::string GetModuleKey() const = 0;
    /// What the label says now is the text that is looked up.
    virtual void Localize();

    void OnActivated() override;

protected:
    bool isCustomLocalization = false;

private:
    void OnModuleLanguageLoaded(const std::string& moduleKey);

    bool autoLocalize = true;
};
