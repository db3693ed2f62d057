#pragma once

#include "engine/base/Math.h"
#include "engine/drawing/sheets/Stylesheet.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Sheet;

/// One picture of a sheet. It lives as long as the process and may be read from any thread.
class SheetPicture {
public:
    SheetPicture(const Sheet& sheet, std::string id, std::size_t fragment);

    const Sheet& Owner() const { return sheet; }
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    int Line() const;
    /// Numbers the pictures of the process densely from 0, for tables.
    std::size_t Index() const { return index; }
    /// In world units round the pivot, y up. Measured on first use.
    const Rect& Bounds() const;
    bool IsMeasured() const { return isMeasured.load(std::memory_order_acquire); }
    /// The picture as SVG elements that stand alone: its colours, the shapes it borrows, and itself.
    std::string Elements() const;

private:
    const Sheet& sheet;
    std::string id;
    std::string name;
    std::size_t fragment;
    std::size_t index;
    mutable std::once_flag measured;
    mutable std::atomic<bool> isMeasured = false;
    mutable Rect bounds{};
};

/// An SVG file whose top-level groups are pictures.
class Sheet {
public:
    /// What is wrong with the file is not thrown but listed in Problems.
    Sheet(std::filesystem::path file, const Stylesheet& palette);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const std::filesystem::path& File() const { return file; }
    /// In the order of the file.
    const std::deque<SheetPicture>& Pictures() const { return pictures; }
    const SheetPicture* Find(std::string_view id) const;
    /// Each as "file:line: message".
    const std::vector<std::string>& Problems() const { return problems; }
    bool IsReadable() const { return isReadable; }

private:
    friend class SheetPicture;
    class Reader;

    /// A picture, or one shared shape of the `defs`.
    struct Fragment {
        std::string xml;
        int line = 0;
        std::set<std::string> classes;
        /// The ids it refers to, each with a line where it does.
        std::map<std::string, int> references;
    };

    std::string ElementsOf(std::size_t fragment) const;

    std::filesystem::path file;
    const Stylesheet& palette;
    std::vector<Fragment> fragments;
    std::map<std::string, std::size_t> fragmentOfId;
    std::deque<SheetPicture> pictures;
    std::map<std::string, const SheetPicture*, std::less<>> pictureOfId;
    std::vector<std::string> problems;
    bool isReadable = false;
};
