#pragma once

#include "engine/audio/AudioOutput.h"

/// The run's sound as a whole.
namespace Audio {

/// Without an output the game runs the same, in silence.
void SetOutput(std::unique_ptr<AudioOutput> output);

/// The names of the sounds started since the last call, muted ones too, oldest first.
std::vector<std::string> TakeStartedSounds();

} // namespace Audio
