#pragma once

#include "common/sound/SoundName.h"
#include "engine/objects/Component.h"

class SoundPlayer;

namespace StartSceneGlobalValues {

inline constexpr std::string_view SoundPlayButton = "StartButton"_sound;
inline constexpr std::string_view SoundLogo = "Start_LogoFallDown"_sound;

} // namespace StartSceneGlobalValues

/// Holds the sound player through which everything on the title plays.
class StartSceneSoundHelper : public Component {
public:
    static void Describe(Type<StartSceneSoundHelper>& type);

    /// That of the present title.
    static Ref<SoundPlayer> GetSoundPlayer();

    void Initialize();

private:
    Ref<SoundPlayer> soundPlayer;
};
