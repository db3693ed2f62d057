/*
 * Keeps whether the fire burns apart from how far the fade towards that state has come.
 */
#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class QZRaycastReceiver;
class VectorSprite;
struct QZRaycastHit;

/// The hall's fireplace: a touch puts the fire out, and lights it again.
class FairytaleRideFireplace : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideFireplace>& type);

    void Initialize() override;
    void OnDestroyed() override;
    void OnFrame() override;

    bool IsOpen() const { return isOpen; }
    void ChangeFireState();

private:
    void OnSceneInitialized();
    void TouchEvent_OnTouch(const QZRaycastHit& hit);
    void ChangFireScale();
    bool ChangeSVGState(bool bAppear, float alpha);

    std::vector<Ref<VectorSprite>> drakSVG;
    std::vector<Ref<VectorSprite>> lightSVG;
    Ref<Object> fireMold;
    Ref<QZRaycastReceiver> touchEvent;
    Color normalColor = Color::White();
    Color disappearColor = Color(1, 1, 1, 0);
    // False from an accepted touch until the fade is over; OnFrame does nothing while it is true.
    bool isFinish = true;
    // Direction of the running fade, taken from isOpen when the fade starts.
    bool isAppear = true;
    // Seconds since the fade began, used directly as its opacity because the fade lasts one
    // second.
    float addAlpha = 0;
    bool isOpen = true;
    PropSound fireSound;
};
