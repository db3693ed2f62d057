#pragma once

#include "shell/game/title/StartSceneGlobalAnimator.h"

class ClipPlayer;
class Renderer;

/// One of the riders of the title's train, who smiles when the dragon has come down.
class PetsStartSceneAnimal : public Component {
public:
    static void Describe(Type<PetsStartSceneAnimal>& type);

    void ShowHappyFace();

private:
    Ref<Renderer> normalFace;
    Ref<Renderer> happyFace;
    Ref<ClipPlayer> happyAnimation;
};

/// The Pets app's title: a dragon slides down a rainbow, a giant in the clouds opens his eyes, the camera glides down
/// after the dragon, who lands in the train, and the riders smile. On play the train drives off.
class PetsStartSceneAnimator : public StartSceneGlobalAnimator {
public:
    static void Describe(Type<PetsStartSceneAnimator>& type);

    void Initialize() override;
    void StartAnimation() override;
    void ShowFinalAnimationImmediately() override;
    void AnimateOutPlayButton(Callback<> onAnimatedOut, float duration) override;

protected:
    void SkipAnimation() override;

private:
    void DragonSlideDown();
    void CameraMoveDown();
    void OnCameraArrived();
    void SetCameraAtFinalPosition();
    void OnAnimationFinish();
    void TrainDrivesIn();
    void GiantOpenEyes();
    void AnimalsShowHappy();
    void SetDragonInTrain();
    void PlayTrainSound();
    void PlaySlideSound();

    Ref<Object> dragon;
    Ref<Object> camera;
    Ref<Object> cameraStartPosition;
    Ref<Object> cameraFinalPosition;
    Ref<ClipPlayer> dragonSlideAnimation;
    Ref<ClipPlayer> trainAnimation;
    Ref<ClipPlayer> giantAnimation;
    std::vector<Ref<PetsStartSceneAnimal>> animals;
    Ref<Object> dragonTrainSeat;

    Tween cameraTween;
};
