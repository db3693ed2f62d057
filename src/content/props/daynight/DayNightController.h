#pragma once

#include "content/props/PropSound.h"
#include "content/props/daynight/TimeState.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class CameraController;
class OddmereLightingController;
class Renderer;

/// Turns a location's day into night and back: the wheel with the sun and the moon, the artwork, the rooms' light
/// and the sound. Its object stays at one place in the view while the camera pans.
class DayNightController : public SaveableObjectStatic {
public:
    static void Describe(Type<DayNightController>& type);

    TimeState GetTimeState() const { return isDay ? TimeState::Day : TimeState::Night; }
    /// Shows the saved state at once, and initialises this.
    void SetTimeState(TimeState timeState);
    /// Ignored during a change.
    void OnTouch();
    void Toggle(bool day, bool withTween);
    /// 0 by day, 1 by night, and between while it turns.
    float NightBlend() const { return nightBlend; }
    /// Whether the things in the location take on their own look of the night; a lamp-lit room keeps their colours.
    bool ShadesThings() const { return shadesThings; }

    void OnLoaded() override;
    void OnLateFrame() override;

private:
    void OnSceneInitialized();
    void ToggleRotate(bool withTween);
    void ToggleAlpha(bool withTween);
    /// 0 is day and 1 is night.
    void UpdateAlpha(float blend);
    void ShowSide(bool daySide, bool on);
    /// By night, the day pictures that the night ones lie exactly over are not drawn under them.
    void HideCoveredDay();
    void ShowCoveredDay();
    void PlayBGM();
    void UpdateSunPosition();

    /// Whatever is drawn on and under these objects fades.
    std::vector<Ref<Object>> dayList, nightList;
    std::vector<Ref<Object>> dayShowGameobject, nightShowGameobject;
    /// Unless listed, all those of the location.
    std::vector<Ref<OddmereLightingController>> lightingControllers;
    Ref<Object> worldCenter;
    /// Where in the view's width this stands, with the camera at its leftmost and at its rightmost.
    float minPercent = 0.2f;
    float maxPercent = 0.25f;
    /// Instead, where in the world it stands, with the camera at its leftmost and at its rightmost: for a sky that
    /// opens only between two tall things, whatever the width of the window.
    std::optional<Vec2> worldPath;
    SoundInfo daySound, nightSound;
    bool isDay = true;
    float nightBlend = 0;
    bool shadesThings = true;

    Ref<CameraController> cameraController;
    std::vector<Ref<Renderer>> dayArtwork, nightArtwork;
    /// Those hidden by night.
    std::vector<Ref<Renderer>> coveredDay;
    PropSound ambience;
    Tween changeAlphaTween, rotateTween;
    float lastCameraPositionX = 0;
    bool isSceneInit = false;
};
