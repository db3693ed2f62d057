#include "services/analytics/QZAnalyticsTestMode.h"

bool QZAnalyticsTestMode::IsEnabled() {
    // PENDING(QZBaseTestMode): QZBaseTestMode::Instance()->IsEnabled()
    return false;
}
