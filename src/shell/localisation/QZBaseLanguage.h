#pragma once

#include "engine/data/Enum.h"

/// The languages that the framework knows. Settings and file names spell them as here.
NAMED_ENUM(QZBaseLanguage, ChineseSimplified = 1, ChineseTraditional, Danish, Dutch, English, EnglishAU, EnglishGB,
           Finnish, French, German, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Russian,
           Spanish, Swedish, Thai, Turkish);
