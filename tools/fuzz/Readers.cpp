#include "fuzz/Readers.h"

#include "app/Driver.h"
#include "content/characters/AnimalSaveData.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/records/UnreadableSaveData.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/objects/Component.h"
#include "engine/services/Files.h"
#include "engine/web/WebView.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/data/QZModulesDataServices.h"
#include "shell/localisation/QZBaseLanguageFileReader.h"

#include <deque>
#include <filesystem>

namespace Readers {

void Reader::Listen() {
    Log::OnEntry().Bind(this, &Reader::Note);
}

void Reader::Note(LogLevel level, const std::string& message) {
    const auto isAllowed = [&](const std::string& text) { return ContainsText(message, text); };
    if (level == LogLevel::Error && std::ranges::none_of(allowed, isAllowed)) errors.push_back(message);
}

namespace {

/// Throws unless each character that the world registers is where it says, under an id of its own.
void CheckCharacters(const SaveDatabase& world) {
    std::set<std::string> ids;
    for (const auto& [type, entry] : world.AnimalData) {
        const auto record = world.FindRecord(entry.CurrentSceneID, entry.UniqueDataID);
        const auto* animal = dynamic_cast<const AnimalSaveData*>(record.get());
        // One whose record only a newer app can read is where that app left it.
        if (!UnreadableSaveData::Is(record) && (!animal || animal->animalType != type))
            Fail("{} is not where the world says", EnumName(type));
        if (!ids.insert(entry.UniqueDataID).second) Fail("{} has the id of another", EnumName(type));
    }
}

/// The record filed in a file's location under that id, or null.
const Data* RecordIn(const Data& file, const Data& location, const std::string& id) {
    for (const Data& entry : file["ItemData"])
        if (entry["Key"] == location) return entry["Value"].Find(id);
    return nullptr;
}

Data WithoutId(Data record) {
    record.Remove("$id");
    return record;
}

/// Throws unless what the world could not read of the input comes back in the output as it was, with the members of
/// the file that it did not know.
void CheckKept(const Data& input, const SaveDatabase& world, const std::string& output) {
    const Data written = Json::Parse(output);
    for (const Data& member : input)
        if (!written.Has(member.Key())) Fail("the member {} of the file is lost", member.Key());
    for (const Data& location : input["ItemData"]) {
        const RecordMap* records = world.GetSceneItemData(location["Key"].IntOr(-1));
        for (const Data& record : location["Value"]) {
            const auto* kept = records ? records->Find(record.Key()) : nullptr;
            if (!kept || !UnreadableSaveData::Is(*kept)) continue;
            const Data* again = RecordIn(written, location["Key"], record.Key());
            if (!again || WithoutId(*again) != WithoutId(record) ||
                Json::Write(WithoutId(*again)) != Json::Write(WithoutId(record)))
                Fail("the unreadable record {} does not come back as it was", record.Key());
        }
    }
}

/// Removes the copies that the game kept beside `saveFile` of those that it could not read, and tells whether one
/// held `input`.
bool TakeKeptCopies(const std::filesystem::path& saveFile, const std::string& input) {
    bool isKept = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(saveFile.parent_path(), error)) {
        if (!entry.path().filename().string().starts_with("savedata.kept-")) continue;
        isKept = isKept || Files::Read(entry.path()) == input;
        std::filesystem::remove(entry.path(), error);
    }
    return isKept;
}

/// The file without the time of its writing.
Data Unstamped(const std::string& text) {
    Data file = Json::Parse(text);
    if (Data* signature = file.Find("signature")) signature->Remove("timeStamp");
    return file;
}

/// The default data of every app of the family, which holds the starting records of every location.
std::vector<std::string> EveryAppsDefaults() {
    std::vector<std::string> files;
    for (const Games game : EnumValues<Games>())
        if (auto text = Assets::ReadText(SaveDataManager::DefaultDataFileName(EnumName(game))))
            files.push_back(std::move(*text));
    return files;
}

void NoteTypes(const Data& data, std::set<std::string, std::less<>>& types) {
    if (const Data* type = data.IsMap() ? data.Find("$type") : nullptr) types.insert(type->TextOr());
    for (const Data& entry : data) NoteTypes(entry, types);
}

/// A record of the class that the record type `kind` extends, with the fields that `declaring` writes by default.
std::shared_ptr<SaveData> DeclaredSpecimen(const std::string& kind, const TypeInfo& declaring) {
    const TypeInfo::DeclaredRecord* record = TypeInfo::FindDeclaredRecord(kind);
    if (!record || !record->extends->CanCreate()) return nullptr;
    std::shared_ptr<SaveData> specimen(static_cast<SaveData*>(record->extends->Create(TypeOf<SaveData>())));
    DeclaredFields* part = record->extends->DeclaredPartOf(specimen.get());
    if (!part) return nullptr;
    *part = {kind, Data::Map()};
    if (declaring.CanCreate()) {
        void* const instance = declaring.Create(declaring);
        WriteContext context;
        part->values = declaring.WriteSaved(instance, context).values;
        delete static_cast<Component*>(declaring.Upcast(instance, TypeOf<Component>()));
    }
    return specimen;
}

/// The first of `seeds` with one record more of each kind that none of them holds: those that are made only in play
/// and those that a class declares. They lie at the root of a location, as on its floor.
std::string WithEveryKindOfRecord(const std::vector<std::string>& seeds) {
    // A record of the base class is written without a type.
    std::set<std::string, std::less<>> present{TypeOf<SaveData>().StoredName()};
    for (const std::string& seed : seeds) NoteTypes(Json::Parse(seed), present);
    std::vector<std::shared_ptr<SaveData>> specimens;
    for (const TypeInfo* type : TypeOf<SaveData>().Family())
        if (type->CanCreate() && present.insert(type->StoredName()).second)
            specimens.emplace_back(static_cast<SaveData*>(type->Create(TypeOf<SaveData>())));
    for (const TypeInfo* type : TypeInfo::All())
        if (const std::string& kind = type->RecordName(); !kind.empty() && !present.contains(kind))
            if (auto specimen = DeclaredSpecimen(kind, *type)) {
                present.insert(kind);
                specimens.push_back(std::move(specimen));
            }

    SaveDatabase world = Json::Read<SaveDatabase>(seeds.front());
    const auto location = std::ranges::find_if(
        world.HierarchyData, [](const auto& entry) { return entry.first != DockLocationId && entry.second; });
    if (location == world.HierarchyData.end()) Fail("the default data has no location");
    for (const auto& specimen : specimens) {
        specimen->UniqueId = fmt::format("specimen-{}", world.ItemData[location->first].size());
        specimen->LocationId = specimen->DefaultLocationId = location->first;
        location->second->AddChild(HierarchyData::Make(specimen->UniqueId), 0);
        world.ItemData[location->first][specimen->UniqueId] = specimen;
    }
    return Json::WriteValue(world, Json::Layout::Indented);
}

/// Every app's default data, and a world with every other kind of record.
std::vector<std::string> SaveFiles() {
    std::vector<std::string> files = EveryAppsDefaults();
    if (files.empty()) Fail("no default data is packaged");
    files.push_back(WithEveryKindOfRecord(files));
    return files;
}

/// A run of the engine alone, for the readers that need no scene.
class BareReader : public Reader {
protected:
    explicit BareReader(const std::string& folder) : engine(RunOptions{.dataDirectory = folder}) { Listen(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    Engine engine;
};

/// The save file as the game reads it at start, then the dock of every location, a save and a read back.
class SaveFile : public BareReader {
public:
    explicit SaveFile(const std::string& folder) : BareReader(folder) {
        // How the save file's reader reports a file that others could not have written so.
        Allow("Problem reading savedata version");
        Allow("is duplicated! Please resave default data.");
        // A character whose record has no place in its location's tree is shown in the dock.
        Allow("Cannot find hierarchyData for animal with ID");
    }

    std::vector<std::string> Seeds() override { return SaveFiles(); }

    void Feed(const std::string& input) override {
        CheckStraightReading(input);
        if (const FileResult written = Files::WriteAtomically(SaveDataManager::GetSavePath(), input); !written)
            Fail("{}", written.error);
        const auto world = SaveDataManager::LoadData(true);
        // A file that cannot be read at all is kept whole beside the new one, so nothing of it needs to come back.
        const bool isKeptWhole = TakeKeptCopies(SaveDataManager::GetSavePath(), input);
        CheckCharacters(*world);
        for (const auto& [location, tree] : world->HierarchyData) {
            (void)world->GetDockData(location);
            (void)world->GetGameItemData(ItemTypeHelper::GetGameId(location));
        }
        SaveDataManager::SaveData(world);
        const std::string written = Files::Read(SaveDataManager::GetSavePath()).value_or("");
        if (const std::optional<Data> given = Json::TryParse(input); given && given->IsMap() && !isKeptWhole)
            CheckKept(*given, *world, written);

        // What this app wrote, it reads and writes again the same.
        const auto again = SaveDataManager::LoadData(true);
        CheckCharacters(*again);
        SaveDataManager::SaveData(again);
        if (Unstamped(Files::Read(SaveDataManager::GetSavePath()).value_or("")) != Unstamped(written))
            Fail("a second save of the same world differs from the first");
        Step(1);
    }

private:
    /// A text that reads straight into the world reads into the same one through its tree.
    static void CheckStraightReading(const std::string& input) {
        SaveDatabase straight;
        if (!DecodeTextInto(straight, input)) return;
        std::string fromTree;
        try {
            fromTree = Json::WriteValue(Decode<SaveDatabase>(Json::Parse(input)));
        } catch (const Failure& failure) {
            Fail("the text reads straight, but not through its tree: {}", failure.what());
        }
        if (Json::WriteValue(straight) != fromTree) Fail("the text reads straight into another world than its tree's");
    }
};

/// A whole game that starts from a file, plays a little and quits: for the save file and the preferences.
class InGame : public Reader {
public:
    explicit InGame(const std::string& folder, std::string fileName) : folder(folder), fileName(std::move(fileName)) {
        // How the scene builder reports a saved tree that the scene does not match: what hung there lands on the floor.
        Allow("unable to find scene-area with ID");
        Allow("Could not find static area with ID");
        // An item of a kind that this app has no template for waits as an orphan, for the app that has.
        Allow("SceneBuilder: item");
        // A character whose record has no place in its location's tree is shown in the dock.
        Allow("Cannot find hierarchyData for animal with ID");
        for (const Assets::File& file : Assets::List("areas", "/scene.yaml")) {
            const std::string name = Split(file.Folder(), '/').back();
            if (LocationTypeHelper::FindLocationId(name)) locations.push_back(name);
        }
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{Files::Read(File()).value_or("{}")};
        if (fileName == SaveDataManager::SaveDataName) std::ranges::move(SaveFiles(), std::back_inserter(seeds));
        return seeds;
    }

    void Feed(const std::string& input) override {
        if (const FileResult written = Files::WriteAtomically(File(), input); !written) Fail("{}", written.error);
        Play(locations[played % locations.size()]);
        (void)TakeKeptCopies(File(), input);
    }

private:
    /// Where the game keeps that file, found after the first run.
    std::filesystem::path File() {
        if (!path.empty()) return path;
        if (played == 0) Play(locations.front());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().filename() == fileName) path = entry.path();
        if (path.empty()) Fail("the game wrote no {}", fileName);
        return path;
    }

    void Play(const std::string& location) {
        GameOptions options;
        options.location = location;
        options.dataDirectory = folder;
        options.seed = ++played;
        Driver driver(options, [this] { Listen(); });
        driver.Wait(2);
        for (const Vec2& at : {Vec2(640, 360), Vec2(1215, 674), Vec2(300, 500)}) {
            driver.Down(0, at);
            driver.Move(0, at + Vec2(40, -30));
            driver.Up(0);
            driver.Wait(0.3);
        }
        driver.PressEscape();
        driver.Wait(0.5);
        if (fileName == SaveDataManager::SaveDataName) CheckCharacters(*SaveDataManager::LoadData());
    }

    std::string folder;
    std::string fileName;
    std::filesystem::path path;
    std::vector<std::string> locations;
    size_t played = 0;
};

class LanguageFile : public BareReader {
public:
    explicit LanguageFile(const std::string& folder) : BareReader(folder) { Allow("already exists with a value"); }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> texts;
        for (const Assets::File& file : Assets::List("text", ".po")) texts.push_back(*Assets::ReadText(file.path));
        return texts;
    }

    void Feed(const std::string& input) override {
        (void)QZBaseLanguageFileReader::Parse(input);
        (void)QZBaseLanguageFileReader::Merge(input, input);
        (void)QZBaseLanguageFileReader::Unescape(input);
    }
};

/// The backend's answer, handed to the modules that it has sections for.
class BackendAnswer : public BareReader {
public:
    explicit BackendAnswer(const std::string& folder) : BareReader(folder) {
        // How the modules turn down a section that they cannot read.
        Allow("the section is no object");
        Allow("Failed to parse Backend data");
        QZBase::Instance()->LaunchUtilitiesAndModules();
        Step(10);
    }

    std::vector<std::string> Seeds() override {
        return {R"({"gameData": {"countryCode": "GB", "region": "Europe", "storeURL": "https://store.test/app",
                    "reviewMode": false, "regionsEndpoints": [{"region": "Europe", "url": "https://eu.test/"}]},
                    "customGameData": {"a": 1}, "updaterData": {}, "myCenterData": {}, "crosspromotionData": {},
                    "crosspromotion3Data": {}, "wechatData": {}, "referralData": {}, "partnerData": {},
                    "parentsLockData": {}})"};
    }

    void Feed(const std::string& input) override {
        QZModulesDataServices::ParseAndSendToModules(input);
        Step(3);
    }
};

/// What a page says to the game, from the page that the game opened.
class PageMessage : public BareReader {
public:
    explicit PageMessage(const std::string& folder) : BareReader(folder) {
        WebView::SetBrowserFactory([](bool) { return std::make_unique<Page>(); });
        QZBase::Instance()->LaunchUtilitiesAndModules();
        Step(10);
    }

    std::vector<std::string> Seeds() override {
        return {"oddmere://home",
                "oddmere://hideToolbar",
                "oddmere://share?text=a%26b&x=%E2%98%83",
                "oddmere://WeChatShareImageUrlToFriend?url=https://cdn.test/a.png?x=1&y=2",
                "oddmere://WeChatShareUrlToMoments?title=T&description=D&url=https://news.test/a&urlImage=x.png",
                "oddmere://WeChatMiniProgram?id=gh_1&path=pages/index",
                "oddmere://NewsPageLinkTap?TileID=7&Url=https://news.test/store#top"};
    }

    void Feed(const std::string& input) override {
        if (QZBaseWebView::CurrentWebViewID() == QZBaseWebView::NoWebViewID) {
            QZBaseWebView::OpenWebView(PageAddress);
            Step(4);
        }
        Script().notices.push_back({BrowserNotice::Kind::Message, input, PageAddress});
        Step(2);
    }

private:
    static inline const std::string PageAddress = "https://news.test/today";

    struct Notices {
        std::deque<BrowserNotice> notices;
    };
    static Notices& Script() { return RunValue<Notices>(); }

    /// Loads every page at once, and says what the fuzzer gives it.
    struct Page : Browser {
        Page() { Script().notices.push_back({BrowserNotice::Kind::UserAgent, "Fuzz/1.0"}); }
        void Send(const BrowserCommand& command) override {
            if (command.kind != BrowserCommand::Kind::Load) return;
            Script().notices.push_back({BrowserNotice::Kind::PageStarted, "", command.text});
            Script().notices.push_back({BrowserNotice::Kind::PageFinished, "", command.text, 200});
        }
        std::optional<BrowserNotice> Receive(Bitmap&) override {
            auto& notices = Script().notices;
            if (notices.empty()) return {};
            BrowserNotice notice = std::move(notices.front());
            notices.pop_front();
            return notice;
        }
    };
};

} // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"save", "save-in-game", "preferences", "language", "backend", "page"};
    return names;
}

std::unique_ptr<Reader> Start(std::string_view name, const std::string& folder) {
    if (name == "save") return std::make_unique<SaveFile>(folder);
    if (name == "save-in-game") return std::make_unique<InGame>(folder, std::string(SaveDataManager::SaveDataName));
    if (name == "preferences") return std::make_unique<InGame>(folder, "preferences.json");
    if (name == "language") return std::make_unique<LanguageFile>(folder);
    if (name == "backend") return std::make_unique<BackendAnswer>(folder);
    if (name == "page") return std::make_unique<PageMessage>(folder);
    Fail("no reader is called '{}'", name);
}

} // namespace Readers
