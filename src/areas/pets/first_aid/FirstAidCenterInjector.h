#pragma once

#include "core/areas/character/ActionAreaForTreatment.h"
#include "core/items/ItemDraggable.h"

class EffectController;
class VectorSprite;

/// The syringe. Its needle dipped into a medicine bottle draws the medicine up; put on a patient's treatment point it
/// injects it at once.
class FirstAidCenterInjector : public ItemDraggable, public IInjector {
public:
    static void Describe(Type<FirstAidCenterInjector>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    Vec3 GetTreatOffset(Vec3 targetPosition) override;
    void OnPistonTap() override;

    /// One frame of filling with that colour.
    void Fill(Color newColor);
    /// 1 full, 0 empty.
    float GetFillRatio() const;
    bool IsInjecting() const { return injectSequence.IsActive(); }
    Color CurrentColor() const { return currentColor; }
    Ref<Object> TipPoint() const { return tipPoint; }

protected:
    void HandleOnDraggingSpecificActions() override;
    void OnObjectDestroyed() override;

private:
    void CheckSuckArea();
    void OnInjectFinished();
    void ShowLiquid();

    Ref<Object> tipPoint;
    Ref<Object> piston;
    Ref<Object> leftPoint, rightPoint;
    Ref<VectorSprite> waterRender;
    Ref<EffectController> effect;
    float fillSpeed = 1;
    float totalDistance = 1;
    Color currentColor = Color::White();
    /// The piston's, as it is saved.
    Vec3 pistonLocalPosition{0};
    Tween injectSequence;
};
