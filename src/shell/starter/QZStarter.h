#pragma once

#include "engine/Prelude.h"

class QZStarterFader;
class QZStarterPlayer;

/// Runs the start-up scene: waits for the modules, plays the intro, loads the title underneath itself, and fades away
/// when the game releases it.
class QZStarter : public Component {
public:
    static constexpr std::string_view SceneName = "QZStarter";

    static void Describe(Type<QZStarter>& type);
    /// Empty while no start-up scene is running.
    static Ref<QZStarter> Instance() { return ExistingSingleton<QZStarter>(); }
    static bool IsPresent() { return bool(Instance()); }
    static int GetNextSceneIndex();

    static Event<>& OnStarterLoaded();
    /// The scene is gone. Its handlers are dropped after that.
    static Event<>& OnReleaseComplete();

    /// Only the first call counts.
    void Release();
    bool IsReleasePending() const { return isReleasePending; }
    bool IsStarterVideoPlaying() const;

    Event<> OnIntroComplete;
    Event<> OnReleaseStart;

    void OnFirstFrame() override;

private:
    enum class QZStarterState { Idle, Busy, Releasing };

    void StartIntro();
    void CompleteIntro();
    Routine LoadNextScene();
    Routine FadeAway();
    void Unload();

    Ref<QZStarterPlayer> player;
    Ref<QZStarterFader> backgroundFader;
    QZStarterState state = QZStarterState::Idle;
    bool isReleasePending = false;
};
