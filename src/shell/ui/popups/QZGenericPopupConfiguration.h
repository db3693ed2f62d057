#pragma once

#include "engine/data/Enum.h"

#include <cstdint>

NAMED_ENUM(PopupConfigurationType, Default, Custom);
/// The mascots that can look over a popup's top edge.
NAMED_ENUM(HeaderIcons, None, Kestova_Jolly, Kestova_Smile, Kestova_Wave, Kestova_PointAt, Kestova_Wibbet_Wave,
           Wibbet_Annoyed, Wibbet_Happy, Wibbet_RedHat, Wibbet_Smile);

/// The request for one popup. Its texts are shown as they are: translating is the caller's job.
struct QZGenericPopupBaseConfiguration {
    void EnableMaxCameraDepth() { UseMaxCameraDepth = true; }

    /// The time of creation in ticks, and always greater than the last. Copies share it.
    std::int64_t PopupID;
    /// Rich text, which may have links.
    std::string MessageText;
    /// Empty for a popup with one button.
    std::string LeftButtonText;
    std::string RightButtonText;
    /// A small footnote.
    std::string WatermarkText;
    /// The card takes the height of its message.
    bool IsScalable;
    /// What is behind is not dimmed.
    bool IsTransparent;
    /// In front of the framework's other screens too.
    bool UseMaxCameraDepth = false;

    PopupConfigurationType ConfigurationType = PopupConfigurationType::Default;
    HeaderIcons HeaderIcon = HeaderIcons::None;
    std::string CustomHeaderIconResourcesPath;

protected:
    QZGenericPopupBaseConfiguration(std::string messageText, std::string rightButtonText, std::string leftButtonText,
                                    std::string footnoteText, bool isScalable, bool isTransparent);
};

/// A popup under one of the mascots.
struct QZGenericPopupConfiguration : QZGenericPopupBaseConfiguration {
    QZGenericPopupConfiguration(std::string messageText, std::string rightButtonText, HeaderIcons headerIcon,
                                std::string footnoteText = {}, bool isScalable = true, bool isTransparent = false);
    QZGenericPopupConfiguration(std::string messageText, std::string rightButtonText, std::string leftButtonText,
                                HeaderIcons headerIcon, std::string footnoteText = {}, bool isScalable = true,
                                bool isTransparent = false);
};

/// A popup under any template of the interface.
struct QZGenericPopupCustomConfiguration : QZGenericPopupBaseConfiguration {
    QZGenericPopupCustomConfiguration(std::string messageText, std::string rightButtonText, std::string headerTemplate,
                                      std::string footnoteText, bool isScalable, bool isTransparent);
    QZGenericPopupCustomConfiguration(std::string messageText, std::string rightButtonText, std::string leftButtonText,
                                      std::string headerTemplate, std::string footnoteText, bool isScalable,
                                      bool isTransparent);
};
