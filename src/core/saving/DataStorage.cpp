/*
 * Turns failures to write, parse, decode or delete into log entries and plain answers, so callers
 * test a result instead of catching.
 */
#include "core/saving/DataStorage.h"

bool DataStorage::Store(const std::function<std::string_view()>& serialise, const std::string& path,
                        Durability durability) {
    try {
        // The text is made inside the try and before the write starts, so an exception while
        // printing gives false with the file untouched.
        if (const FileResult written = Files::WriteAtomically(path, serialise(), durability); !written)
            Fail("{}", written.error);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Problem during saving, current process not saved.\n{}", failure.what());
        return false;
    }
}

std::optional<Data> DataStorage::LoadJSONDataFromString(std::string_view json) {
    try {
        return Json::Parse(json);
    } catch (const std::exception& failure) {
        Log::Warning("Failed loading JSON data: {}", failure.what());
        return std::nullopt;
    }
}

bool DataStorage::IsObject(std::string_view json) {
    try {
        // Looks only at the first character: a broken text such as "{," still passes here and has
        // to fail in the decoding.
        return JsonReader(json).Peek() == '{';
    } catch (const Failure&) {
        return false;
    }
}

bool DataStorage::Load(const Data& data, const std::function<void()>& decode) {
    try {
        // Checked first, so that decode never runs on a list or a bare number.
        if (!data.IsMap()) Fail("the text holds no object");
        decode();
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("File loading error: {}", failure.what());
        return false;
    }
}

void DataStorage::DeleteFile(const std::string& path) {
    if (const FileResult removed = Files::Remove(path); !removed)
        Log::Warning("Failed to delete file at : {}\n{}", path, removed.error);
}
