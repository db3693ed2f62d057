#pragma once

#include <string>
#include <string_view>

class SaveDatabase;

/// Makes the text ids by which saved objects are known.
class UniqueIDGenerator {
public:
    /// The game's digits and eight characters; never one that is saved or was handed out in this run.
    static std::string GenerateUniqueID();
    /// Eight random characters.
    static std::string GenerateID();
    /// Eight characters that depend only on `seed`. Packaged ids are made so, which makes this file format.
    static std::string DeriveID(std::string_view seed);
    /// Takes note of the ids that the document uses.
    static void Initialize(const SaveDatabase& database);
};
