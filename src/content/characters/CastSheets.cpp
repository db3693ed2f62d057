#include "content/characters/CastSheets.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/catalogue/AnimalPartsManager.h"
#include "content/items/wearables/ItemGlasses.h"
#include "content/items/wearables/ItemHat.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SoftwarePainter.h"
#include "engine/drawing/TextLayout.h"

#include <filesystem>

namespace {

// A cell holds a character in any pose, lying down included; sizes in world units.
constexpr float CellWidth = 10.5f;
constexpr float CellHeight = 10.5f;
constexpr int Columns = 9;
constexpr float PixelsPerUnit = 26;
constexpr float LabelHeight = 18;
constexpr float TitleHeight = 34;
constexpr Color Paper{0.86f, 0.89f, 0.9f, 1.f};
/// Long enough for the limbs to settle and the body to lie down.
constexpr float SettleSeconds = 1.5f;
/// A swimmer's arms and first leg are at the end of their stroke.
constexpr float StrokeSeconds = 1.15f;
/// How far a carried character moves in a frame: enough for its limbs to trail.
constexpr Vec2 CarryStep{0.25f, 0.1f};
/// Longer than anyone, so that the sheet shows everybody at full size.
constexpr float SleepLength = 100;

using Dress = std::function<void(Ref<Animal>)>;

struct Cell {
    AnimalType wearer;
    std::string label;
    Dress dress;
};

struct Look {
    std::string kind;
    std::string name;
    /// What each cell shows, given the characters asked for.
    std::function<std::vector<Cell>(const std::vector<AnimalType>&)> cells;
};

struct Pose {
    std::string name;
    /// Where the feet stand in the cell, from its bottom middle.
    Vec2 feet;
    AnimalFaceType face;
    std::function<void(Ref<Animal>)> take;
    Vec2 stepPerFrame{0};
    float seconds = SettleSeconds;
};

std::string ShortName(Picture picture) {
    const std::string& name = picture.Name();
    return name.substr(name.find('#') + 1);
}

/// Made as the game makes a starting item.
template <class T> Ref<T> MakeItem(std::string_view templateName, const std::function<void(Ref<T>)>& choose) {
    const Ref<T> item = Template::Get(templateName).Instantiate<T>();
    item->Self()->SetActive(true);
    choose(item);
    item->Initialize();
    item->ToggleObjectChecked(ObjectState::Active, true);
    return item;
}

void Wear(Ref<ActionArea> area, Ref<ItemDraggable> item) {
    if (!area->ForceTriggerAction(item, Vec2(area->Self()->Position())))
        Log::Error("{} does not take {}", area->Self()->Path(), item->Self()->Name());
}

Dress Costume(AnimalCostumeType costume) {
    return [costume](Ref<Animal> animal) {
        // What the clothes area does, without the old costume that it hands back.
        if (animal->ClothesArea()->CurrentState() == ObjectState::Active)
            animal->GetAnimalVisual()->SetCostumeType(costume);
    };
}

Dress Hat(int index) {
    return [index](Ref<Animal> animal) {
        Wear(animal->HatArea(),
             MakeItem<ItemHat>("Shared/ItemHat", [index](Ref<ItemHat> hat) { hat->SetHatType(index); }));
    };
}

Dress Glasses(int index) {
    return [index](Ref<Animal> animal) {
        Wear(animal->GlassesArea(), MakeItem<ItemGlasses>("Shared/ItemGlasses", [index](Ref<ItemGlasses> pair) {
                 pair->SetGlassType(index);
             }));
    };
}

Dress Hair(AnimalHairType style) {
    return [style](Ref<Animal> animal) {
        // As a saved look is put on: the style, then its colour.
        animal->GetAnimalVisual()->SetHairType(style);
        animal->GetAnimalVisual()->SetHairColor(AnimalHairColorType::Default, true);
    };
}

/// The same look on each character.
Look OnEverybody(std::string kind, std::string name, const Dress& dress) {
    return {std::move(kind), std::move(name), [dress](const std::vector<AnimalType>& cast) {
                std::vector<Cell> cells;
                cells.reserve(cast.size());
                for (const AnimalType type : cast) cells.push_back({type, EnumName(type), dress});
                return cells;
            }};
}

std::vector<Look> AllLooks() {
    std::vector<Look> looks;
    for (const AnimalCostumeType costume : EnumValues<AnimalCostumeType>())
        if (costume != AnimalCostumeType::None)
            looks.push_back(OnEverybody("costumes", EnumName(costume), Costume(costume)));
    const auto& hats = AnimalPartsManager::GetAllHats();
    for (int index = 0; index < int(hats.size()); ++index)
        looks.push_back(OnEverybody("hats", ShortName(hats[index]), Hat(index)));
    const auto& glasses = AnimalPartsManager::GetAllGlasses();
    for (int index = 0; index < int(glasses.size()); ++index)
        looks.push_back(OnEverybody("glasses", ShortName(glasses[index]), Glasses(index)));
    std::vector<AnimalHairType> styles = EnumValues<AnimalHairType>();
    std::erase(styles, AnimalHairType::Default);
    for (const AnimalHairType style : styles) looks.push_back(OnEverybody("hair", EnumName(style), Hair(style)));
    // A hat lifts with the hair under it, and all heads are alike: every hat on each style, on one head.
    for (const AnimalHairType style : styles)
        looks.push_back({"hats-on-hair", EnumName(style), [style](const std::vector<AnimalType>& cast) {
                             const AnimalType wearer = cast.size() == 1 ? cast.front() : AnimalType::Human03;
                             const auto& hats = AnimalPartsManager::GetAllHats();
                             std::vector<Cell> cells;
                             cells.reserve(hats.size());
                             for (int index = 0; index < int(hats.size()); ++index)
                                 cells.push_back({wearer, ShortName(hats[index]), [style, index](Ref<Animal> animal) {
                                                      Hair(style)(animal);
                                                      Hat(index)(animal);
                                                  }});
                             return cells;
                         }});
    return looks;
}

std::vector<Pose> AllPoses() {
    const auto pose = [](AnimalPose limbs) {
        return [limbs](Ref<Animal> animal) { animal->GetAnimalLimpManager()->SetPose(limbs); };
    };
    const auto lieDown = [](Ref<Animal> animal) {
        // As on a bed: the limbs, then the body turns, and what it wears or holds is out of reach.
        animal->GetAnimalLimpManager()->SetPose(AnimalPose::Sleep);
        const auto limbs = animal->GetAnimalLimpManager();
        limbs->RotateToSleep(AnimalSleepDirection::Left, limbs->LayOn(AnimalSleepDirection::Left, SleepLength));
        animal->ToggleAttachAreas(false);
    };
    return {
        {"stand", {0, 0.5f}, AnimalFaceType::Normal, pose(AnimalPose::Normal)},
        {"carried", {0, 0.5f}, AnimalFaceType::Happy, pose(AnimalPose::Normal), CarryStep},
        {"sit", {0, 0.5f}, AnimalFaceType::Normal, pose(AnimalPose::Sit)},
        {"sleep", {4.9f, 3.2f}, AnimalFaceType::Sleeping, lieDown},
        {"swim", {0, 1}, AnimalFaceType::Normal, pose(AnimalPose::Swim), {0, 0}, StrokeSeconds},
    };
}

/// Those of `all` that `only` names, or all of them when it names none.
template <class T, class Name>
std::vector<T> Narrowed(const std::vector<T>& all, const std::vector<std::string>& only, std::set<std::string>& used,
                        Name name) {
    std::vector<T> named;
    for (const T& each : all)
        if (Contains(only, name(each))) {
            named.push_back(each);
            used.insert(name(each));
        }
    return named.empty() ? all : named;
}

Vec2 CellOrigin(int index) {
    const int row = index / Columns;
    return {(float(index % Columns) + 0.5f) * CellWidth, -float(row + 1) * CellHeight};
}

void DrawSheet(const std::vector<Cell>& cells, const std::string& title, const Pose& pose, const std::string& pngFile) {
    const Ref<Object> stage = Object::Create("CastSheet");
    std::vector<Ref<Animal>> animals;
    for (const Cell& cell : cells) {
        const Ref<Animal> animal = MakeItem<Animal>(EnumName(cell.wearer), [](Ref<Animal>) {});
        animal->Self()->SetParent(stage, Keep::Local);
        animal->Self()->SetLocalPosition(CellOrigin(int(animals.size())) + pose.feet);
        // A monster that is still to be found is drawn as it will be.
        animal->SetIsHidden(false);
        animal->GetAnimalVisual()->SetIsHidden(false);
        cell.dress(animal);
        pose.take(animal);
        animals.push_back(animal);
    }
    for (int frame = 0; frame < int(pose.seconds * Time::FramesPerSecond); ++frame) {
        stage->SetLocalPosition(Vec2(stage->LocalPosition()) + pose.stepPerFrame);
        Engine::Current().Step();
    }
    for (const Ref<Animal>& animal : animals) {
        animal->GetAnimalLimpManager()->StopParticle();
        animal->GetAnimalVisual()->SetFace(pose.face);
    }

    const int rows = (int(cells.size()) + Columns - 1) / Columns;
    // It moves with the stage, and so keeps up with carried characters.
    const Ref<Object> eye = Object::Create("Eye", stage);
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->SetSize(CellHeight / 2);
    camera->SetBackground(Paper);

    const Vec2 side = Vec2(CellWidth, CellHeight) * PixelsPerUnit;
    const float rowHeight = side.y + LabelHeight;
    const int width = int(Columns * side.x);
    const int height = int(float(rows) * rowHeight + TitleHeight);
    SoftwarePainter painter;
    const Bitmap sheet = painter.Capture(width, height, [&] {
        painter.Clear(Paper);
        // One camera would squeeze the labels out, so each row gets its own strip of the view.
        for (int row = 0; row < rows; ++row) {
            const float top = float(height) - TitleHeight - float(row) * rowHeight;
            eye->SetLocalPosition(Vec3(Columns * CellWidth / 2, -(float(row) + 0.5f) * CellHeight, -10));
            camera->Draw(painter, Rect{{0, top - side.y}, {float(width), top}});
            for (int column = 0; column < Columns && row * Columns + column < int(cells.size()); ++column) {
                TextStyle style;
                style.size = 13;
                style.alignment = TextAlignment::Center;
                style.wrapWidth = side.x;
                const TextLayout label(cells[row * Columns + column].label, style);
                painter.DrawText(label, Placement::At({float(column) * side.x, top - side.y}));
            }
        }
        TextStyle style;
        style.size = 20;
        style.isBold = true;
        const TextLayout heading(title, style);
        painter.DrawText(heading, Placement::At({8, float(height) - 6}));
    });
    stage->Destroy();
    Engine::Current().Step();

    std::filesystem::create_directories(std::filesystem::path(pngFile).parent_path());
    if (!sheet.SavePng(pngFile)) Fail("{}: cannot be written", pngFile);
}

} // namespace

int WriteCastSheets(const std::string& folder, const std::vector<std::string>& only) {
    std::set<std::string> used;
    const auto cast = Narrowed(EnumValues<AnimalType>(), only, used, [](AnimalType type) { return EnumName(type); });
    auto looks = Narrowed(AllLooks(), only, used, [](const Look& look) { return look.name; });
    looks = Narrowed(looks, only, used, [](const Look& look) { return look.kind; });
    const auto poses = Narrowed(AllPoses(), only, used, [](const Pose& pose) { return pose.name; });
    for (const std::string& word : only)
        if (!used.contains(word)) Fail("'{}' names no character, look, kind of look or pose", word);

    int written = 0;
    for (const Look& look : looks)
        for (const Pose& pose : poses) {
            DrawSheet(look.cells(cast), fmt::format("{} {}, {}", look.kind, look.name, pose.name), pose,
                      fmt::format("{}/{}/{}-{}.png", folder, look.kind, look.name, pose.name));
            ++written;
        }
    return written;
}
