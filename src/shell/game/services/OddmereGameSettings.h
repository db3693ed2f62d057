#pragma once

/// Ties the game to the framework's sound, music and test-mode settings, and switches touch input and sound.
namespace OddmereGameSettings {

/// Only the first call of a run acts.
void Setup();
bool QZBaseLaunched();

bool IsTestMode();
void SetTestMode(bool enabled);
bool IsSoundEnabled();
bool IsMusicEnabled();
/// Whether the character dock offers its category button.
inline constexpr bool EnableAnimalCategoryButton = false;

// What the parents switched off stays muted.
void ToggleSound(bool on);
void ToggleMusic(bool on);
/// Switching off ends every touch.
void ToggleInput(bool on);
void ResetGame();

} // namespace OddmereGameSettings
