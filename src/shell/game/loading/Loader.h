#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Scenes.h"

class ClipPlayer;

/// The samples' scene loader. The clip of its own scene drives it: covered, it stands still until the load is done.
class Loader : public Component {
public:
    enum class State { AnimatingIn, LoadingEmpty, LoadingScene, LoadingAtlases, LoadingAdditional, AnimatingOut };

    static void Describe(Type<Loader>& type);

    /// Ignored while a load runs.
    static void LoadScene(std::string sceneName);
    static bool IsLoading();
    /// The scene that it is switching to.
    static const std::string& GetLoadingScene();
    static void SetUseASync(bool useASync);

    static Event<Ref<Loader>>& OnStartLoadSequence();
    static Event<Ref<Loader>>& OnLoadAnimationInComplete();
    /// The target is loaded; handlers may load more on top of it.
    static Event<Ref<Loader>>& OnLoadAdditionalScenes();
    static Event<Ref<Loader>>& OnLoadSequenceComplete();
    static Event<Ref<Loader>>& OnLoadAnimationOutComplete();

    // The clip's events.
    void OnAnimatedIn();
    void OnAnimatedOut();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<ClipPlayer> animation;
    State state = State::AnimatingIn;
};

/// The four ways in which `Loader` and its users load a scene.
namespace StagioLoader {

inline SceneLoad LoadLevel(std::string_view scene) {
    return Scenes::Load(scene);
}
inline SceneLoad LoadLevelAsync(std::string_view scene) {
    return Scenes::LoadAsync(scene);
}
inline SceneLoad LoadLevelAdditive(std::string_view scene) {
    return Scenes::Load(scene, LoadMode::Additive);
}
inline SceneLoad LoadLevelAdditiveAsync(std::string_view scene) {
    return Scenes::LoadAsync(scene, LoadMode::Additive);
}

} // namespace StagioLoader
