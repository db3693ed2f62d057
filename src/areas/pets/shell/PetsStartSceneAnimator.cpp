/*
 * Plays the title's opening as delayed calls and clips beside one camera tween. Whether it runs
 * through, is skipped or is shown finished at once, it ends in OnAnimationFinish, which seats the
 * dragon, changes the riders' faces and brings in the play button. The train waits until that
 * button is animated out.
 */
#include "areas/pets/shell/PetsStartSceneAnimator.h"

#include "common/sound/SoundPlayer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/Renderer.h"
#include "shell/game/title/StartSceneFlash.h"
#include "shell/game/title/StartSceneSoundHelper.h"

namespace {

// The timeline of the opening, in seconds from its start.
constexpr float GiantWakesAt = 0.5f;
constexpr float CameraLeavesAt = 0.75f;
// The camera arrives at 0.75 + 3 = 3.75 seconds, and the end pose follows 0.55 later, at 4.3.
constexpr float CameraGlideSeconds = 3;
constexpr float SlideSoundAt = 2.5f;
/// After the camera has arrived.
constexpr float EndPoseDelay = 0.55f;
/// However long the shell asks for.
constexpr float PlayButtonOutSeconds = 0.9f;

void PlayTitleSound(std::string_view name) {
    StartSceneSoundHelper::GetSoundPlayer()->Play(name);
}

} // namespace

void PetsStartSceneAnimal::Describe(Type<PetsStartSceneAnimal>& type) {
    type.Base<Component>()
        .Required("normalFace", &PetsStartSceneAnimal::normalFace)
        .Required("happyFace", &PetsStartSceneAnimal::happyFace)
        .Optional("happyAnimation", &PetsStartSceneAnimal::happyAnimation)
        .Action("ShowHappyFace", &PetsStartSceneAnimal::ShowHappyFace);
}

// The two faces are separate pictures, so one must go off as the other comes on. The animation is
// optional.
void PetsStartSceneAnimal::ShowHappyFace() {
    normalFace->SetEnabled(false);
    happyFace->SetEnabled(true);
    if (happyAnimation) happyAnimation->Play();
}

void PetsStartSceneAnimator::Describe(Type<PetsStartSceneAnimator>& type) {
    type.Base<StartSceneGlobalAnimator>()
        .Required("dragon", &PetsStartSceneAnimator::dragon)
        .Required("camera", &PetsStartSceneAnimator::camera)
        .Required("cameraStartPosition", &PetsStartSceneAnimator::cameraStartPosition)
        .Required("cameraFinalPosition", &PetsStartSceneAnimator::cameraFinalPosition)
        .Required("dragonSlideAnimation", &PetsStartSceneAnimator::dragonSlideAnimation)
        .Required("trainAnimation", &PetsStartSceneAnimator::trainAnimation)
        .Required("giantAnimation", &PetsStartSceneAnimator::giantAnimation)
        .Optional("animals", &PetsStartSceneAnimator::animals)
        .Required("dragonTrainSeat", &PetsStartSceneAnimator::dragonTrainSeat)
        .Action("GiantOpenEyes", &PetsStartSceneAnimator::GiantOpenEyes)
        .Action("PlaySlideSound", &PetsStartSceneAnimator::PlaySlideSound)
        .Action("OnAnimationFinish", &PetsStartSceneAnimator::OnAnimationFinish)
        .Action("PlayTrainSound", &PetsStartSceneAnimator::PlayTrainSound);
}

void PetsStartSceneAnimator::Initialize() {
    StartSceneGlobalAnimator::Initialize();
    // The glide starts from wherever the camera stands, so it has to be at its start before
    // StartAnimation.
    camera->SetPosition(cameraStartPosition->Position());
}

void PetsStartSceneAnimator::StartAnimation() {
    StartSceneGlobalAnimator::StartAnimation();
    DragonSlideDown();
    // Counted from the start of the opening, alongside the slide and the camera's own delay.
    CallLater("GiantOpenEyes", GiantWakesAt, {this, &PetsStartSceneAnimator::GiantOpenEyes});
    CameraMoveDown();
}

void PetsStartSceneAnimator::DragonSlideDown() {
    dragonSlideAnimation->Play();
    CallLater("PlaySlideSound", SlideSoundAt, {this, &PetsStartSceneAnimator::PlaySlideSound});
}

void PetsStartSceneAnimator::CameraMoveDown() {
    cameraTween = Tweens::Move(camera, cameraFinalPosition->Position(), CameraGlideSeconds)
                      .SetDelay(CameraLeavesAt)
                      .SetEase(Ease::Linear)
                      .OnComplete({this, &PetsStartSceneAnimator::OnCameraArrived});
}

void PetsStartSceneAnimator::OnCameraArrived() {
    // Given a name so that a skip during these 0.55 seconds can still cancel it.
    CallLater("OnAnimationFinish", EndPoseDelay, {this, &PetsStartSceneAnimator::OnAnimationFinish});
}

void PetsStartSceneAnimator::SetCameraAtFinalPosition() {
    // The glide is killed before the camera is placed, or it would carry the camera away from
    // there again.
    cameraTween.Kill();
    Tweens::Kill(camera);
    camera->SetPosition(cameraFinalPosition->Position());
}

void PetsStartSceneAnimator::OnAnimationFinish() {
    EndAnimation();
    // The dragon leaves the slide for the seat before the faces change, so the riders smile at a
    // dragon already in the train.
    SetDragonInTrain();
    AnimalsShowHappy();
    AnimateInPlayButton();
}

void PetsStartSceneAnimator::SkipAnimation() {
    flash->Flash();
    SetCameraAtFinalPosition();
    // The names must match those given to CallLater. A skip at 4 seconds falls after the camera's
    // arrival but before the end pose, which would otherwise be set a second time at 4.3. The
    // slide's sound is cancelled too, as the dragon is then already seated.
    CancelCalls("OnAnimationFinish");
    CancelCalls("PlaySlideSound");
    OnAnimationFinish();
}

// Reaches the same end pose as a skip, but without the flash.
void PetsStartSceneAnimator::ShowFinalAnimationImmediately() {
    StartSceneGlobalAnimator::ShowFinalAnimationImmediately();
    SetCameraAtFinalPosition();
    OnAnimationFinish();
}

void PetsStartSceneAnimator::AnimateOutPlayButton(Callback<> onAnimatedOut, float) {
    // The requested duration is ignored in favour of 0.9 seconds. The train sets off at the same
    // time rather than waiting for the button, and the callback is left to the base class.
    StartSceneGlobalAnimator::AnimateOutPlayButton(std::move(onAnimatedOut), PlayButtonOutSeconds);
    TrainDrivesIn();
}

void PetsStartSceneAnimator::TrainDrivesIn() {
    trainAnimation->Play();
    PlayTrainSound();
}

void PetsStartSceneAnimator::GiantOpenEyes() {
    giantAnimation->Play();
}

void PetsStartSceneAnimator::AnimalsShowHappy() {
    for (const Ref<PetsStartSceneAnimal>& animal : animals) animal->ShowHappyFace();
}

void PetsStartSceneAnimator::SetDragonInTrain() {
    // The clip is stopped first, so that it cannot go on moving the dragon. The local values are
    // cleared after the change of parent, because only then do they refer to the seat and put the
    // dragon exactly on it.
    dragonSlideAnimation->Stop();
    dragon->SetParent(dragonTrainSeat);
    dragon->SetLocalPosition(Vec3(0));
    dragon->SetLocalEuler(Vec3(0));
    dragon->SetLocalScale(1);
}

void PetsStartSceneAnimator::PlayTrainSound() {
    PlayTitleSound("AmusementPark_Train_Out"_sound);
}

void PetsStartSceneAnimator::PlaySlideSound() {
    PlayTitleSound("Playground_DinoSlide"_sound);
}
