#pragma once

/// Asks the system whether the game is heard with the mute switch on (Playback) or not (Ambient). None of our
/// platforms has such a switch, so a request is only logged. Playback is asked for at the start and on every resume.
namespace QZBaseNativeAudioHelper {

void Initialize();
void SetAudioCategoryPlayback();
void SetAudioCategoryAmbient();
/// While locked, requests are ignored.
void ToggleAudioCategoryLock(bool locked);

} // namespace QZBaseNativeAudioHelper
