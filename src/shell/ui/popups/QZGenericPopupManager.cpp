/*
 * Shows one popup and keeps further requests in a queue. A tap runs the caller's callback and then
 * closes the popup by its id, and closing the popup on screen brings up the first one waiting. The
 * popup on screen, its id and the queue are kept together for the run.
 */
#include "shell/ui/popups/QZGenericPopupManager.h"

#include "shell/ui/popups/QZGenericPopupUI.h"

namespace {

constexpr std::string_view GenericPopupResourcePath = "QZGenericPopup";
constexpr std::string_view GenericPopupFixedSizeResourcePath = "QZGenericPopupFixedSize";

struct PendingPopupData {
    // Held as the base type. The derived configurations add no fields, so nothing is lost in the
    // copy.
    QZGenericPopupBaseConfiguration PopupConfiguration;
    Callback<bool> OnCloseCallback;
    Callback<> OnShowCallback;
    Callback<const std::string&> OnHrefTextTappedCallback;
};

struct Popups {
    Ref<QZGenericPopupUI> onScreen;
    // Not reset on closing, so it means something only while onScreen is set.
    std::int64_t idOnScreen = -1;
    std::deque<PendingPopupData> waiting;
};
PerRun<Popups> popups;

Template TemplateFor(const QZGenericPopupBaseConfiguration& config) {
    const auto custom = QZGenericPopupCustomUIConfig::LoadConfigSetup();
    // A custom prefab wins over both standard templates, so IsScalable no longer picks one.
    if (custom && custom->CustomGenericPopupPrefab) return custom->CustomGenericPopupPrefab;
    return Template::Get(config.IsScalable ? GenericPopupResourcePath : GenericPopupFixedSizeResourcePath);
}

void ShowPopUI(const PendingPopupData& popup) {
    const Ref<QZGenericPopupUI> ui = TemplateFor(popup.PopupConfiguration).Instantiate<QZGenericPopupUI>();
    ui->Self()->KeepAcrossScenes();
    // Set before any callback can run, so a ShowPopup call from OnShowCallback joins the queue
    // instead of opening a second popup.
    popups->onScreen = ui;
    popups->idOnScreen = popup.PopupConfiguration.PopupID;

    ui->OnPopupButtonOneTapped.Add(ui, [id = popups->idOnScreen, onClose = popup.OnCloseCallback](bool isRight) {
        // This popup still counts as showing here, so one requested by the callback waits until
        // ClosePopup below makes room.
        onClose(isRight);
        // By its id: the callback may have closed it already, and the next one may be up.
        QZGenericPopupManager::ClosePopup(id);
    });
    ui->OnHrefTextTapped.Add(popup.OnHrefTextTappedCallback);
    ui->SetupPopupAndShow(popup.PopupConfiguration);
    popup.OnShowCallback();
}

} // namespace

std::int64_t QZGenericPopupManager::ShowPopup(const QZGenericPopupBaseConfiguration& config,
                                              Callback<bool> closeCallback, Callback<> showCallback,
                                              Callback<const std::string&> hrefTextTappedCallback) {
    PendingPopupData popup{config, std::move(closeCallback), std::move(showCallback),
                           std::move(hrefTextTappedCallback)};
    for (const PendingPopupData& other : popups->waiting)
        if (other.PopupConfiguration.PopupID == config.PopupID) Fail("the popup {} is waiting already", config.PopupID);
    if (IsShowing())
        popups->waiting.push_back(std::move(popup));
    else
        ShowPopUI(popup);
    return config.PopupID;
}

bool QZGenericPopupManager::IsShowing() {
    return bool(popups->onScreen);
}

void QZGenericPopupManager::ClosePopup(std::int64_t popupId) {
    std::erase_if(popups->waiting,
                  [&](const PendingPopupData& popup) { return popup.PopupConfiguration.PopupID == popupId; });
    // Closing a request that was only waiting ends here and leaves the popup on screen alone.
    if (!IsShowing() || popups->idOnScreen != popupId) return;
    std::exchange(popups->onScreen, {})->Dispose();
    if (popups->waiting.empty()) return;
    // Taken out of the queue before it is shown, because its show callback may itself add or
    // remove requests.
    const PendingPopupData next = std::move(popups->waiting.front());
    popups->waiting.pop_front();
    ShowPopUI(next);
}
