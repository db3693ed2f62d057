#pragma once

#include <string>
#include <string_view>

/// This app's small stored values. A key holds one value; asked for as another type, it gives the fallback.
/// Changes reach the disk on Save, when the app pauses and when it quits.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// A failure is logged, and the changes stay to be saved next time.
bool Save();

} // namespace Preferences
