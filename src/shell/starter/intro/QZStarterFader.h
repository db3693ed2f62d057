#pragma once

#include "engine/Prelude.h"

class UIGroup;

/// Fades one picture of the start-up scene, with whatever is under it.
class QZStarterFader : public Component {
public:
    static void Describe(Type<QZStarterFader>& type);

    void Show() { Self()->SetActive(true); }
    void Hide() { Self()->SetActive(false); }
    void FadeIn(float time, Callback<> callback = {}) { Fade(true, time, std::move(callback)); }
    void FadeOut(float time, Callback<> callback = {}) { Fade(false, time, std::move(callback)); }

private:
    void Fade(bool isFadeIn, float time, Callback<> callback);

    Ref<UIGroup> image;
    Tween fade;
};
