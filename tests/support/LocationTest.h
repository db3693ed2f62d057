#pragma once

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/saving/authoring/DefaultSaveMaker.h"
#include "core/scenes/LocalSceneManager.h"
#include "support/EngineTest.h"

/// Plays in a location through real touches, without the title or the loading screen. Points are in the world.
///
///     Enter("House1");
///     Drag(Item("TeaPot"), Find("KitchenTable/Top"));
///     Relaunch();
///     EXPECT_EQ(HolderOf(Item("TeaPot")), "KitchenTable/Top");
class LocationTest : public EngineTest {
protected:
    /// Starts the app of a packaged location there, in a new world. The world also has the locations in `others`,
    /// for doors and GoTo.
    void Enter(const std::string& location, const std::vector<std::string>& others = {});
    /// Starts the location of the last Enter again in a new world of the same seed: the same touches give the same
    /// game.
    void EnterAgain();
    /// The same with a scene.yaml given here, which stands in for the location of that name.
    void EnterInline(const std::string& yaml, const std::string& location = "House2");
    /// Has a text stand in for a location, from the next Enter on.
    void Define(const std::string& location, const std::string& yaml) { inlineScenes[location] = yaml; }
    /// Switches as the loading screen does, with its save.
    void GoTo(const std::string& location);
    /// Quits, with the save, and starts the app again in the same location. `meanwhile` runs between the two.
    void Relaunch(const std::function<void()>& meanwhile = {});
    /// Runs frames until the loading screen has gone.
    void WaitForLoad();

    static Ref<LocalSceneManager> Manager() { return LocalSceneManager::Instance(); }
    /// By its name or the end of its path; throws when there is none.
    static Ref<Object> Find(std::string_view path);
    template <class T> static Ref<T> Find(std::string_view path) {
        return Find(path)->GetInChildren<T>(Inactive::Include);
    }
    /// The active items outside the dock that are named so: after their kind ("TeaPot", "ItemFood"), their food type
    /// ("Apple") or their character ("Kestova"). All of them for no name.
    static std::vector<Ref<ItemDraggable>> Items(std::string_view name = {});
    /// Throws when there are not so many.
    static Ref<ItemDraggable> Item(std::string_view name, int index = 0);
    template <class T> static Ref<T> Item(std::string_view name, int index = 0) { return Item(name, index).Cast<T>(); }
    /// The last two names of the path of the area that holds it: "SceneRoot" for the floor, and "" for none.
    static std::string HolderOf(Ref<ItemDraggable> item);
    /// The first item that the area holds.
    static Ref<ItemDraggable> On(std::string_view area) { return Find<ActionAreaAttach>(area)->FirstItem(); }
    static Vec2 PlaceOf(Ref<ItemDraggable> item) { return item->Self()->Position(); }
    /// The area of that name that the item owns; throws when there is none.
    static Ref<Object> PartOf(Ref<ItemDraggable> item, std::string_view name);
    /// Of the sounds started since the last question.
    static bool WasHeard(const std::string& sound);

    /// Brings the camera there, unless the point is well inside the view.
    void LookAt(Vec2 point);
    // Each runs one frame.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    /// Finds a point where a finger reaches the object or a part of it, and throws when it is covered.
    Vec2 TouchPoint(Ref<Object> object);
    void Tap(Ref<Object> object);
    /// Takes the item and carries its origin to the point, without letting go; returns where the finger is.
    Vec2 Carry(Ref<ItemDraggable> item, Vec2 to, int finger = 0);
    /// Carries, lets go, and waits so long.
    void Drag(Ref<ItemDraggable> item, Vec2 to, float settleSeconds = 1.5f);
    /// To the middle of the first area on or under `target`.
    void Drag(Ref<ItemDraggable> item, Ref<Object> target, float settleSeconds = 1.5f);
    /// To the mouth of the named character, and the meal is eaten.
    void Feed(Ref<ItemDraggable> meal, std::string_view eater) { Drag(meal, PartOf(Item(eater), "Mouth"), 2.5f); }
    void TapAndWait(std::string_view path) {
        Tap(Find(path));
        Run(1);
    }
    /// Taps a light's switch twice: the first tap puts out what `shown` names, with `offSound`, and the second lights
    /// it again, with `onSound`.
    void ExpectSwitchesOffAndOn(std::string_view touch, std::string_view shown, const std::string& offSound,
                                const std::string& onSound);

    /// Empty before the first save.
    std::string SavedText() const { return folder.Read(SaveFile); }

    static constexpr const char* SaveFile = "shared/savedata.json";
    static constexpr const char* ModifierFile = "shared/savedatamodifier.json";
    /// Set before Enter, for a dock with the whole cast in it.
    bool hasDockCast = false;

private:
    void StartApp(const std::string& location);
    /// Starts the app there on the default save.
    void Launch(const std::string& location);
    void Open(const std::string& location);

    std::map<std::string, std::string> inlineScenes;
    DefaultSaveMaker::Result defaults;
    std::string entered;
    std::uint64_t enteredSeed = 0;
};
