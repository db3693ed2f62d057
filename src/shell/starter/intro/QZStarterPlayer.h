#pragma once

#include "engine/Prelude.h"

class QZStarterLogo;
class QZStarterVideo;

/// Plays the intro: the film where the build asks for one, and the logo otherwise or when the film is cut off.
class QZStarterPlayer : public Component {
public:
    static void Describe(Type<QZStarterPlayer>& type);

    void Initialize();
    void Play();
    void Skip();
    bool IsStarterVideoPlaying() const { return isStarterVideoPlaying; }

    Event<> OnComplete;

    void OnAppPaused(bool paused) override;

private:
    void PlayLogo();
    void Complete();

    Ref<QZStarterLogo> logo;
    Ref<QZStarterVideo> video;
    bool isStarterVideoPlaying = false;
};
