#pragma once

#include <string>

/// Splits the backend's answer and hands each module its section.
namespace QZModulesDataServices {

/// Parses in the background. In a later frame the game's facts go into the runtime data, each section that is there
/// is published, and OnAllDataReceivedEvent follows. An answer that is no JSON object publishes nothing.
void ParseAndSendToModules(std::string jsonBackEndData);
/// The last answer, indented; empty before the first.
const std::string& LatestBackendData();

} // namespace QZModulesDataServices
