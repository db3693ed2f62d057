/*
 * Sets up the carriages once the scene is initialized, then drives their logic every frame. Until
 * that event has come, OnFrame does nothing, so no carriage runs without its neighbours, track
 * ends and group pool. The order of the carriage list decides who can couple to whom.
 */
#include "areas/pets/fairytale_ride/FairytaleRideTrainTrack.h"

#include "areas/pets/fairytale_ride/CachePool.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrain.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"

void FairytaleRideTrainTrack::Describe(Type<FairytaleRideTrainTrack>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("leftPoint", &FairytaleRideTrainTrack::leftPoint)
        .Required("rightPoint", &FairytaleRideTrainTrack::rightPoint)
        .Required("littleTains", &FairytaleRideTrainTrack::littleTains)
        .Required("rootCachePool", &FairytaleRideTrainTrack::rootCachePool);
}

void FairytaleRideTrainTrack::Initialize() {
    SaveableObjectStatic::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideTrainTrack::OnSceneInitialized);
}

void FairytaleRideTrainTrack::OnDestroyed() {
    // Needed when the track goes before the scene has been initialized; otherwise the handler has
    // already removed itself.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideTrainTrack::OnSceneInitialized);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideTrainTrack::OnSceneInitialized() {
    const auto scene = LocalSceneManager::Find();
    scene->OnSceneInitialized.Remove(this, &FairytaleRideTrainTrack::OnSceneInitialized);
    const int count = int(littleTains.size());
    for (int j = 0; j < count; ++j) {
        const Ref<FairytaleRideTrain>& train = littleTains[j];
        train->SetLimitPosition(leftPoint, rightPoint);
        // The list closes into a ring: of four carriages, index 0 gets 1 as next and 3 as
        // previous, and index 3 gets 0 and 2. Adding `count` keeps the index from going negative
        // at 0.
        train->SetAdjacentTrain(littleTains[(j + 1) % count], littleTains[(j - 1 + count) % count]);
        train->SetCacheRoot(rootCachePool, Self());
        if (const auto camera = scene->GetCameraController()) train->SetDragCamera(camera->MainCamera());
    }
    isSetUp = true;
}

void FairytaleRideTrainTrack::OnFrame() {
    if (!isSetUp) return;
    for (const Ref<FairytaleRideTrain>& train : littleTains)
        if (train) train->UpdateLogic();
}
