/*
 * Indexes the packaged YAML files by name and turns them into blueprints on demand, keeping the
 * result of each stage. A template goes from parsed file to open blueprint, which others inherit
 * from, to a filled one that callers share, and Peek may keep an instance built from that. The
 * index is made on first use from a scan of key lines, without parsing. LetGoOfScene drops the
 * kept stages of one scene but leaves the index, so they can be made again.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/data/Yaml.h"

#include <fstream>
#include <map>

namespace {

// The transparent comparison lets a string_view be looked up directly. The sorted order also
// matters: LetGoOfScene walks the names that share a prefix as one run.
template <class T> using ByName = std::map<std::string, T, std::less<>>;

// A scene uses only `file` and `filled`, because the whole file is its node. For a template,
// `open` still has its parameters unfilled and `filled` is the finished copy handed to callers.
struct Entry {
    std::string file;
    std::string key;
    int line = 1;
    std::optional<Blueprint> open;
    std::shared_ptr<const Blueprint> filled;
    bool isBeingOpened = false;
};

/// The keys at the left margin and their lines, found without parsing the file.
std::vector<std::pair<std::string, int>> TopKeys(const std::string& path) {
    std::vector<std::pair<std::string, int>> keys;
    std::ifstream stream(path);
    int number = 0;
    // The number goes up before the search for a colon, so skipped lines count too. Indented
    // lines, comments and list items fail the test of the first character; masking with 127 keeps
    // a negative char away from isalnum.
    for (std::string line; std::getline(stream, line);)
        if (const size_t colon = (++number, line.find(':'));
            colon != line.npos && (std::isalnum(line[0] & 127) || line[0] == '"'))
            keys.emplace_back(ReplaceAll(line.substr(0, colon), "\"", ""), number);
    return keys;
}

struct Library {
    Library() {
        ByName<std::string> sceneOfFolder;
        const auto files = Assets::List("", ".yaml");
        // Scene files are entered in a pass of their own, so that the second pass knows the prefix
        // of a folder whatever the order of the files.
        for (const Assets::File& file : files) {
            if (file.Stem() != "scene") continue;
            const std::string name(file.Folder().substr(file.Folder().rfind('/') + 1));
            sceneOfFolder.emplace(file.Folder(), name);
            Enter(scenes, name, {file.fullPath});
        }
        for (const Assets::File& file : files) {
            if (file.path.starts_with("config/")) continue;
            const auto scene = sceneOfFolder.find(file.Folder());
            const std::string prefix = scene == sceneOfFolder.end() ? "" : scene->second + "/";
            // The scene file is noted here too, so names written in it resolve within its folder,
            // though its keys are not entered as templates.
            prefixOfFile[file.fullPath] = prefix;
            if (prefix.empty() && (file.path.starts_with("kits/") || file.path.starts_with("cast/")))
                shared.push_back(file.fullPath);
            if (file.Stem() != "scene")
                for (const auto& [key, line] : TopKeys(file.fullPath))
                    Enter(templates, prefix + key, {file.fullPath, key, line});
        }
    }

    // The first entry of a name stays in force; a later one is only noted for ReportDuplicates.
    void Enter(ByName<Entry>& entries, const std::string& name, const Entry& entry) {
        if (!entries.emplace(name, entry).second)
            duplicates.push_back(fmt::format("{}: '{}' is also in {}", entry.file, name, entries[name].file));
    }

    // The reference stays good while other files are added, as a map does not move its elements,
    // and ends when LetGoOfScene erases the file. A file that fails to load is not stored, so the
    // next call tries again.
    const Data& Parsed(const std::string& file) {
        const auto found = parsed.find(file);
        return found != parsed.end() ? found->second : parsed.emplace(file, Yaml::Load(file)).first->second;
    }

    const Blueprint& Open(const std::string& name) {
        Entry& entry = templates.at(name);
        if (entry.open) return *entry.open;
        const Data& node = Parsed(entry.file)[entry.key];
        // Applying a node can lead back here for the template it is made from. If A is made from B
        // and B from A, the second call for A finds the flag set.
        if (entry.isBeingOpened) node.Reject(fmt::format("{} is made from itself", name));
        Blueprint blueprint;
        blueprint.name = name;
        entry.isBeingOpened = true;
        try {
            blueprint.Apply(node);
        } catch (...) {
            // Without this, a later attempt would report a loop instead of the real failure.
            entry.isBeingOpened = false;
            throw;
        }
        entry.isBeingOpened = false;
        return entry.open.emplace(std::move(blueprint));
    }

    /// A scene's own templates are named after it: "Park/Kite".
    ByName<Entry> templates, scenes;
    ByName<std::string> prefixOfFile;
    ByName<Data> parsed;
    /// The files that every location draws on, which last for the process once read.
    std::vector<std::string> shared;
    // Index into `shared` of the next file to read ahead; it only moves forward.
    std::size_t readAhead = 0;
    std::vector<std::string> duplicates;
};

Library& TheLibrary() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto* const library = new Library;
    return *library;
}

// The key shares ownership, so a blueprint lives at least as long as its entry here. Keys compare
// by address: a template compiled anew gets a new instance.
PerRun<std::map<std::shared_ptr<const Blueprint>, Ref<Object>>> peeked;

/// What is built from an entry may still be held by templates in use, which must keep finding the same one.
void LetGoOfUnused(Entry& entry) {
    if (entry.filled.use_count() == 1) entry.filled.reset();
}

std::vector<std::string> NamesOf(const ByName<Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

} // namespace

namespace TemplateLibrary {

std::shared_ptr<const Blueprint> Find(std::string_view name) {
    const auto found = TheLibrary().templates.find(name);
    if (found == TheLibrary().templates.end()) return nullptr;
    if (!found->second.filled) {
        // Filling changes the blueprint, so it works on a copy and leaves the open one for others
        // to inherit from.
        auto blueprint = std::make_shared<Blueprint>(TheLibrary().Open(found->first));
        blueprint->FillParameters();
        found->second.filled = std::move(blueprint);
    }
    return found->second.filled;
}

std::string Resolve(const Data& name) {
    const Library& library = TheLibrary();
    std::string text = name.AsText();
    const std::string* file = name.GetOrigin().file;
    // "Cup" written in a file of the scene Park is tried as "Park/Cup" first and then as "Cup".
    if (const auto prefix = library.prefixOfFile.find(file ? *file : ""); prefix != library.prefixOfFile.end()) {
        // A location's `Cup: {from: Cup}` means the shared one.
        const auto local = library.templates.find(prefix->second + text);
        // While "Park/Cup" is being opened, "Cup" means the shared one if there is one. If there
        // is none, the local name is returned and Open rejects the loop.
        if (local != library.templates.end() && !(local->second.isBeingOpened && library.templates.contains(text)))
            return local->first;
    }
    if (!library.templates.contains(text)) name.Reject(fmt::format("unknown template '{}'", text));
    return text;
}

const Blueprint& Open(const Data& name) {
    return TheLibrary().Open(Resolve(name));
}

std::vector<std::string> Names() {
    return NamesOf(TheLibrary().templates);
}

bool NeedsArguments(std::string_view name) {
    const Blueprint& open = TheLibrary().Open(std::string(name));
    return std::ranges::any_of(open.params, [&](const Data& param) {
        // A required `picture` does not count when the template brings its own.
        return param.TextOr() == "required" && (param.Key() != "picture" || open.OwnPicture().IsNull());
    });
}

std::optional<Origin> Where(std::string_view name) {
    const auto found = TheLibrary().templates.find(name);
    if (found == TheLibrary().templates.end()) return std::nullopt;
    return Origin::In(found->second.file, found->second.line);
}

bool HasScene(std::string_view name) {
    return TheLibrary().scenes.contains(name);
}

std::shared_ptr<const Blueprint> FindScene(std::string_view name) {
    const auto found = TheLibrary().scenes.find(name);
    if (found == TheLibrary().scenes.end()) Fail("there is no scene '{}'", name);
    Entry& entry = found->second;
    if (!entry.filled) entry.filled = Blueprint::Compile(found->first, Yaml::Load(entry.file));
    return entry.filled;
}

bool ReadAheadShared() {
    Library& library = TheLibrary();
    // Passes over files that were parsed in the meantime, so that each call reads one file at
    // most.
    while (library.readAhead < library.shared.size() && library.parsed.contains(library.shared[library.readAhead]))
        ++library.readAhead;
    if (library.readAhead == library.shared.size()) return false;
    try {
        library.Parsed(library.shared[library.readAhead]);
    } catch (const std::exception&) {
        // What is wrong with it is told where it is first needed.
    }
    // Moves on after a failure as well, so a broken file is not tried here again.
    ++library.readAhead;
    return true;
}

std::vector<std::string> SceneNames() {
    return NamesOf(TheLibrary().scenes);
}

Ref<Object> Peek(const std::shared_ptr<const Blueprint>& blueprint) {
    // The reference survives nested calls that add entries while Build runs. If Build throws, the
    // empty entry stays and the next call builds again.
    Ref<Object>& instance = (*peeked)[blueprint];
    if (!instance) instance = ObjectBuilder::Build(*blueprint);
    return instance;
}

void LetGoOfScene(std::string_view scene) {
    Library& library = TheLibrary();
    const auto found = library.scenes.find(scene);
    if (found == library.scenes.end()) return;
    LetGoOfUnused(found->second);
    // The slash keeps "Park" from matching the templates of "Parking".
    const std::string prefix = found->first + "/";
    // Comes before the templates are let go: the hold of this table would otherwise make their
    // blueprints look used.
    std::erase_if(*peeked, [&](const auto& entry) {
        const auto& [blueprint, instance] = entry;
        // One hold is the library's, one this table's.
        constexpr long OnlyHolders = 2;
        if (!blueprint->name.starts_with(prefix) || blueprint.use_count() > OnlyHolders) return false;
        if (instance) instance->Destroy();
        return true;
    });
    for (auto entry = library.templates.lower_bound(prefix);
         entry != library.templates.end() && entry->first.starts_with(prefix); ++entry) {
        // Only another template of the folder is opened from this one, and none is being built now.
        entry->second.open.reset();
        LetGoOfUnused(entry->second);
    }
    // Shared files have an empty prefix and so stay parsed.
    std::erase_if(library.parsed, [&](const auto& file) {
        const auto folder = library.prefixOfFile.find(file.first);
        return folder != library.prefixOfFile.end() && folder->second == prefix;
    });
}

void ReportDuplicates() {
    for (const std::string& duplicate : TheLibrary().duplicates) Log::Error("{}", duplicate);
}

} // namespace TemplateLibrary
