#pragma once

#include "engine/base/Math.h"
#include "engine/data/Enum.h"

NAMED_ENUM(WebViewOrientation, FollowApp, Portrait, Landscape);

/// The options for showing one web page.
struct QZBaseWebViewConfig {
    struct ToolbarColorConfiguration {
        Color ToolbarTextColor;
        Color ToolbarBackgroundColor;
    };

    /// Unless the address has a "webview-orientation" parameter.
    ::WebViewOrientation WebViewOrientation = ::WebViewOrientation::FollowApp;
    Color SafeAreaBorderColor = Color::White();
    /// While the toolbar shows, the page keeps clear of notches at its sides.
    bool EnableWebPageSafeArea = true;
    /// Also lets the page show and hide it.
    bool ShowToolbar = true;
    bool LongPressContextMenuEnabled = true;
    /// The back key goes back a page, and closes the first.
    bool EnableAndroidBackButton = true;
    bool ShowToolbarNavigationButtons = true;
    // Not on iOS.
    bool ClearCookiesBeforeShow = false;
    bool ClearCookiesAfterShow = false;
    bool CleanCacheBeforeShow = false;
    bool CleanCacheAfterShow = false;
    bool DisableToolbarForwardButton = false;
    /// Blank: "Done" in the app's language.
    std::string DoneButtonText;
    bool ShowLoadingIndicator = true;
    /// On Android, the plug-in's indicator in place of the view's.
    bool CustomAndroidLoadingIndicator = false;
    /// Blank: "Loading..." in the app's language.
    std::string LoadingIndicatorText;
    std::optional<ToolbarColorConfiguration> ToolbarColorConfig;
};

/// What a script that was run in the page gave.
struct QZBaseWebViewJavaScriptPayload {
    std::string Identifier;
    /// The value of an evaluated expression, or what went wrong.
    std::string Data;
    /// "0" for success.
    std::string ResultCode;
};
