#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

/// The default sound device, through OpenAL Soft. The device is opened in the background; until then,
/// and for good when there is none, the output is silent.
std::unique_ptr<AudioOutput> MakeOpenAlOutput();
