/*
 * Matches the access point name that a link left in the preferences against the IQZDeepLinker
 * implementations, and runs the one that answers. QZDeepLinkerListener looks for a stored name
 * when the app's focus changes and raises the event that leads to TryToRunAccessPoint. A name
 * without a match leads to an update offer, which needs the backend data too, so either of the two
 * may come first. An accepted offer goes on through the parents' lock to the store address.
 */
#include "shell/ui/device/QZDeepLinker.h"

#include "common/events/FrameworkEvents.h"
#include "common/helpers/QZLogger.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/services/Preferences.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "shell/framework/QZBase.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

namespace {

constexpr std::string_view Tag = "<color=orange>QZDeepLinker</color>";

namespace QZDeepLinkerMessages {

constexpr std::string_view Yes = "Yes";
constexpr std::string_view No = "No";
constexpr std::string_view MessageNewVersionAvailable = "A new version is available. Do you want to update now?";

std::string GetLocalizedMessage(std::string_view targetMessage) {
    // The texts hold a line break as a backslash and the letter n, which become one real line
    // break here.
    return ReplaceAll(QZBaseLanguageManager::Instance().GetModuleLocalizedText(QZBaseModuleKeys::QZBase, targetMessage),
                      "\\n", "\n");
}

} // namespace QZDeepLinkerMessages

std::string StoredAccessPoint() {
    return Preferences::GetText(QZDeepLinker::AccessPointKey);
}

} // namespace

bool QZDeepLinker::HasAccessPointData() {
    return Preferences::Has(AccessPointKey);
}

void QZDeepLinker::Initialize() {
    // A second call returns here, so the handlers are not added twice and the implementations are
    // not gathered again.
    if (std::exchange(isInitialized, true)) return;
    KeptSingleton<QZDeepLinkerListener>()->OnFindAccessPointParameterData.Add(this, &QZDeepLinker::TryToRunAccessPoint);
    QZBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe(this, &QZDeepLinker::HandleOnDataFetchComplete);

    accessPoints = Implementations<IQZDeepLinker>();
    std::string list = "\nImplemented AccessPoints:\n";
    for (const auto& point : accessPoints)
        list +=
            fmt::format(" Access point: {} |  AccessPointClass: {}\n", point->AccessPoint(), ClassName(typeid(*point)));
    QZLogger::Log(Tag, list);
}

void QZDeepLinker::TryToRunAccessPoint() {
    if (!HasAccessPointData()) return;
    const std::string name = StoredAccessPoint();
    const auto match = std::ranges::find_if(
        accessPoints, [&](const auto& point) { return EqualsIgnoringCase(point->AccessPoint(), name); });
    if (match != accessPoints.end()) {
        Guard(match->get(), [&] { (*match)->OnAccessPointTriggered(); });
        QZLogger::Log(Tag, "Found AccessPoint implementation for parameter " + name);
    } else {
        hasWrongAccessPointRequestPending = true;
        TryOfferUpdate();
    }
    // Both keys go whether or not something matched, so the next focus change does not run the
    // same link again.
    Preferences::Delete(AccessPointKey);
    Preferences::Delete(AccessPointURLKey);
}

void QZDeepLinker::HandleOnDataFetchComplete() {
    hasBackendData = true;
    TryOfferUpdate();
}

void QZDeepLinker::TryOfferUpdate() {
    using namespace QZDeepLinkerMessages;
    // The backend flag is tested first, so a request that comes too early is not used up. With a
    // wrong name before the data, the pending flag stays true; the data's arrival then finds it,
    // clears it and makes one offer. Later data events find it false and offer nothing.
    if (!hasBackendData || !std::exchange(hasWrongAccessPointRequestPending, false)) return;
    QZLogger::Log(Tag, "No AccessPoint implementation was found for parameter " + StoredAccessPoint());
    // Yes is the right button's text, so it is the answer that reaches HandleOfferAnswered as
    // true.
    const QZGenericPopupConfiguration offer(GetLocalizedMessage(MessageNewVersionAvailable), GetLocalizedMessage(Yes),
                                            GetLocalizedMessage(No), HeaderIcons::None);
    QZGenericPopupManager::ShowPopup(offer, {this, &QZDeepLinker::HandleOfferAnswered});
}

void QZDeepLinker::HandleOfferAnswered(bool isAccepted) {
    if (!isAccepted) return;
    QZParentsLockManager::Show({this, &QZDeepLinker::HandleGateClosed});
}

void QZDeepLinker::HandleGateClosed(bool isPassed) {
    if (!isPassed) return;
    // Trimmed, so a store address of blanks alone counts as empty and the settings' default page
    // is used. If that is empty too, nothing opens.
    const std::string store(Trim(QZBase::Instance()->RuntimeCoreData().gameInformationData.storeURL));
    const std::string address = store.empty() ? Settings::Get("deepLinks.defaultPage").AsText() : store;
    QZLogger::Log(Tag, (store.empty() ? " StoreURL set in framework:" : " StoreURL set in CMS: ") + address);
    if (!address.empty()) Device::OpenAddress(address);
}

void QZDeepLinkerListener::Describe(Type<QZDeepLinkerListener>& type) {
    type.Base<Component>();
}

void QZDeepLinkerListener::OnAppFocus(bool) {
    const bool isWaiting = QZDeepLinker::HasAccessPointData();
    QZLogger::Log("<color=orange>QZDeepLinkerListener</color>",
                  fmt::format(" has access point data: {}", isWaiting ? "True" : "False"));
    // While QZBase is on screen the name stays in the preferences, where a later focus change can
    // find it.
    if (!isWaiting || QZBase::IsOnScreen()) return;
    QZLogger::Log("QZDeepLinkerListener", "Has access point data: True || " + StoredAccessPoint());
    OnFindAccessPointParameterData.Raise();
}
