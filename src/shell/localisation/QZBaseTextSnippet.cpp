/*
 * Adds no described fields to those of its base.
 */
#include "shell/localisation/QZBaseTextSnippet.h"

void QZBaseTextSnippet::Describe(Type<QZBaseTextSnippet>& type) {
    type.Base<QZBaseLanguageTextSnippet>();
}
