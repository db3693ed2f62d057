#pragma once

#include "engine/Prelude.h"

/// Packaged templates by path, kept for the run. A miss gives an empty result and a warning.
class ResourceManager {
public:
    static Template GetObjectTemplate(std::string_view path);
    /// A data table, or any other component of a template, to read from. Empty when the template has no `T`.
    template <class T> static Ref<T> GetObject(std::string_view path) {
        const Template found = GetObjectTemplate(path);
        return found ? found.Peek<T>() : nullptr;
    }
    static void ClearLoadedAssets();

private:
    static Template LoadObject(std::string_view path);
};
