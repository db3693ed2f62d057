#pragma once

#include "engine/base/Event.h"
#include "shell/localisation/QZBaseLanguage.h"

/// The game's own texts, with "[GameName]" standing for the app's title.
namespace OddmereLocalizationHelper {

inline constexpr std::string_view ModuleKeyOddmere = "Oddmere";
inline constexpr std::string_view QuitGameConfirm = "QuitGameConfirm";

/// Starts loading both modules, once in a run.
void Initialize();
Event<const std::string&>& OnLocalizationLoaded();
bool IsModuleLanguageLoaded(std::string_view moduleKey);

/// The reference text itself until the module has loaded.
std::string GetLocalizedMessage(std::string_view moduleKey, std::string_view referenceString,
                                bool isCustomLocalization = false);
/// From the game's module. The first answer is kept for the run.
std::string GetLocalizedMessage(std::string_view targetMessage);

std::string LocalizedOk();
std::string LocalizedCancel();
std::string LocalizedYes();
std::string LocalizedNo();
std::string QuitGameHeader();

} // namespace OddmereLocalizationHelper

namespace OddmereTitleTextHelper {

/// The family's short title.
std::string_view GetTitleText(QZBaseLanguage language);

} // namespace OddmereTitleTextHelper
