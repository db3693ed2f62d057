#pragma once

#include "core/saving/records/SaveData.h"
#include "engine/base/QuickCast.h"

/// A record that this app cannot read, such as one of a class or with a value that only a newer app knows. It is
/// kept as the file had it and written back so, for the app that knows it; nothing of this app is made from it.
/// Its identity is what could be read of it, and the database fills in where it is filed.
struct UnreadableSaveData : SaveData, KeptAsRead {
    UnreadableSaveData(Data original, std::string problem);

    static bool Is(const std::shared_ptr<SaveData>& record) {
        return QuickCast<const UnreadableSaveData>(record.get()) != nullptr;
    }

    const Data& Original() const override { return original; }
    /// Why it cannot be read.
    const std::string& Problem() const { return problem; }

private:
    Data original;
    std::string problem;
};
