#pragma once

class IInitializeable;

/// The hooks of saveable objects and drop areas whose overrides must call their base's version. The base's version
/// marks that it ran (`Calls().Reached`), and the core calls them through the checked forms.
enum class BaseHook { Initialize, Reset, ApplySaveData, GetSaveData, ToggleObject };

/// Sets the target up. A saveable object or an area whose class forgot its base's Initialize is reported.
void InitializeChecked(IInitializeable& target);
