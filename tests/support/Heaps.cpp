/*
 * Plays a real house without a player: it starts the game in a temporary folder, waits for loading
 * to end, drops items from the pool on the floor and notes where each comes to rest. Everything
 * random comes from one generator with a fixed seed, so the order and number of draws decide all
 * later points.
 */
#include "support/Heaps.h"

#include "app/Driver.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"
#include "shell/game/loading/OddmereLoader.h"

#include <filesystem>
#include <random>

std::string DropHeaps(int count, const std::vector<int>& given) {
    char folder[] = "/tmp/oddmere-heaps-XXXXXX";
    if (!mkdtemp(folder)) Fail("no temporary folder can be made");
    std::string lines;
    {
        // This block ends the driver's life before its data folder is removed.
        GameOptions options;
        options.location = "House1";
        options.dataDirectory = folder;
        Driver driver(options);
        driver.Wait(1);
        // Gives up waiting after 600 steps of 0.1, which is 60 seconds of game time.
        for (int step = 0; step < 600 && OddmereLoader::IsLoading(); ++step) driver.Wait(0.1);

        std::vector<int> kinds;
        for (const Ref<ItemDraggable>& item : Object::FindAll<ItemDraggable>())
            if (item->Size() == ItemDraggableSize::ItemSmall) AddUnique(kinds, item->ItemId());
        // Sorted, so that a draw does not depend on the order in which the items were found.
        std::ranges::sort(kinds);
        const Ref<ActionAreaAttach> floor = LocalSceneManager::Instance()->FloorArea();
        const Rect room = floor->AreaCollider()->Bounds();
        std::mt19937 chance(7);
        const auto in = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance); };
        for (int i = 0; i < count; ++i) {
            // Drawn even when `given` decides the kind, because leaving out the draw would shift
            // every point after it.
            const int drawn = kinds[chance() % kinds.size()];
            const int kind = given.empty() ? drawn : given[size_t(i) % given.size()];
            const Ref<ItemDraggable> item = ItemDraggablePoolManager::Instance().GetItem(kind);
            item->Self()->SetActive(true);
            item->Initialize();
            // Even drops go anywhere in the room; of the odd ones, 1, 5 and 9 go to the heap at
            // -6, and 3, 7 and 11 to the one at 9.
            const Vec2 heap(i % 4 == 1 ? -6.f : 9.f, room.min.y + 1.5f);
            const Vec2 at = i % 2 == 0 ? Vec2(in(room.min.x, room.max.x), in(room.min.y, room.max.y))
                                       : heap + Vec2(in(-0.8f, 0.8f), in(-0.6f, 0.6f));
            floor->ForceTriggerAction(item, at);
            const Vec2 rest = item->Self()->Position();
            lines += fmt::format("{} {:.4f} {:.4f} {:.4f} {:.4f}\n", kind, at.x, at.y, rest.x, rest.y);
        }
    }
    std::filesystem::remove_all(folder);
    return lines;
}
