/*
 * Builds the requests that the popup manager queues and the popup's UI reads. The base constructor
 * stamps a new PopupID and stores the texts and flags; the derived ones then set only what picks
 * the header. The one-button forms pass on to the two-button forms with an empty left text.
 */
#include "shell/ui/popups/QZGenericPopupConfiguration.h"

#include "engine/Prelude.h"

namespace {

// Shared by all configurations of a run, whatever their type, so that their ids stay in one rising
// order.
PerRun<std::int64_t> lastPopupId;

std::int64_t NextPopupId() {
    constexpr double TicksPerSecond = 1e7, SecondsFromYearOneToUnixEpoch = 62'135'596'800;
    const double seconds = SecondsFromYearOneToUnixEpoch + Time::UnixSeconds() + Time::UtcOffsetSeconds();
    // A double of this size holds ticks only in steps of 128, so two requests made close together
    // can compute the same time. If both compute 638000000000000000, the second gets
    // 638000000000000001. The same maximum keeps ids rising when the clock or the UTC offset goes
    // back.
    return *lastPopupId = std::max(*lastPopupId + 1, std::int64_t(seconds * TicksPerSecond));
}

} // namespace

// The right button's text comes before the left one's. Both are strings, so swapped arguments
// still compile.
QZGenericPopupBaseConfiguration::QZGenericPopupBaseConfiguration(std::string messageText, std::string rightButtonText,
                                                                 std::string leftButtonText, std::string footnoteText,
                                                                 bool isScalable, bool isTransparent)
    : PopupID(NextPopupId()), MessageText(std::move(messageText)), LeftButtonText(std::move(leftButtonText)),
      RightButtonText(std::move(rightButtonText)), WatermarkText(std::move(footnoteText)), IsScalable(isScalable),
      IsTransparent(isTransparent) {}

QZGenericPopupConfiguration::QZGenericPopupConfiguration(std::string messageText, std::string rightButtonText,
                                                         HeaderIcons headerIcon, std::string footnoteText,
                                                         bool isScalable, bool isTransparent)
    : QZGenericPopupConfiguration(std::move(messageText), std::move(rightButtonText), "", headerIcon,
                                  std::move(footnoteText), isScalable, isTransparent) {}

QZGenericPopupConfiguration::QZGenericPopupConfiguration(std::string messageText, std::string rightButtonText,
                                                         std::string leftButtonText, HeaderIcons headerIcon,
                                                         std::string footnoteText, bool isScalable, bool isTransparent)
    : QZGenericPopupBaseConfiguration(std::move(messageText), std::move(rightButtonText), std::move(leftButtonText),
                                      std::move(footnoteText), isScalable, isTransparent) {
    // ConfigurationType keeps its Default here, so the popup looks for no header template.
    HeaderIcon = headerIcon;
}

// Differs from the two-button form only in having six arguments instead of seven. The third string
// is the header template here, but the left button's text there.
QZGenericPopupCustomConfiguration::QZGenericPopupCustomConfiguration(std::string messageText,
                                                                     std::string rightButtonText,
                                                                     std::string headerTemplate,
                                                                     std::string footnoteText, bool isScalable,
                                                                     bool isTransparent)
    : QZGenericPopupCustomConfiguration(std::move(messageText), std::move(rightButtonText), "",
                                        std::move(headerTemplate), std::move(footnoteText), isScalable, isTransparent) {
}

QZGenericPopupCustomConfiguration::QZGenericPopupCustomConfiguration(
    std::string messageText, std::string rightButtonText, std::string leftButtonText, std::string headerTemplate,
    std::string footnoteText, bool isScalable, bool isTransparent)
    : QZGenericPopupBaseConfiguration(std::move(messageText), std::move(rightButtonText), std::move(leftButtonText),
                                      std::move(footnoteText), isScalable, isTransparent) {
    // This type makes QZGenericPopupUI::ShowHeader look the path up as a template. HeaderIcon
    // stays None.
    ConfigurationType = PopupConfigurationType::Custom;
    CustomHeaderIconResourcesPath = std::move(headerTemplate);
}
