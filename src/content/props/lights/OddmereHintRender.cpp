/*
 * Hides a renderer until a drag starts, then shows it with an endless pulse until the drag ends.
 * Initialize subscribes ToggleRender to the drag event, which drives the rest.
 */
#include "content/props/lights/OddmereHintRender.h"

#include "content/characters/Animal.h"
#include "engine/drawing/Renderer.h"

void OddmereHintRender::Describe(Type<OddmereHintRender>& type) {
    type.Base<Component>()
        .Optional("autoInitialize", &OddmereHintRender::autoInitialize)
        .Optional("render", &OddmereHintRender::render);
}

void OddmereHintRender::OnFirstFrame() {
    if (autoInitialize) Initialize();
}

void OddmereHintRender::Initialize() {
    // The flag is set only once a renderer is found, so a failed call can be repeated, while a
    // call after success does not subscribe twice.
    if (initialized) return;
    if (!render) render = GetInChildren<Renderer>(Inactive::Include);
    if (!render) return Log::Error("OddmereHintRender({}): can't find render.", Self()->Name());
    initialized = true;
    render->SetEnabled(false);
    Animal::OnAnimalDragToggled().Add(this, &OddmereHintRender::ToggleRender);
}

void OddmereHintRender::ToggleRender(bool on) {
    render->SetEnabled(on);
    if (!on) {
        hintTweener.Kill();
    } else if (!hintTweener) {
        // The pulse swings between 1 and 1.5, whatever size an earlier one left behind.
        render->Self()->SetLocalScale(1);
        hintTweener =
            Tweens::Scale(render->Self(), 1.5f, 1).SetEase(Ease::InOutQuad).SetLoops(Tween::Endless, LoopType::Yoyo);
    }
}
