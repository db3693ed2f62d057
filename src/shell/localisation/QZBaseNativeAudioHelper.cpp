/*
 * Passes each category request through one function, which drops it while the lock is on. The
 * start hook binds the pause handler and makes the first request.
 */
#include "shell/localisation/QZBaseNativeAudioHelper.h"

#include "common/helpers/QZLogger.h"
#include "engine/Prelude.h"

namespace {

PerRun<bool> isLocked;

const StartHook startHook(&QZBaseNativeAudioHelper::Initialize);

void Request(std::string_view category) {
    if (!*isLocked) QZLogger::Log("QZBaseNativeAudioHelper", fmt::format("Set audio category to {}", category));
}

// A resume asks for Playback even if Ambient was the last request, unless the lock is on.
void HandlePauseChanged(bool paused) {
    if (!paused) QZBaseNativeAudioHelper::SetAudioCategoryPlayback();
}

} // namespace

void QZBaseNativeAudioHelper::Initialize() {
    Engine::Current().OnPauseChanged.Bind(nullptr, &HandlePauseChanged);
    SetAudioCategoryPlayback();
}

void QZBaseNativeAudioHelper::SetAudioCategoryPlayback() {
    Request("Playback");
}

void QZBaseNativeAudioHelper::SetAudioCategoryAmbient() {
    Request("Ambient");
}

void QZBaseNativeAudioHelper::ToggleAudioCategoryLock(bool locked) {
    *isLocked = locked;
}
