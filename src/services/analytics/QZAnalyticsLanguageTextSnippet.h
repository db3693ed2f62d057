#pragma once

#include "shell/framework/modules/QZBaseModuleKeys.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"

/// Translates the UIText beside it as one of the analytics module's texts.
class QZAnalyticsLanguageTextSnippet : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<QZAnalyticsLanguageTextSnippet>& type);

    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZAnalytics; }
};
