#pragma once

#include "engine/Prelude.h"

class QZStarterFader;

/// The maker's logo: it fades in, stays a moment and fades out.
class QZStarterLogo : public Component {
public:
    static constexpr float FadeDuration = 1.6f;
    static constexpr float StayDuration = 2;

    static void Describe(Type<QZStarterLogo>& type);

    void Initialize();
    void Play();

    Event<> OnLogoComplete;

private:
    void FadeOut();
    void Complete();

    Ref<QZStarterFader> faderChinese, faderEnglish;
    Ref<QZStarterFader> fader;
};
