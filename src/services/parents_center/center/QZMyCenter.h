#pragma once

#include "engine/Prelude.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

class QZMyCenterAboutUsSubService;
class QZMyCenterMarketingPopup;
class QZMyCenterNewsPage;
class QZMyCenterSupportSubService;
class QZMyCenterUI;
class IQZMyCenterSubService;

/// The packaged order of the center's button entries, by their ids.
class QZMyCenterServicesOrderData : public Component {
public:
    struct ServiceOrderEntry {
        static void Describe(Type<ServiceOrderEntry>& type);

        std::string Name;
        int Order = 0;
    };

    static void Describe(Type<QZMyCenterServicesOrderData>& type);

    std::vector<ServiceOrderEntry> Services;
};

namespace QZMyCenterServicesLayoutUtils {
inline constexpr std::string_view ServicesOrderPath = "MyCenter/ServicesOrder/ServicesOrderData";
/// False, with 0, for an id that the order does not name.
bool TryGetOrderBySubServicesID(const std::string& id, int& order);
} // namespace QZMyCenterServicesLayoutUtils

/// The parents' center: a button on the title that opens, behind the gate, an overlay of entries. About, Support and
/// the news button are its own; other modules offer their entries through the hub once OnAllServicesCanEnable comes.
class QZMyCenter : public IQZBaseModuleProxy {
public:
    static void Describe(Type<QZMyCenter>& type);
    /// A stand-in until the framework has initialised the module, so do not keep it.
    static QZMyCenter& Instance();

    QZMyCenter();
    ~QZMyCenter() override;

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZMyCenter; }
    bool IsModuleOnScreen() const override;
    bool IsModuleInTheBackground() const override { return isInBackground; }
    bool TryMoveModuleToScreen() override;
    bool TryMoveModuleToBackground() override;

    // None of these does anything before the launch. The first four move the open button and the news button.
    void ShowMyCenter() { ToggleButtons(true, false); }
    void ShowMyCenterInstantly() { ToggleButtons(true, true); }
    void HideMyCenter() { ToggleButtons(false, false); }
    void HideMyCenterInstantly() { ToggleButtons(false, true); }
    void AnimateInNewsPage(bool instantly);
    void AnimateOutNewsPage(bool instantly);
    /// As a tap on the open button, gate included.
    void TryOpenMyCenter();
    void CloseMyCenter() { TryToggleFullScreenOverlay(false); }
    /// The next launch builds everything anew.
    void UnloadMyCenter();

    /// With true when the overlay came, with false when it went.
    Event<bool> OnFullScreenOverlayToggled;

    bool IsLoaded() const { return moduleLoaded; }
    Ref<QZMyCenterUI> UI() const { return ui; }
    QZMyCenterNewsPage* NewsPage() const { return newsPage.get(); }
    QZMyCenterAboutUsSubService* AboutUs() const { return aboutUs.get(); }
    QZMyCenterSupportSubService* Support() const { return support.get(); }

private:
    void CreateMarketingPopup();
    void LoadMyCenter();
    void ToggleButtons(bool show, bool instantly);
    bool TryToggleFullScreenOverlay(bool enable);
    void ReportOnScreen();

    void HandleOnBackendData(const std::string& json);
    void HandleOnServiceOpened(const std::string& id);
    void HandleOnServiceClosed(const std::string& id);
    void HandleOnOverlayShown();
    void HandleOnOverlayHidden();
    void HandleOnBackButton();
    void HandleOnPrimaryService(const std::string& id, int order, Ref<Object> rect);
    void HandleOnSecondaryService(const std::string& id, int order, Ref<Object> content, Callback<> onClickAction);
    void HandleOnCustomSecondaryService(const std::string& id, int order, Ref<Object> rect);
    void HandleOnServiceRemoval(const std::string& id);
    void ToggleEntryEvents(bool subscribe);

    /// There while the center is loaded.
    Ref<QZMyCenterUI> ui;
    std::unique_ptr<QZMyCenterNewsPage> newsPage;
    std::unique_ptr<QZMyCenterAboutUsSubService> aboutUs;
    std::unique_ptr<QZMyCenterSupportSubService> support;
    std::unique_ptr<QZMyCenterMarketingPopup> marketingPopup;
    std::vector<IQZMyCenterSubService*> subServices;
    bool isInitialized = false;
    bool moduleLoaded = false;
    bool isInBackground = false;
};
