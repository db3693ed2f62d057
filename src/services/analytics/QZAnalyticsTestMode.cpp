/*
 * Asks QZBaseTestMode's instance on each call and keeps no copy.
 */
#include "services/analytics/QZAnalyticsTestMode.h"

#include "services/guard/test_mode/QZBaseTestMode.h"

bool QZAnalyticsTestMode::IsEnabled() {
    return QZBaseTestMode::Instance()->IsEnabled();
}
