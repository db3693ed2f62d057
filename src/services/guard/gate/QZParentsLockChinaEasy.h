#pragma once

#include "services/guard/gate/QZParentsLockBase.h"

class UISlider;

/// Tells the slider gate when a finger goes down on the slider and when it lifts.
class QZParentsLockSliderListener : public Component {
public:
    static void Describe(Type<QZParentsLockSliderListener>& type);

    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;

    void OnCreated() override;

private:
    Ref<UISlider> slider;
};

/// The easy gate in China: a slider that a grown-up drags all the way to the end. Let go too soon, it slides back.
class QZParentsLockChinaEasy : public QZParentsLockBase {
public:
    /// The share of the range that a release must reach.
    static constexpr float FaultTolerance = 0.95f;
    static constexpr float ShakeDuration = 0.5f;
    static constexpr float Magnitude = 70;

    static void Describe(Type<QZParentsLockChinaEasy>& type);

    void OnPointDown();
    void OnPointerUp();
    void ForceClose() override;

    unsigned WrongTime() const { return wrongTime; }
    bool IsSlidingBack() const { return bool(slideBack); }

    void OnCreated() override;

protected:
    void HandleOnInitialize() override;
    void HandleOnShow() override;

private:
    Routine SlideBack();
    QZParentsLockAnalyticsCnEasy& Analytics() const;

    Ref<UISlider> slider;
    Ref<QZParentsLockSliderListener> sliderListener;
    float maxValue = 100;
    /// In whole ranges a second.
    float wrongBackSpeed = 6;
    unsigned wrongTime = 0;
    Pending slideBack;
    Vec2 restingPosition{0};
};
