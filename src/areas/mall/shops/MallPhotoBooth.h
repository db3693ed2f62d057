#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionAreaAttach;
class Camera;
class EffectController;

/// The photo booth: its button flashes, takes a picture of whoever sits inside and prints it as a photo from its
/// stock into the tray, while there are photos left.
class MallPhotoBooth : public Component, public IInitializeable {
public:
    static void Describe(Type<MallPhotoBooth>& type);

    void Initialize() override {}
    /// What the button's touch calls.
    void TakePhoto();
    bool IsBusy() const { return busy; }

    /// In pixels.
    static constexpr int PhotoWidth = 160;
    static constexpr int PhotoHeight = 200;

private:
    void PrintPhoto();

    Ref<Camera> lens;
    Ref<ActionAreaAttach> stock;
    Ref<ActionAreaAttach> tray;
    Ref<EffectController> flash;
    float printSeconds = 1.5f;
    bool busy = false;
};
