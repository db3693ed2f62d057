#include "samples/ExampleLoader.h"

#include "engine/objects/Scenes.h"
#include "shell/game/loading/Loader.h"

namespace {

// It belongs to the run: the menu is gone by the time that the next scene is there.
void AddBackButton() {
    if (Loader::GetLoadingScene() == ExampleLoader::MenuScene) return;
    Loader::OnLoadAdditionalScenes().Remove(nullptr, &AddBackButton);
    Scenes::Load("backbutton", LoadMode::Additive);
}

} // namespace

void ExampleLoader::Describe(Type<ExampleLoader>& type) {
    type.Base<Component>().Action("LoadScene", &ExampleLoader::LoadScene);
}

void ExampleLoader::LoadScene(const std::string& name) {
    Loader::LoadScene(name);
}

void ExampleLoader::OnFirstFrame() {
    Loader::OnLoadAdditionalScenes().Bind(nullptr, &AddBackButton);
}
