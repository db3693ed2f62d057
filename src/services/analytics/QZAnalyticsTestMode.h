#pragma once

/// What the analytics services ask of the testers' mode: whether it is on now. Its changes reach them through the
/// framework's OnTestModeToggledEvent.
namespace QZAnalyticsTestMode {

bool IsEnabled();

} // namespace QZAnalyticsTestMode
