/*
 * Launches the framework step by step and calls back at the end, keeping the cover of a running
 * switch on meanwhile. LoadFramework waits until such a switch has loaded its scene; Launch,
 * OnLaunched, ReleaseStarter and Finish then follow one another.
 */
#include "shell/game/loading/OddmereQZFrameworkInitializer.h"

#include "shell/framework/QZBase.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/texts/OddmereLocalizationHelper.h"
#include "shell/starter/QZStarter.h"

void OddmereQZFrameworkInitializer::Describe(Type<OddmereQZFrameworkInitializer>& type) {
    type.Base<Component>();
}

void OddmereQZFrameworkInitializer::LoadFramework(Callback<> onComplete) {
    // A set delegate marks a run in progress; a second call is ignored and its callback dropped.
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
    // Bound before the launch, so that an end reported within that call is not missed.
    QZBase::Instance()->OnUtilitiesAndModulesLaunched.Bind(this, &OddmereQZFrameworkInitializer::OnLaunched);
    QZBase::Instance()->LaunchUtilitiesAndModules();
}

void OddmereQZFrameworkInitializer::OnLaunched() {
    QZBase::Instance()->OnUtilitiesAndModulesLaunched.RemoveAll(this);
    OddmereLocalizationHelper::Initialize();
    CallNextFrame({this, &OddmereQZFrameworkInitializer::ReleaseStarter});
}

void OddmereQZFrameworkInitializer::ReleaseStarter() {
    if (!QZStarter::IsPresent()) return Finish();
    QZStarter::OnReleaseComplete().Bind(this, &OddmereQZFrameworkInitializer::Finish);
    QZStarter::Instance()->Release();
}

void OddmereQZFrameworkInitializer::Finish() {
    OddmereLoader::Resume();
    initializeDelegate();
    // Cleared only after the call, so that a LoadFramework from inside the callback is ignored.
    initializeDelegate = {};
}
