/*
 * Registers the snippet as an extension of its base type.
 */
#include "services/analytics/QZAnalyticsLanguageTextSnippet.h"

void QZAnalyticsLanguageTextSnippet::Describe(Type<QZAnalyticsLanguageTextSnippet>& type) {
    type.Base<QZBaseLanguageTextSnippet>();
}
