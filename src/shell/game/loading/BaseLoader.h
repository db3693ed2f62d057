#pragma once

#include "engine/objects/Component.h"

/// Replaces the open scenes with another, by way of an empty one, while the loading scene stays on screen.
class BaseLoader : public Component {
public:
    static constexpr std::string_view SceneLoader = "Loader";
    static constexpr std::string_view SceneEmpty = "Empty";

    static void Describe(Type<BaseLoader>& type);

    /// Opens the loading scene on top. A loader that is still at work is retired.
    static void LoadScene(std::string sceneName);
    static bool IsLoading();
    static const std::string& GetSceneName();

    void StartLoading();
    /// After a load that failed.
    void LoadInstead(std::string sceneName);
    /// A newer switch has begun, and its loader is about to replace this one.
    bool IsRetired() const;
    /// Ends the switch and destroys the loading screen.
    void CompleteLoading();

    void OnCreated() override;

    Event<float> OnLoadingInProgress;
    /// The target is loaded; or it could not be, and the empty scene is the open one.
    Event<> OnLoadSequenceComplete;

private:
    Routine Load();
};
