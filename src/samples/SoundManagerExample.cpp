/*
 * A debug window that drives one sound player from buttons. Each play button stores the id that
 * the player returns, and the pitch and stop buttons act on that id, so they reach the sound
 * started last. Starting another sound overwrites the id, after which the earlier one can be ended
 * from here only by the button that stops everything.
 */
#include "common/sound/SoundPlayer.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/DebugPanel.h"
#include "engine/drawing/Screen.h"

namespace {

/// A panel of buttons that try a sound player.
class SoundManagerExample : public DebugPanel {
public:
    static void Describe(Type<SoundManagerExample>& type) {
        type.Base<DebugPanel>()
            .Required("soundPlayer", &SoundManagerExample::soundPlayer)
            .Required("attachTarget", &SoundManagerExample::attachTarget)
            .Required("playPos", &SoundManagerExample::playPos);
    }

    void OnCreated() override {
        soundPlayer->OnSoundComplete.Add(this, [](int id) { Log::Info("Sound {} finished to play.", id); });
    }

    void OnGui(DebugGui& gui) override {
        // The left edge lies 340 in from the right of the screen: at a width of 1920 it is at
        // 1580.
        gui.Window("Sounds", {{Screen::Width() - 340, 20}, Screen::Size() - 20.f}, false, [&] { ShowButtons(gui); });
    }

private:
    // These are the names of the scene's own sound list.
    static constexpr std::string_view Water = "water", Laugh = "laugh", Water2D = "water2D", Laugh2D = "laugh2D";

    void ShowButtons(DebugGui& gui) {
        if (gui.Button("Play water")) curId = soundPlayer->Play(Water);
        if (gui.Button("Play laugh")) curId = soundPlayer->Play(Laugh);
        if (gui.Button("Play water 2D")) curId = soundPlayer->Play(Water2D);
        if (gui.Button("Play laugh 2D")) curId = soundPlayer->Play(Laugh2D);
        if (gui.Button("Play laugh transform")) curId = soundPlayer->Play(Laugh, attachTarget);
        if (gui.Button("Play water position")) curId = soundPlayer->Play(Water, playPos->Position());
        if (gui.Button("Change Cur Sound Pitch")) soundPlayer->SetPitch(curId, 0.5f);
        if (gui.Button("stop current sound")) soundPlayer->Stop(curId);
        if (gui.Button("Toggle Mute")) {
            mute = !mute;
            // Music and sounds have separate switches, so both get the same flag to stay in step.
            SoundPlayer::ToggleMusicMute(mute);
            SoundPlayer::ToggleSoundsMute(mute);
        }
        if (gui.Button("Stop every sounds")) soundPlayer->StopAll();
    }

    Ref<SoundPlayer> soundPlayer;
    Ref<Object> attachTarget, playPos;
    bool mute = false;
    // Holds NoSound until the first play, and is not reset when a sound finishes.
    int curId = SoundPlayer::NoSound;
};

} // namespace
