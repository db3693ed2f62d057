#pragma once

#include "shell/localisation/QZBaseLanguage.h"

namespace QZBaseLanguageChecker {

/// The device's language, whether the build offers it or not. English when the framework does not know it.
QZBaseLanguage GetLanguage();

} // namespace QZBaseLanguageChecker

inline bool IsChinese(QZBaseLanguage language) {
    return language == QZBaseLanguage::ChineseSimplified || language == QZBaseLanguage::ChineseTraditional;
}
