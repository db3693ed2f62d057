#pragma once

#include "shell/framework/modules/QZBaseModuleKeys.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"

/// Translates the UIText beside it as one of the framework's own texts.
class QZBaseTextSnippet : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<QZBaseTextSnippet>& type);

    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZBase; }
};
