/*
 * Shows one of two logos, chosen by language, in timed steps: fade in, stay, fade out, hide and
 * report completion. Initialize has to run before Play, since it picks the fader that the later
 * steps use.
 */
#include "shell/starter/intro/QZStarterLogo.h"

#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/starter/intro/QZStarterFader.h"

void QZStarterLogo::Describe(Type<QZStarterLogo>& type) {
    type.Base<Component>()
        .Required("faderChinese", &QZStarterLogo::faderChinese)
        .Required("faderEnglish", &QZStarterLogo::faderEnglish);
}

void QZStarterLogo::Initialize() {
    faderChinese->Hide();
    faderEnglish->Hide();
    fader = IsChinese(QZBaseLanguageChecker::GetLanguage()) ? faderChinese : faderEnglish;
}

void QZStarterLogo::Play() {
    fader->Show();
    fader->FadeIn(FadeDuration);
    // The delay counts from the start of the fade-in, so the fade's own time is added to the stay.
    CallAfter(FadeDuration + StayDuration, {this, &QZStarterLogo::FadeOut});
}

void QZStarterLogo::FadeOut() {
    fader->FadeOut(FadeDuration, {this, &QZStarterLogo::Complete});
}

void QZStarterLogo::Complete() {
    fader->Hide();
    OnLogoComplete.Raise();
}
