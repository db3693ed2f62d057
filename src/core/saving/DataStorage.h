#pragma once

#include "engine/data/Json.h"
#include "engine/services/Files.h"

/// Objects to JSON files and back. Nothing here throws: a failure is logged and answered.
class DataStorage {
public:
    /// False when the new bytes are not safely on the disk. The file is whole either way.
    template <class T> static bool StoreObjectToFile(const T& object, const std::string& path, Json::Layout layout) {
        std::string text;
        return Store(
            [&]() -> std::string_view {
                text = Json::WriteValue(object, layout);
                return text;
            },
            path);
    }
    /// As StoreObjectToFile, compact, printing again only the records that have changed since `reuse` last saw them.
    /// Gives the text written in `written`.
    template <class T>
    static bool StoreObjectToFile(const T& object, const std::string& path, PrintedRecords& reuse,
                                  std::string* written = nullptr, Durability durability = Durability::OnDisk) {
        return Store(
            [&]() -> std::string_view {
                const std::string& text = Json::WriteValue(object, reuse);
                if (written) *written = text;
                return text;
            },
            path, durability);
    }
    static bool StoreText(std::string text, const std::string& path, Durability durability = Durability::OnDisk) {
        return Store([&]() -> std::string_view { return text; }, path, durability);
    }

    static std::optional<Data> LoadJSONDataFromString(std::string_view json);

    template <class T> static std::shared_ptr<T> LoadObjectFromJSONData(const Data& data) {
        auto object = std::make_shared<T>();
        return Load(data, [&] { DecodeInto(*object, data); }) ? object : nullptr;
    }
    template <class T> static std::shared_ptr<T> LoadObjectFromString(std::string_view json) {
        // Text that reads without a fault needs no tree; any other is read again through it, to be told and kept as
        // it always was.
        if (auto object = std::make_shared<T>(); IsObject(json) && DecodeTextInto(*object, json)) return object;
        const std::optional<Data> data = LoadJSONDataFromString(json);
        return data ? LoadObjectFromJSONData<T>(*data) : nullptr;
    }

    static void DeleteFile(const std::string& path);

private:
    /// Whether the text is a map, as far as its first character tells.
    static bool IsObject(std::string_view json);
    /// `serialise` gives a text that lives until the file is written.
    static bool Store(const std::function<std::string_view()>& serialise, const std::string& path,
                      Durability durability = Durability::OnDisk);
    static bool Load(const Data& data, const std::function<void()>& decode);
};
