#include "shell/game/loading/OddmereQZFrameworkInitializer.h"

#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/texts/OddmereLocalizationHelper.h"

void OddmereQZFrameworkInitializer::Describe(Type<OddmereQZFrameworkInitializer>& type) {
    type.Base<Component>();
}

void OddmereQZFrameworkInitializer::LoadFramework(Callback<> onComplete) {
    if (initializeDelegate) return;
    initializeDelegate = std::move(onComplete);
    if (OddmereLoader::IsLoading())
        OddmereLoader::OnLoadProcessComplete().Bind(this, &OddmereQZFrameworkInitializer::Launch);
    else
        Launch();
}

void OddmereQZFrameworkInitializer::Launch() {
    OddmereLoader::Pause();
    OddmereLoader::OnLoadProcessComplete().RemoveAll(this);
    // PENDING(QZBase): bind OnLaunched to OnUtilitiesAndModulesLaunched and LaunchUtilitiesAndModules(), in place of
    // this
    OnLaunched();
}

void OddmereQZFrameworkInitializer::OnLaunched() {
    OddmereLocalizationHelper::Initialize();
    CallNextFrame({this, &OddmereQZFrameworkInitializer::ReleaseStarter});
}

void OddmereQZFrameworkInitializer::ReleaseStarter() {
    // PENDING(QZStarter): when IsPresent(), bind Finish to OnReleaseComplete and Release(), in place of this
    Finish();
}

void OddmereQZFrameworkInitializer::Finish() {
    OddmereLoader::Resume();
    initializeDelegate();
    initializeDelegate = {};
}
