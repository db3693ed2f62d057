#include "app/Look.h"

#include "engine/audio/Audio.h"
#include "engine/objects/Scenes.h"

Data DescribeGame() {
    return Data::Map({{"scene", Scenes::Active()->Name()},
                      {"errors", Log::ErrorCount()},
                      {"sounds", Encode(Audio::TakeStartedSounds())}});
}
