/*
 * Declares the mask component, whose two static calls work on one shared instance, so at most one
 * object is in focus at a time.
 */
#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

class ISortingProxy;
class VectorSprite;

/// Dims the whole scene behind one object.
class FocusOnObjectHelper : public Component {
public:
    static void Describe(Type<FocusOnObjectHelper>& type);

    static void Focus(Ref<ISortingProxy> object);
    static void CancelFocus();

private:
    void Initialize();
    void Lift(Ref<ISortingProxy> object);
    void PutBack();
    void FadeTo(float alpha);

    Ref<VectorSprite> render;
    Tween tweener;
    Ref<ISortingProxy> focusObject;
    // Valid only while focusObject is set; Lift fills both backups.
    int layerBackup = 0;
    int orderBackup = 0;
    /// The mask's full strength.
    float fadeOutAlpha = 1;
};
