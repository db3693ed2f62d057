/*
 * Reads and clears the analytics switches stored in the device's preferences.
 */
#include "services/analytics/QZAnalyticsPrefs.h"

#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalyticsLogger.h"

// Just a stored 1 counts as set; other numbers read as not set.
bool QZAnalyticsPrefs::IsSet(const char* key) {
    return Preferences::GetInt(key) == 1;
}

void QZAnalyticsPrefs::DeleteAllAnalyticsPrefs() {
    for (const char* key :
         {AnalyticsEnabled, StagioAnalyticsOptedOut, AppsFlyerOptedOut, MixpanelOptedOut, MixpanelIsTracking})
        Preferences::Delete(key);
    QZAnalyticsLogger::Log("QZAnalyticsPrefs", "Deleted every analytics preference.");
}
