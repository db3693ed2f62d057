#pragma once

#include "engine/base/Callback.h"
#include "shell/ui/popups/QZGenericPopupConfiguration.h"

/// Shows the framework's message box, one at a time. Further requests wait in their order.
namespace QZGenericPopupManager {

/// `closeCallback` gets true for the right button, and false for the left one or the back key. Gives the popup's id.
/// Throws when that popup is waiting already.
std::int64_t ShowPopup(const QZGenericPopupBaseConfiguration& config, Callback<bool> closeCallback = {},
                       Callback<> showCallback = {}, Callback<const std::string&> hrefTextTappedCallback = {});
bool IsShowing();
/// On screen or waiting. None of its callbacks is called.
void ClosePopup(std::int64_t popupId);

} // namespace QZGenericPopupManager
