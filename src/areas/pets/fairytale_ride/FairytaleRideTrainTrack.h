#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class CachePool;
class FairytaleRideTrain;

/// The looping track of the little train: it puts each carriage in a group of its own once the scene stands, and
/// runs the carriages every frame.
class FairytaleRideTrainTrack : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideTrainTrack>& type);

    void Initialize() override;
    void OnDestroyed() override;
    void OnFrame() override;

    const std::vector<Ref<FairytaleRideTrain>>& LittleTains() const { return littleTains; }
    Ref<Object> LeftPoint() const { return leftPoint; }
    Ref<Object> RightPoint() const { return rightPoint; }

private:
    void OnSceneInitialized();

    Ref<Object> leftPoint;
    Ref<Object> rightPoint;
    std::vector<Ref<FairytaleRideTrain>> littleTains;
    Ref<CachePool> rootCachePool;
    bool isSetUp = false;
};
