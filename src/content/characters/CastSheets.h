#pragma once

#include <string>
#include <vector>

/// Draws the whole cast as the game builds it, dressed in each costume, hat, pair of glasses and hair style in turn,
/// and in each pose: one labelled PNG per look and pose, as `folder`/costumes/Costume14-sit.png. The hats-on-hair
/// sheets put every hat over one hair style, on one head. Words in `only` narrow it down to the characters, looks,
/// kinds of look and poses that they name. Throws for a word that names none. Gives the number of sheets written.
int WriteCastSheets(const std::string& folder, const std::vector<std::string>& only = {});
