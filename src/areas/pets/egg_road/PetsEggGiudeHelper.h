#pragma once

#include "areas/pets/cafe/IEggGuideInteract.h"
#include "core/scenes/objects/IInitializeable.h"

class EffectController;

/// The firefly that leads the child along the egg road: from the tree on to each next station once the one that it
/// points at has been used, for four stations at most.
class PetsEggGiudeHelper : public Component, public IInitializeable {
public:
    static void Describe(Type<PetsEggGiudeHelper>& type);

    static constexpr int LastHintIndex = 3;

    void Initialize() override;

    void ShowHintAt(int index);
    /// The station that it points at now.
    int CurrentHintIndex() const { return currentHintIndex; }
    bool IsGuiding() const { return showGuideParticle; }

private:
    void OnSceneInitialized();
    void OnInteract(Ref<IEggGuideInteract> station);
    void Move(Ref<Object> target, Vec3 destination, Callback<> callback);
    void StartEffect();
    void StopEffect();

    /// Of a flight, in seconds.
    static constexpr float ShortestFlight = 0.1f;
    static constexpr float LongestFlight = 2;

    /// In the order of the guide.
    std::vector<Ref<Object>> interactObjects;
    Ref<EffectController> effect;
    /// World units a second.
    float moveSpeed = 1;
    /// What flies.
    Ref<Object> effectParent;

    std::vector<Ref<IEggGuideInteract>> interactList;
    Tween currentTweener;
    bool showGuideParticle = true;
    int currentHintIndex = 0;
};
