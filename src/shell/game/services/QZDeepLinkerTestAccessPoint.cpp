#include "engine/services/Preferences.h"
#include "shell/ui/device/QZDeepLinker.h"

/// Lets a tester see in the log that a deep link arrived.
class QZDeepLinkerTestAccessPoint : public IQZDeepLinker {
public:
    static void Describe(Type<QZDeepLinkerTestAccessPoint>& type);

    std::string AccessPoint() const override { return "TestAccessPoint"; }
    void OnAccessPointTriggered() override {
        Log::Info("OnAccessPointTriggered: {} {}", AccessPoint(),
                  Preferences::GetText(QZDeepLinker::AccessPointURLKey));
    }
};

void QZDeepLinkerTestAccessPoint::Describe(Type<QZDeepLinkerTestAccessPoint>& type) {
    type.Base<IQZDeepLinker>();
}
