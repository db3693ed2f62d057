#pragma once

#include "engine/Prelude.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

class QZMyCenterAboutUsSubService;
class QZMyCenterMarketingPopup;
class QZMyCenterNewsPage;
class QZMyCenterSupportSubService;
class QZMyCenterUI;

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

    Event<bool> OnFullScreenOverlayToggled;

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

    /// There while the center is loaded.
    Ref<QZMyCenterUI> ui;
    std::unique_ptr<QZMyCenterNewsPage> newsPage;
    std::unique_ptr<QZMyCenterAboutUsSubService> aboutUs;
    std::unique_ptr<QZMyCenterSupportSubService> support;
    std::unique_ptr<QZMyCenterMarketingPopup> marketingPopup;
    bool isInitialized = false;
    bool isInBackground = false;
};
