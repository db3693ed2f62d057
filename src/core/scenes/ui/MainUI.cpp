/*
 * Keeps one set of navigation buttons alive across scenes and decides which of them the current
 * scene shows. Instance creates the set from a template on first use and initialises it, which
 * connects the buttons to their handlers. UpdateButtons then compares scene names to choose the
 * visible buttons, and a confirmed button leads to a scene change or a reset of the progress.
 */
#include "core/scenes/ui/MainUI.h"

#include "core/saving/SaveDataManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ui/MainUIButton.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmereAnalyticsHelper.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

void MainUI::Describe(Type<MainUI>& type) {
    type.Base<Component>()
        .Required("backButton", &MainUI::backButton)
        .Required("homeButton", &MainUI::homeButton)
        .Required("resetButton", &MainUI::resetButton)
        .Required("sharedStreetButton", &MainUI::sharedStreetButton);
}

Ref<MainUI> MainUI::Instance() {
    if (!ExistingSingleton<MainUI>()) Template::Get("UI/MainUI").Instantiate<MainUI>()->Initialize();
    // OnCreated stores the new object as the singleton, so it is read again here instead of being
    // kept from the line above.
    return ExistingSingleton<MainUI>();
}

void MainUI::OnCreated() {
    // The first instance stays. A later one leaves the stored reference alone and destroys itself.
    if (ExistingSingleton<MainUI>()) {
        Log::Info("Duplicate MainUI, destroying this one.");
        Self()->Destroy();
        return;
    }
    ExistingSingleton<MainUI>() = this;
    Self()->KeepAcrossScenes();
}

void MainUI::Initialize() {
    // UpdateButtons compares against this name, so it has to be set before the buttons are first
    // updated.
    backButtonSceneName = ItemTypeHelper::GetSceneName(OddmereGameName::MainSceneID());
    const auto bind = [this](Ref<MainUIButton> button, void (MainUI::*handler)()) {
        button->Initialize();
        button->OnButtonConfirmed.Bind(this, handler);
    };
    bind(backButton, &MainUI::OnBackButtonConfirmed);
    bind(homeButton, &MainUI::OnHomeButtonConfirmed);
    bind(resetButton, &MainUI::OnResetButtonConfirmed);
    bind(sharedStreetButton, &MainUI::OnSharedStreetButtonConfirmed);
}

void MainUI::UpdateButtons() {
    const std::string scene = LocationTypeHelper::GetCurrentSceneName();
    const bool isStart =
        scene == "CheckWritePermissionAndroidScene" || scene == OddmereLoader::SceneStart || scene == "qzstarter";
    const auto show = [](Ref<MainUIButton> button, bool isShown) {
        button->Toggle(isShown);
        // The press animation is cleared on hidden buttons as well, so none comes back half
        // turned.
        button->Reset();
    };
    // For a main location that is neither a start scene nor the shared street, the four rules
    // give: reset alone in a start scene, home and street in the main location, back alone in the
    // shared street, and back and street elsewhere.
    show(backButton, !isStart && scene != backButtonSceneName);
    show(homeButton, scene == backButtonSceneName);
    show(resetButton, isStart);
    show(sharedStreetButton, !isStart && scene != OddmereLoader::SceneSharedStreet);
}

void MainUI::Hide() {
    for (const Ref<MainUIButton>& button : {backButton, homeButton, resetButton, sharedStreetButton})
        button->Toggle(false);
}

void MainUI::OnBackButtonConfirmed() {
    const std::string scene = LocationTypeHelper::GetCurrentSceneName();
    // The deep sea leads back to the beach instead of straight to the main location.
    if (scene == EnumName(HolidayScenes::DeepSea)) {
        OddmereLoader::LoadSceneWithId(LocationIdOf(HolidayScenes::Beach));
    } else if (scene == OddmereLoader::SceneSharedStreet) {
        // The street can be entered from many locations, so back returns to the scene before it
        // and not to a fixed one.
        OddmereLoader::LoadPreviousScene();
        OddmereAnalyticsHelper::LogSharedMapExit();
    } else {
        OddmereLoader::LoadSceneWithId(OddmereGameName::MainSceneID());
    }
}

void MainUI::OnHomeButtonConfirmed() {
    OddmereLoader::LoadStartScene();
}

void MainUI::OnResetButtonConfirmed() {
    // The first-run preference is written separately from the save data, so a reset has to touch
    // both.
    OddmerePlayerPrefsHelper::Instance().SaveFirstRunEver(true);
    SaveDataManager::DeleteSaveData();
}

void MainUI::OnSharedStreetButtonConfirmed() {
    OddmereLoader::LoadSharedStreet();
}
