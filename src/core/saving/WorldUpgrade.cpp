#include "core/saving/WorldUpgrade.h"

#include "core/saving/SaveDatabase.h"
#include "core/saving/records/HierarchyData.h"
#include "core/saving/records/ItemSaveData.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/UniqueIDGenerator.h"

namespace WorldUpgrade {
namespace {

/// Each change to a scene or a kit that would move or lose what an older build saved, oldest first. A step is never
/// changed or removed once a build with it is out: worlds count the steps that they have had.
///
///     PropRenamed{"Street1", "/Bench", "/ParkBench"},
///     PropAreasMoved{"Street1", "/AppleTree", {0, 2, 3}},      // a branch put in as the second
///     KindAreasMoved{"House1/XmasTree", {0, 2, 1, 3}},        // its two branches swapped
///     KindReplaced{10608, "Park/PaperPlane"},                 // Park/Kite is no more
const std::vector<Step>& Table() {
    static const std::vector<Step> steps = {
        KindResized{"ToyStore/Bongo"}, // drawn half as big again, so that it reads as a pair of drums
        // The jigsaw's pieces, a quarter as big again, so that small hands take them easily.
        KindResized{"PlayGround/RedDinosaurJigSaw01"},
        KindResized{"PlayGround/RedDinosaurJigSaw02"},
        KindResized{"PlayGround/RedDinosaurJigSaw03"},
        KindResized{"PlayGround/RedDinosaurJigSaw04"},
        KindResized{"PlayGround/RedDinosaurJigSaw05"},
        KindResized{"PlayGround/RedDinosaurJigSaw06"},
        KindResized{"PlayGround/RedDinosaurJigSaw07"},
        KindResized{"PlayGround/RedDinosaurJigSaw08"},
        KindResized{"PlayGround/RedDinosaurJigSaw09"},
        // The trumpet, drawn resting on its tubing and bell, not above them.
        KindResized{"ToyStore/Trumpet"},
        // The airship's envelope, drawn bigger, so that it reads as an airship beside the cast.
        KindResized{"Beach/Beach_AirShip"},
        // The chalk ledge, raised with the blackboard over the teacher's head.
        PropMoved{"School", "/Ledge"},
        // The beach's rowboat, drawn bigger, so that a grown-up fits in it.
        PropMoved{"Beach", "/Boat"},
        // In the wood, the man's log and the camp table drawn apart, the picnic and the meadow spread out, and the
        // owl's stump clear of the reeds.
        PropMoved{"Forest", "/Log"},
        PropMoved{"Forest", "/CampTable"},
        PropMoved{"Forest", "/Blanket"},
        PropMoved{"Forest", "/Meadow"},
        PropMoved{"Forest", "/Stump"},
        // The teacher's chair behind his desk, child-high chairs behind the lunch table, and the paint table clear of
        // the beanbag.
        PropMoved{"School", "/TeacherChair"},
        PropMoved{"School", "/LunchLeftChair"},
        PropMoved{"School", "/LunchRightChair"},
        PropMoved{"School", "/PaintTable"},
        // The pencils, drawn to fit a small hand.
        KindResized{"School/GreenPencil"},
        KindResized{"School/BluePencil"},
        KindResized{"School/AutoPencil"},
        // The popcorn bucket, drawn smaller, so that it sits in a seated hand beside its seat's neighbours.
        KindResized{"Cinema/PopCornBox"},
        // The bench by the park's gate, forward on the path and clear of the ticket booth's window.
        PropMoved{"AmusementPark", "/Bench"},
        // The teacher's chair pulled out beside his desk, a lunch chair drawn up behind the table, and the music
        // corner's beanbag in the middle of its rug.
        PropMoved{"School", "/TeacherChair"},
        PropMoved{"School", "/LunchLeftChair"},
        PropMoved{"School", "/MusicBeanbag"},
        // In the arcade, the mole machine's stool at its corner, clear of its face, and the mallet hung on its front;
        // the snack bar's stools drawn up to the bar, and the prize counter forward so that the grown-up shows behind
        // it.
        PropMoved{"Arcade", "/MoleStep"},
        PropMoved{"Arcade", "/MoleMachine"},
        PropMoved{"Arcade", "/LeftStool"},
        PropMoved{"Arcade", "/RightStool"},
        PropMoved{"Arcade", "/PrizeCounter"},
        // The beach's rock pool, drawn bigger and clear of the corner button.
        PropMoved{"Beach", "/TidePool"},
        // The pool's water gun drawn to fit a hand, and its flip-flops lying flat.
        KindResized{"SwimmingPool/SwimmingPoolWaterGun"},
        KindResized{"SwimmingPool/SwimmingPoolFlipFlops"},
        // The pool's far snack table a little nearer the shower, so that there is room on the deck in front of the
        // loungers.
        PropMoved{"SwimmingPool", "/EastSnackTable"},
        // The sunbed by the diving board further along, clear of the ladder, which reaches higher now.
        PropMoved{"SwimmingPool", "/EastLounger"},
        // In the cinema, the hippo's armchair clear of the lounge's end wall, and the cotton candy clear of the pillar.
        PropMoved{"Cinema", "/LoungeBeanbag"},
        PropMoved{"Cinema", "/CandyMachine"},
        // The cinema's first row, centred on its screen and clear of the pillar by the projector.
        PropMoved{"Cinema", "/SeatA"},
        PropMoved{"Cinema", "/SeatB"},
        PropMoved{"Cinema", "/SeatC"},
        PropMoved{"Cinema", "/SeatD"},
        PropMoved{"Cinema", "/SeatE"},
        // The beach's rowboat nearer the shore, so that the bather out at sea has water of her own.
        PropMoved{"Beach", "/Boat"},
        // Both lunch chairs drawn up behind the table, their seats just under its thinner top.
        PropMoved{"School", "/LunchLeftChair"},
        PropMoved{"School", "/LunchRightChair"},
        // The cinema's snack trolley along the runner by the ticket booth, clear of the corner button.
        PropMoved{"Cinema", "/SnackTrolley"},
        // The arcade's tub of play coins between the coin pile and the ticket bin, clear of the corner button.
        PropMoved{"Arcade", "/TokenTub"},
        // The park's duck rider out of the gateway, before the buffer stop, and the green spring a step along the path.
        PropMoved{"AmusementPark", "/DuckRider"},
        PropMoved{"AmusementPark", "/GreenSpring"},
        // In the wood, the woodpeckers against their trunks, and the spare net clear of the watering can.
        PropMoved{"Forest", "/WestPerch"},
        PropMoved{"Forest", "/EastPerch"},
        PropMoved{"Forest", "/NetRest"},
        // The message in the beach's bottle, drawn bigger, so that it reads as a rolled letter through the glass.
        KindResized{"Beach/Beach_DriftBottleMap"},
        // The school's teacher's chair lower, so that a grown-up's feet reach down to the floor, and the beanbag before
        // the cubbies a step back, clear of the corner button.
        PropMoved{"School", "/TeacherChair"},
        PropMoved{"School", "/Beanbag"},
        // The cinema's lounge spread out: the hippo's armchair and the drinks fountain and counter clear of each
        // other, the teal armchair and its table clear of the bench's seat; the snack trolley clear of the ticket
        // booth, and the whale poster clear of the corner button.
        PropMoved{"Cinema", "/LoungeBeanbag"},
        PropMoved{"Cinema", "/SodaMachine"},
        PropMoved{"Cinema", "/DrinksCounter"},
        PropMoved{"Cinema", "/LoungeTable"},
        PropMoved{"Cinema", "/LoungeTealBeanbag"},
        PropMoved{"Cinema", "/ArmchairTable"},
        PropMoved{"Cinema", "/SnackTrolley"},
        PropMoved{"Cinema", "/WhalePoster"},
        // In the toy shop, the rocking horse drawn big enough to ride, and the pull toys' shelf clear of the chest.
        PropMoved{"ToyStore", "/RockingHorse"},
        PropMoved{"ToyStore", "/PullToyShelf"},
        // The baby's rattle drawn lying on its side, so that it does not stand balanced on its ring.
        KindResized{"ToyStore/BabyRattle"},
        // The wood's two logs drawn fatter, their seats higher, so that a sitter's legs hang down the bark.
        PropMoved{"Forest", "/Log"},
        PropMoved{"Forest", "/FireLog"},
        // At the pool, the towel cubby smaller, clear of the pennants' post and the lamp, the snack table by the deck's
        // end clear of the corner button, the shower a step in from the end, and the potted palm out from behind the
        // lounger to the open deck behind the pool.
        PropMoved{"SwimmingPool", "/EastRack"},
        PropMoved{"SwimmingPool", "/EastSnackTable"},
        PropMoved{"SwimmingPool", "/EastPalm"},
        PropMoved{"SwimmingPool", "/Shower"},
        // On the beach, the crab a step out in front of the lifeguard chair, and the towel and the bar table spaced out
        // from the characters that stand between them.
        PropMoved{"Beach", "/Crab"},
        PropMoved{"Beach", "/Towel"},
        PropMoved{"Beach", "/BarTable"},
        PropMoved{"Beach", "/Umbrella"},
        // The toy shop's right little chair drawn up to the tea table, so that the cow sits at it.
        PropMoved{"ToyStore", "/RightKidChair"},
        // Its dress-up bench drawn lower, so that the fox sits on it with its legs hanging down.
        PropMoved{"ToyStore", "/DressUpBench"},
        // Its rocking horse stands further forward, its head clear of the shelf over it and its tail of the pull toys'.
        PropMoved{"ToyStore", "/RockingHorse"},
        // The cinema's two screens one size: the little ones' hall wider, its seats moved with its screen, and the two
        // lamps that stood beside the projector hung beside the big screen. The hippo's armchair and its table a step
        // away from the lounge's end.
        PropMoved{"Cinema", "/SeatF"},
        PropMoved{"Cinema", "/SeatG"},
        PropMoved{"Cinema", "/SeatH"},
        PropRenamed{"Cinema", "/ProjectorLamp", "/ScreenLampLeft"},
        PropRenamed{"Cinema", "/KidsLamp", "/ScreenLampRight"},
        PropMoved{"Cinema", "/LoungeBeanbag"},
        PropMoved{"Cinema", "/LoungeTable"},
        // At the first-aid centre, the operating lamp over the bed's pillow, and the scanner's bed laid so that its
        // patient lies on the mattress, not sunk behind it.
        PropMoved{"FirstAidCenter", "/SwivelLamp"},
        // The bone lightbox and its ledge a little higher, with room under them for the puppy on the play table.
        PropMoved{"FirstAidCenter", "/FishBones"},
        PropMoved{"FirstAidCenter", "/ToyShelf"},
        PropMoved{"FirstAidCenter", "/Scanner"},
        // In the park, the duck rider a step along the path, so that the train's buffer stop shows beside it.
        PropMoved{"AmusementPark", "/DuckRider"},
        // The park's creeper tree a step along, so that its creeper climbs beside the bench's sitter, not out of their
        // head.
        PropMoved{"AmusementPark", "/RattanTree"},
        // At school, the music corner's beanbag seat sunk into the bag, so that the yeti sits in it with its feet on
        // the rug; the lunch counter's pot and juice tank clear of the hutch's posts and of the food between them.
        PropMoved{"School", "/MusicBeanbag"},
        PropMoved{"School", "/SoupPot"},
        PropMoved{"School", "/JuiceTap"},
        // Its shower stands in from the deck's end, before the whole hedge there.
        PropMoved{"SwimmingPool", "/Shower"},
        // Its diving board is lower, its board out over the water, and sorts before the pool.
        PropMoved{"SwimmingPool", "/DivingBoard"},
        // The first-aid centre's drip stand a step from the lift bed, so that their wheels do not tangle.
        PropMoved{"FirstAidCenter", "/DripStand"},
        // The wood's two logs drawn lower, so that a grown-up sitting on one has its feet on the grass before it.
        PropMoved{"Forest", "/Log"},
        PropMoved{"Forest", "/FireLog"},
        // On the beach, the airship's mooring lower and nearer the palm, clear of the map button.
        PropMoved{"Beach", "/Mooring"},
        // The beach's sea ending at the land end of the pier, short of the torch and the lighthouse's rocks.
        PropMoved{"Beach", "/Sea"},
        // At school, the music shelf lower on the wall, under the children's paintings on their line; the yeti's
        // beanbag seat raised, so that he sits in the bag and does not stand before it.
        PropMoved{"School", "/MusicShelf"},
        PropMoved{"School", "/MusicBeanbag"},
        // In the playroom, the seesaw out on the floor before the slide's tower, clear of its ladder, and the stage a
        // step along, clear of the seesaw's rider.
        PropMoved{"PlayGround", "/SeeSaw"},
        PropMoved{"PlayGround", "/Stage"},
        // Its toy shelf higher over the ball pit.
        PropMoved{"PlayGround", "/ToyShelf"},
        // In the park, the station and the train a step apart, and the duck rider forward on the path, with the lamp
        // beside its rider's head, not behind it.
        PropMoved{"AmusementPark", "/Station"},
        PropMoved{"AmusementPark", "/Train"},
        PropMoved{"AmusementPark", "/PicnicTable"},
        PropMoved{"AmusementPark", "/GreenSpring"},
        PropMoved{"AmusementPark", "/DuckRider"},
        PropMoved{"AmusementPark", "/StationLamp"},
        // In the mall, the gift seller and her counter out in front of her shop, as the juice bar's are, and the kennel
        // and the palm at the hall's end further in from its edge.
        PropMoved{"ShoppingMall", "/GiftStep"},
        PropMoved{"ShoppingMall", "/GiftCounter"},
        PropMoved{"ShoppingMall", "/PetsPlant"},
        PropMoved{"ShoppingMall", "/PetsKennel"},
        // The toy duck in the middle of the hall a step nearer the fountain, clear of the corner button.
        PropMoved{"ShoppingMall", "/FloorDuck"},
        // The second house's sofa seats sunk into its cushions, its pouf along by the bookcase, its ceiling lamps hung
        // lower and two of them along, and its bath shelf over the bather's head.
        PropMoved{"House2", "/Sofa"},
        PropMoved{"House2", "/Pouf"},
        PropMoved{"House2", "/LivingLamp"},
        PropMoved{"House2", "/BathroomLamp"},
        PropMoved{"House2", "/BathShelf"},
        // The school's lunch chairs, now a pair of stools, drawn up a little higher behind the table, so that a
        // sitter's hands show over its top.
        PropMoved{"School", "/LunchLeftChair"},
        PropMoved{"School", "/LunchRightChair"},
        // In the arcade, the prize shelf and the hoop game drawn apart, and the mallet's head down in its tray.
        PropMoved{"Arcade", "/PrizeShelf"},
        PropMoved{"Arcade", "/HoopGame"},
        PropMoved{"Arcade", "/ScoreBoard"},
        PropMoved{"Arcade", "/MoleMachine"},
        // In the cinema's lobby, the bean bag sofa before the popcorn machine, and the bin and the snack trolley along
        // the runner, clear of the snack table.
        PropMoved{"Cinema", "/RightBeanbag"},
        PropMoved{"Cinema", "/Bin"},
        PropMoved{"Cinema", "/SnackTrolley"},
        // At the pool, the stool between the loungers drawn up off the deck's front edge, the towel cubby a step from
        // the hedge, and the diving board's stand beside the pool's front rim, its board level over the water.
        PropMoved{"SwimmingPool", "/SideTable"},
        PropMoved{"SwimmingPool", "/EastRack"},
        PropMoved{"SwimmingPool", "/DivingStand"},
        // Books, papers and menus held open by the outer edge of a page, across the reader, not by the middle.
        KindRegripped{"Shared/ItemBook"},
        KindRegripped{"House1/Book"},
        KindRegripped{"House2/Book"},
        KindRegripped{"Park/Book"},
        KindRegripped{"Postoffice/Book"},
        KindRegripped{"Restaurant/Book"},
        KindRegripped{"ChineseNewYear/Menu"},
        // In the park, the high striker beside the prize stand and clear of the engine, the row along the path spread
        // out after it, the train a step along from the station, and the duck's rider up on its back.
        PropMoved{"AmusementPark", "/StationBench"},
        PropMoved{"AmusementPark", "/Train"},
        PropMoved{"AmusementPark", "/PicnicTable"},
        PropMoved{"AmusementPark", "/GreenSpring"},
        PropMoved{"AmusementPark", "/DuckRider"},
        // The beach's clam a little up the sand, clear of the bottom of the screen.
        PropMoved{"Beach", "/Clam"},
        // The beach's airship moored further out, clear of the sun.
        PropMoved{"Beach", "/Mooring"},
        // The beach's sea ending at the land end of the pier, short of the torch and the lighthouse's rocks.
        PropMoved{"Beach", "/Sea"},
        // In the cinema, the snack corner spread out so that the bin, the trolley and the rope each stand on their
        // own floor, and the toys' rug moved to the lounge, out from before the first row of seats.
        PropMoved{"Cinema", "/Bin"},
        PropMoved{"Cinema", "/SnackTrolley"},
        PropMoved{"Cinema", "/Rope"},
        PropRenamed{"Cinema", "/HallRug", "/ToyRug"},
        PropMoved{"Cinema", "/ToyRug"},
        // The school's lunch stools drawn in towards the middle of the table and down, their seats under its top.
        PropMoved{"School", "/LunchLeftChair"},
        PropMoved{"School", "/LunchRightChair"},
        // The school's piano and the music shelf over it along to the left, clear of the art room's end.
        PropMoved{"School", "/Piano"},
        PropMoved{"School", "/MusicShelf"},
        // The top of the school teacher's desk ends short of its lamp.
        PropMoved{"School", "/Desk"},
        // The first-aid centre's weighing scale a step along, to make room for its door set whole into the end wall.
        PropMoved{"FirstAidCenter", "/Scale"},
        // The second house's pouf drawn a step in from the living room's end, clear of the corner button.
        PropMoved{"House2", "/Pouf"},
        // In the toy shop, the wall shelves hung in two rows clear of the rail, the train and the pull toys on low
        // shelves under it, and the cane hung by its crook over the hat stand's arm.
        PropMoved{"ToyStore", "/GuitarShelf"},
        PropMoved{"ToyStore", "/BrickShelf"},
        PropMoved{"ToyStore", "/BlockShelf"},
        PropMoved{"ToyStore", "/BouquetVase"},
        PropMoved{"ToyStore", "/MatShelf"},
        PropMoved{"ToyStore", "/WallTrain"},
        PropMoved{"ToyStore", "/LowRightShelf"},
        PropMoved{"ToyStore", "/ViolinShelf"},
        PropMoved{"ToyStore", "/BoxShelf"},
        PropMoved{"ToyStore", "/TownShelf"},
        PropMoved{"ToyStore", "/PlushShelf"},
        PropMoved{"ToyStore", "/LowPlushShelf"},
        PropMoved{"ToyStore", "/MusicShelf"},
        PropMoved{"ToyStore", "/HouseShelf"},
        PropMoved{"ToyStore", "/PullToyShelf"},
        PropMoved{"ToyStore", "/DressUpShelf"},
        PropMoved{"ToyStore", "/ScepterPot"},
        PropMoved{"ToyStore", "/HatStand"},
        // In the arcade, the mallet raised over its tray, and the stool by the mole machine a step clear of its corner.
        PropMoved{"Arcade", "/MoleMachine"},
        PropMoved{"Arcade", "/MoleStep"},
        // In the park, the station a step along so that its door clears the prize stand, the striker smaller and under
        // its window, the lamp and the duck a step clear of the gate, and the bench by the gate seating a little lower.
        PropMoved{"AmusementPark", "/Station"},
        PropMoved{"AmusementPark", "/StationBird"},
        PropMoved{"AmusementPark", "/Prizes"},
        PropMoved{"AmusementPark", "/BalloonPost"},
        PropMoved{"AmusementPark", "/HighStriker"},
        PropMoved{"AmusementPark", "/StationLamp"},
        PropMoved{"AmusementPark", "/DuckRider"},
        PropMoved{"AmusementPark", "/Bench"},
        // In the cinema, the candy stand and the glass counter set back on their feet, the bin under the stand between
        // its legs and the trolley clear of them.
        PropMoved{"Cinema", "/SnackCounter"},
        PropMoved{"Cinema", "/DrinksCounter"},
        PropMoved{"Cinema", "/Bin"},
        PropMoved{"Cinema", "/SnackTrolley"},
        PropMoved{"Cinema", "/Rope"},
        // The second house's wardrobe shelf raised to the board across its inside.
        PropMoved{"House2", "/Wardrobe"},
        // The school teacher's chair, a grown-up's, drawn up behind his desk, and the desk's top a little lower.
        PropMoved{"School", "/TeacherChair"},
        PropMoved{"School", "/Desk"},
        PropMoved{"School", "/DeskLamp"},
        // The school's music beanbag and its rug a step to the left, clear of the piano.
        PropMoved{"School", "/MusicBeanbag"},
        // In the cinema's lounge, the beanbag and its little table a little along, so that the hippo's cup clears the
        // soda machine.
        PropMoved{"Cinema", "/LoungeBeanbag"},
        PropMoved{"Cinema", "/LoungeTable"},
        // In the first-aid centre, the tooth's poster by the dentist's chair and the paw's in the scanning room.
        PropMoved{"FirstAidCenter", "/XrayPicture"},
        PropMoved{"FirstAidCenter", "/PawPicture"},
        // In the toy shop, a short shelf for the guitar between the tea corner and the door, the clown's box a little
        // smaller under his shelf, and the chest, the pull toys' shelf and the rocking horse drawn apart.
        PropMoved{"ToyStore", "/GuitarShelf"},
        PropMoved{"ToyStore", "/Chest"},
        PropMoved{"ToyStore", "/PullToyShelf"},
        PropMoved{"ToyStore", "/RockingHorse"},
        // In the playroom, the seesaw and the trampoline clear of the slide's ladder.
        PropMoved{"PlayGround", "/SeeSaw"},
        PropMoved{"PlayGround", "/Trampoline"},
        // In the school's art corner, the piano clear of the end pillar and the beanbag along, with its seat lower so
        // that a sitter's feet reach its front.
        PropMoved{"School", "/Piano"},
        PropMoved{"School", "/MusicBeanbag"},
        // In the second house, the cooker up against the counter, the sofa's seats a little deeper and the top of
        // the wardrobe down onto its board.
        PropMoved{"House2", "/Cooker"},
        PropMoved{"House2", "/Sofa"},
        PropMoved{"House2", "/Wardrobe"},
        // In the cinema's lobby, the sofa forward on the carpet, clear of the popcorn machine, with the bin and the
        // trolley spread out between it and the rope; the lounge's bench and drinks counter a little along, clear of
        // the plant and of each other.
        PropMoved{"Cinema", "/RightBeanbag"},
        PropMoved{"Cinema", "/Bin"},
        PropMoved{"Cinema", "/SnackTrolley"},
        PropMoved{"Cinema", "/LoungeBench"},
        PropMoved{"Cinema", "/DrinksCounter"},
        // At the pool, the springboard's stand on the deck beside the pool's end, its board out over the water.
        PropMoved{"SwimmingPool", "/DivingBoard"},
        PropMoved{"SwimmingPool", "/DivingStand"},
        // The pool's teal chair and the stool before it a little along, so the sleeper's snores clear the towel cubby,
        // and its drinks cups a little smaller, beside the juice box.
        PropMoved{"SwimmingPool", "/FarLounger"},
        PropMoved{"SwimmingPool", "/SideTable"},
        KindResized{"SwimmingPool/ShakeCup_01"},
        KindResized{"SwimmingPool/ShakeCup_02"},
        KindResized{"SwimmingPool/ShakeCup_03"},
        // The beach's clam a little further up the sand, clear of the corner button, and the torch at the end of the
        // beach down the sand from the lighthouse's rocks.
        PropMoved{"Beach", "/Clam"},
        PropMoved{"Beach", "/SandTorch"},
        // The pool's kickboard drawn deeper, so that it rides over the water all through its bob, and its potted palm
        // out of the strip behind the pool, in the gap before the red sunshade.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        PropMoved{"SwimmingPool", "/EastPalm"},
        // In the playroom, the duck's rider sits down in its back, the tunnel is big enough to crawl through, the toy
        // box stands clear of the door with the rocket past it, and the xylophone waits by the armchair.
        PropMoved{"PlayGround", "/SpringDuck"},
        PropMoved{"PlayGround", "/Tunnel"},
        PropMoved{"PlayGround", "/ToyChest"},
        PropMoved{"PlayGround", "/SpringRocket"},
        PropMoved{"PlayGround", "/Xylophone"},
        // The first-aid centre's sleeping basket in front of the drawers, so that the vet stands clear of them.
        PropMoved{"FirstAidCenter", "/RecoveryBed"},
        // Its bird swing a little further from the pool, clear of the shower's foot.
        PropMoved{"FirstAidCenter", "/Swing"},
        // The pool's two chairs spread apart, the little table out from their legs beside the far lamp, the snack
        // table past the teal chair, and the flip-flops drawn bigger.
        PropMoved{"SwimmingPool", "/EastLounger"},
        PropMoved{"SwimmingPool", "/FarLounger"},
        PropMoved{"SwimmingPool", "/SideTable"},
        PropMoved{"SwimmingPool", "/EastSnackTable"},
        KindResized{"SwimmingPool/SwimmingPoolFlipFlops"},
        // The little table under the yellow sunshade out on the deck, clear of the bar's corner.
        PropMoved{"SwimmingPool", "/ParasolTable"},
        // The school's lunch stools drawn up nearer the table, their seats well under its top, so that a sitter sits
        // at it.
        PropMoved{"School", "/LunchLeftChair"},
        PropMoved{"School", "/LunchRightChair"},
        // The school's story beanbag and its rug a step further along before the cubbies, clear of the corner button
        // at the widest screen.
        PropMoved{"School", "/Beanbag"},
        // The music corner's beanbag a step forward, so that both the piano's feet show.
        PropMoved{"School", "/MusicBeanbag"},
        // The playroom's trampoline clear of the drums, and its shape sorter and soft blocks clear of the corner's
        // button.
        PropMoved{"PlayGround", "/Trampoline"},
        PropMoved{"PlayGround", "/CardBox"},
        PropMoved{"PlayGround", "/SoftBlocks"},
        // The dentist's lamp hangs to the left of the chair, clear of the curtain rod, its head over the patient.
        PropMoved{"FirstAidCenter", "/ArmLamp"},
        // The beach's cable car waits on the sand at its tower, its cabin as tall as a house door.
        PropMoved{"Beach", "/CableCar"},
        // Its seaplane floats on the sea at the shore, past the lifeguard's tower, and the volleyball net stands taller
        // and wider.
        PropMoved{"Beach", "/FlyPlane"},
        PropMoved{"Beach", "/Tower"},
        PropMoved{"Beach", "/Gull"},
        PropMoved{"Beach", "/Net"},
        // The lighthouse's rocks in full sight at the end of the beach, the submarine a little further from them.
        PropMoved{"Beach", "/Lighthouse"},
        PropMoved{"Beach", "/LighthouseGlint"},
        PropMoved{"Beach", "/Submarine"},
        // Its rock pool a little further along the beach, clear of the corner button.
        PropMoved{"Beach", "/TidePool"},
        // The beach's bar torch a little along, clear of the cable car's station.
        PropMoved{"Beach", "/BarTorch"},
        // The pool's loungers stand beside their sunshades' feet, and a shorter seat under whoever lies on them.
        PropMoved{"SwimmingPool", "/WestLounger"},
        PropMoved{"SwimmingPool", "/EastLounger"},
        PropMoved{"SwimmingPool", "/FarLounger"},
        // Its seaplane drawn bigger, a little nearer the cable car's station, and the clam nearer the shallows, clear
        // of the corner button.
        PropMoved{"Beach", "/FlyPlane"},
        PropMoved{"Beach", "/Clam"},
        // The playroom's ball table a little shorter and along, both its legs in sight beside the minder.
        PropMoved{"PlayGround", "/PuzzleTable"},
        // Its trampoline a step along, with room on both sides of it.
        PropMoved{"PlayGround", "/Trampoline"},
        // The pool's little table by the far lamp a step along, clear of the springboard's ladder.
        PropMoved{"SwimmingPool", "/SideTable"},
        // The pool's stool under the yellow sunshade a longer top, and its shower a step in from the deck's end.
        PropMoved{"SwimmingPool", "/ParasolTable"},
        PropMoved{"SwimmingPool", "/Shower"},
        // The first-aid centre's waiting bench a little shorter and along, clear of the glass doors, and its desk a
        // little along with it.
        PropMoved{"FirstAidCenter", "/WaitingBench"},
        PropMoved{"FirstAidCenter", "/Desk"},
        // Its lamps a little along, clear of the corner buttons as the view pans.
        PropMoved{"FirstAidCenter", "/ScanLamp"},
        PropMoved{"FirstAidCenter", "/TreatLamp"},
        PropMoved{"FirstAidCenter", "/PlayLamp"},
        PropMoved{"FirstAidCenter", "/WardLamp2"},
        PropMoved{"FirstAidCenter", "/SwivelLamp"},
        // The beach a little wider: its hut, lifeguard chair and turtle further along to the left, and its seaplane on
        // open water of its own between the chair and the cable car's station.
        PropMoved{"Beach", "/ShipGate"},
        PropMoved{"Beach", "/Tower"},
        PropMoved{"Beach", "/Gull"},
        PropMoved{"Beach", "/Turtle"},
        PropMoved{"Beach", "/FlyPlane"},
        // The monkey's deck chair a step along from the volleyball net's post.
        PropMoved{"Beach", "/Hammock"},
        // The pool's slide a step along, so that its ladder's foot shows past the grandpa's chair, and the chair and
        // the little table under the yellow sunshade a little back from it.
        PropMoved{"SwimmingPool", "/WestLounger"},
        PropMoved{"SwimmingPool", "/ParasolTable"},
        // The pool's loungers with low backs and short seats, the teal one a little along from the pink one, and the
        // springboard on a short stand beside the pool, as far back as the middle of the water.
        PropMoved{"SwimmingPool", "/WestLounger"},
        PropMoved{"SwimmingPool", "/EastLounger"},
        PropMoved{"SwimmingPool", "/FarLounger"},
        PropMoved{"SwimmingPool", "/DivingBoard"},
        PropMoved{"SwimmingPool", "/DivingStand"},
        // The beach bar spread out: its torch, sunshade, table and deck chair each a little apart, so that nothing
        // stands behind a character's head.
        PropMoved{"Beach", "/BarTorch"},
        PropMoved{"Beach", "/Umbrella"},
        PropMoved{"Beach", "/BarTable"},
        PropMoved{"Beach", "/Hammock"},
        // The playroom's landing mat a little narrower and along, clear of the sofa's back.
        PropMoved{"PlayGround", "/FloorMat"},
        // The beach towel with its pillow and lantern under the sunshade, where the cow stood.
        PropMoved{"Beach", "/Towel"},
        // The little table under the pool's yellow sunshade a step along, clear of the towel rack in front of it.
        PropMoved{"SwimmingPool", "/ParasolTable"},
        // The pool's water gun drawn as a toy gun with a tank on top, and its kickboard as a plain board.
        KindResized{"SwimmingPool/SwimmingPoolWaterGun"},
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        // The pool's loungers, their backs steeper and their seats longer, so that a sunbather lies back in a deck
        // chair with its legs along the seat; the grandpa's a little further from the slide.
        PropMoved{"SwimmingPool", "/WestLounger"},
        PropMoved{"SwimmingPool", "/EastLounger"},
        PropMoved{"SwimmingPool", "/FarLounger"},
        // The pool's two sunshades stand at the back of the deck, behind the loungers they shade.
        PropMoved{"SwimmingPool", "/BarParasol"},
        PropMoved{"SwimmingPool", "/EastParasol"},
        // The pool's loungers now deck chairs that one sits in: the mattress that a sunbather lay on is the chair's
        // seat, its one holding area as the mattress was, and the two by the pennants stand between the sunshade's pole
        // and the posts, the red sunshade and the lamp beside it a step along. Whoever lay on one sits in it.
        PropMoved{"SwimmingPool", "/WestLounger"},
        PropMoved{"SwimmingPool", "/EastLounger"},
        PropMoved{"SwimmingPool", "/FarLounger"},
        PropMoved{"SwimmingPool", "/EastParasol"},
        PropMoved{"SwimmingPool", "/MidLamp"},
        // The beach's sea with its surface lower, so that a swimmer's head stays clear of the airship, and its rowing
        // boat a step further out, wholly afloat.
        PropMoved{"Beach", "/Sea"},
        PropMoved{"Beach", "/Boat"},
        // The pool's kickboard a thick foam board seen a little from above, that rides on the water.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        // The pool's kickboard a flat foam board, and its far snack table a step in from the deck's end.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        PropMoved{"SwimmingPool", "/EastSnackTable"},
        // The pool's kickboard a larger board, and its sunshades each beside the deck chair it shades.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        PropMoved{"SwimmingPool", "/BarParasol"},
        PropMoved{"SwimmingPool", "/EastParasol"},
        // On the beach, the tiki torch and the sunshade's pole each on sand of their own beside the towel, the crab
        // below the lifeguard chair's legs, the starfish a little up from the front edge, the bell buoy and the
        // dolphin apart, and the open clam wholly on the sand.
        PropMoved{"Beach", "/BarTorch"},
        PropMoved{"Beach", "/Umbrella"},
        PropMoved{"Beach", "/Crab"},
        PropMoved{"Beach", "/Starfish"},
        PropMoved{"Beach", "/SeaBuoy"},
        PropMoved{"Beach", "/BuoyGlint"},
        PropMoved{"Beach", "/Dolphin"},
        PropMoved{"Beach", "/Ripple"},
        PropMoved{"Beach", "/Clam"},
        // The beach's palm by the bar a little along, so that the sunshade clears its coconuts.
        PropMoved{"Beach", "/WestPalm"},
        // The rowing boat drawn bigger, its crew sitting down in it; the palm by the water up on the dry sand.
        PropMoved{"Beach", "/Boat"},
        PropMoved{"Beach", "/EastPalm"},
        // The sun hat, wide enough to sit down over the ears of whoever wears it.
        KindResized{"Shared/ItemHat"},
        // The pier's lantern, drawn bigger, so that it reads as a lantern beside the rod.
        KindResized{"Beach/PurpleCandle_02"},
        // The rock pool a little up the sand, clear of the corner button.
        PropMoved{"Beach", "/TidePool"},
        // The pool's kickboard a flat board with a rounded front and two hand-holes, and its far snack table a step
        // along, clear of the blue deck chair's legs.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        PropMoved{"SwimmingPool", "/EastSnackTable"},
        // On the beach, clear water between the rowing boat, the swimmer and the submarine, which is drawn a little
        // smaller; the turtle on sand of its own in front of the seaplane.
        PropMoved{"Beach", "/Boat"},
        PropMoved{"Beach", "/Submarine"},
        PropMoved{"Beach", "/Turtle"},
        // The cable car's station a step down the sand, so that its cable climbs to the station on the hill.
        PropMoved{"Beach", "/CableCar"},
        // The sun hat a little narrower, still over the ears.
        KindResized{"Shared/ItemHat"},
        // On the beach, the rowing boat's crew sits higher, behind the whole of its near side; the lifeguard's chair
        // and the seaplane a step along, clear of the hut's eave.
        PropMoved{"Beach", "/Boat"},
        PropMoved{"Beach", "/Tower"},
        PropMoved{"Beach", "/FlyPlane"},
        // The pool's kickboard drawn higher over its foot, so that its top rides out of the water all through its bob,
        // and its towel cubby a little along, with a gap to the pennants' post.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        PropMoved{"SwimmingPool", "/EastRack"},
        // The pool's sunshades hold their shades out over the deck chairs on arms, their poles a little further from
        // the sitters' heads, and the little tables beside them a little along.
        PropMoved{"SwimmingPool", "/ParasolTable"},
        PropMoved{"SwimmingPool", "/SideTable"},
        // The pool's rolled towel lies on its side, lower than it stood.
        KindResized{"SwimmingPool/SwimmingPoolTowel_03"},
        // On the beach, the airship's mooring higher in the sky, out of reach of whoever sits in the rowing boat.
        PropMoved{"Beach", "/Mooring"},
        // At the pool, the lifeguard's chair taller and a step along, the little table by the red sunshade a step
        // along, the springboard lower beside the pool's right rim; the rack's rolled towel a blue roll, narrower.
        PropMoved{"SwimmingPool", "/LifeguardChair"},
        PropMoved{"SwimmingPool", "/SideTable"},
        PropMoved{"SwimmingPool", "/DivingBoard"},
        KindResized{"SwimmingPool/SwimmingPoolTowel_03"},
        // On the beach, the bell buoy clear of the palm by the water, the dolphin leaping in water of its own between
        // the rowing boat and the submarine, the submarine clear of the lighthouse's rocks, and the seaplane drawn a
        // little smaller, with air between it and both the lifeguard's chair and the cable car's post.
        PropMoved{"Beach", "/SeaBuoy"},
        PropMoved{"Beach", "/BuoyGlint"},
        PropMoved{"Beach", "/Dolphin"},
        PropMoved{"Beach", "/Ripple"},
        PropMoved{"Beach", "/Submarine"},
        PropMoved{"Beach", "/FlyPlane"},
        // The beach's palm by the bar stands on the sand between the table and the deck chair, and the sunshade's
        // pole reaches the sand behind the towel.
        PropMoved{"Beach", "/WestPalm"},
        PropMoved{"Beach", "/Umbrella"},
        // The beach's crab and turtle drawn bigger than the shells and the bottle beside them.
        PropMoved{"Beach", "/Crab"},
        PropMoved{"Beach", "/Turtle"},
        // The beach's star cushion plumped out at its corners.
        KindResized{"Beach/BeachPillow"},
        // The rowing boat's crew keep their own size, not the bigger hull's, and sit higher in it.
        PropMoved{"Beach", "/Boat"},
        // Whoever sits on the playroom's sofa, seesaw and rocket or plays in its ball pit keeps their own size.
        PropMoved{"PlayGround", "/CornerSofa"},
        PropMoved{"PlayGround", "/BallPit"},
        PropMoved{"PlayGround", "/SeeSaw"},
        PropMoved{"PlayGround", "/SpringRocket"},
        // Whoever sleeps in the wood's tent, swims in its pond, paddles in the beach's tide pool or sits on the
        // fairy-tale throne keeps their own size.
        PropMoved{"Forest", "/Tent"},
        PropMoved{"Forest", "/Stream"},
        PropMoved{"Beach", "/TidePool"},
        PropMoved{"FairytaleRide", "/Throne"},
        // The amusement park's riders keep their own size in the train, on the spring and in the ship, and so does
        // whoever sells the tickets.
        PropMoved{"AmusementPark", "/Train"},
        PropMoved{"AmusementPark", "/GreenSpring"},
        PropMoved{"AmusementPark", "/Gate"},
        PropMoved{"AmusementPark", "/RockingShip"},
        // At the pool's far end, the shower a little smaller and a step in, and the potted palm smaller in the corner
        // past it, clear of its tray.
        PropMoved{"SwimmingPool", "/Shower"},
        PropMoved{"SwimmingPool", "/EastPalm"},
        // The pool's kickboard a foam board with rounded ends, and its rolled towel softer.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        KindResized{"SwimmingPool/SwimmingPoolTowel_03"},
        // The beach's airship a little smaller and lower, under the sun and the moon and the corner buttons, still
        // above whoever sits in the rowing boat.
        KindResized{"Beach/Beach_AirShip"},
        PropMoved{"Beach", "/Mooring"},
        // Its lighthouse a little smaller and along, its rocks whole short of the world's end.
        PropMoved{"Beach", "/Lighthouse"},
        PropMoved{"Beach", "/LighthouseGlint"},
        // Its starfish lies a little along and nearer, among the shells.
        PropMoved{"Beach", "/Starfish"},
        // The pool's kickboard flat and wide, with its grips.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        // The beach's loose shells drawn smaller than its bucket.
        KindResized{"Beach/Beach_Conch_01"},
        KindResized{"Beach/Beach_Conch_02"},
        KindResized{"Beach/Beach_Conch_03"},
        KindResized{"Beach/Beach_Conch_04"},
        KindResized{"Beach/Beach_Conch_05"},
        KindResized{"Beach/Beach_Conch_06"},
        KindResized{"Beach/Beach_Conch_07"},
        // The beach's seaplane a step along, its propeller short of the cable car station's post.
        PropMoved{"Beach", "/FlyPlane"},
        // Its submarine a little back along, its propeller and its wash short of the lighthouse's rock.
        PropMoved{"Beach", "/Submarine"},
        // The amusement park's ticket seller sits lower behind the booth's counter.
        PropMoved{"AmusementPark", "/Gate"},
        // The playground's seesaw drawn bigger, a step along, its riders' seats further out on its plank.
        PropMoved{"PlayGround", "/SeeSaw"},
        // Its drums drawn as drums: the tall one wider and lower, the little one wider.
        KindResized{"PlayGround/AfricanDrum01"},
        KindResized{"PlayGround/AfricanDrum02"},
        // The beach's lifeguard chair a step along, clear of the seaplane's tail, and the airship's mooring out over
        // the submarine, in the open sky.
        PropMoved{"Beach", "/Tower"},
        PropMoved{"Beach", "/Mooring"},
        // In the amusement park, the station's bench and the train drawn apart, the popcorn cart before the ship's leg,
        // and the fruit table and the basket along to make room for the swing's button.
        PropMoved{"AmusementPark", "/StationBench"},
        PropMoved{"AmusementPark", "/Train"},
        PropMoved{"AmusementPark", "/PopcornCart"},
        PropMoved{"AmusementPark", "/FruitTable"},
        PropMoved{"AmusementPark", "/Basket"},
        // The pool's kickboard drawn as a striped lilo with a pillow at its head, lying on the water.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        // The pool's rolled towel fringed at its edges, its loose end longer.
        KindResized{"SwimmingPool/SwimmingPoolTowel_03"},
        // In the amusement park, the ship's button under its hull and the popcorn cart along before the ship's leg,
        // and the fruit table, the basket and the sweet stall moved to give the bubble machine grass of its own.
        PropMoved{"AmusementPark", "/PopcornCart"},
        PropMoved{"AmusementPark", "/FruitTable"},
        PropMoved{"AmusementPark", "/Basket"},
        PropMoved{"AmusementPark", "/SweetStall"},
        // The amusement park's teal bench sunk lower, so that whoever sits on it sits on its seat.
        PropMoved{"AmusementPark", "/Bench"},
        // The beach's picnic corner laid out: the sunshade over the bar table, the torch and the palm each on sand of
        // their own, the deck chair under the palm, the towel out on the open sand before the cable car's deck, and
        // the cable car a step along, clear of the seaplane's propeller.
        PropMoved{"Beach", "/CableCar"},
        PropMoved{"Beach", "/Umbrella"},
        PropMoved{"Beach", "/BarTable"},
        PropMoved{"Beach", "/BarTorch"},
        PropMoved{"Beach", "/WestPalm"},
        PropMoved{"Beach", "/Hammock"},
        PropMoved{"Beach", "/Net"},
        PropMoved{"Beach", "/Towel"},
        // Its station on the hill a step along with the cable car, drawn bigger, the cables going round its wheel.
        PropMoved{"Beach", "/HillStation"},
        // In the amusement park, the ship smaller and a step along, clear of the wheel, and the front row from the
        // popcorn cart to the far bench spread out, each on grass of its own.
        PropMoved{"AmusementPark", "/RockingShip"},
        PropMoved{"AmusementPark", "/PopcornCart"},
        PropMoved{"AmusementPark", "/FruitTable"},
        PropMoved{"AmusementPark", "/Basket"},
        PropMoved{"AmusementPark", "/SweetStall"},
        PropMoved{"AmusementPark", "/EastBench"},
        // In the amusement park, the popcorn cart a step clear of the swing's button, the sweet stall smaller and
        // forward, clear of the hut's stage, and the teal bench's seat raised back, so that the one on it sits on it.
        PropMoved{"AmusementPark", "/PopcornCart"},
        PropMoved{"AmusementPark", "/SweetStall"},
        PropMoved{"AmusementPark", "/Bench"},
        // At the pool, the sun cream a smaller bottle that stands inside the towel cubby.
        KindResized{"SwimmingPool/SwimmingPoolSunblock"},
        // The ice lolly laid flat on the pool's snack table smaller, no longer as long as the banana beside it.
        KindResized{"Shared/ItemFood"},
        // The pool's slide a step forward, its feet on the deck before the railing.
        PropMoved{"SwimmingPool", "/Slide"},
        // On the beach, who rows sits higher in the boat, shoulders over its rim.
        PropMoved{"Beach", "/Boat"},
        // In the amusement park, the popcorn cart under the ship's stern, clear of the foot of the ship's leg, the
        // lamp by the gate a step clear of its post, the ticket seller a step along from the counter's ticket, and the
        // teal bench's sitters deeper on its seat, their legs hanging down its front.
        PropMoved{"AmusementPark", "/PopcornCart"},
        PropMoved{"AmusementPark", "/StationLamp"},
        PropMoved{"AmusementPark", "/Gate"},
        PropMoved{"AmusementPark", "/Bench"},
        // At the pool, the little table in the yellow sunshade's shade a step forward and the towel rack beside it
        // smaller, both clear of the counter's foot.
        PropMoved{"SwimmingPool", "/ParasolTable"},
        PropMoved{"SwimmingPool", "/WestRack"},
        // The pool's air mattress drawn lower and a little shorter, so that afloat it lies in the water, clear of the
        // slide.
        KindResized{"SwimmingPool/SwimmingPoolKickboard"},
        // The rowing boat a little nearer the shore and the submarine a little farther out, so that the swimmer has
        // open sea past the boat's stern, and who rows sits a touch lower, the rim over the legs.
        PropMoved{"Beach", "/Boat"},
        PropMoved{"Beach", "/Submarine"},
        // In the amusement park, the horse a step back from the ship's button and the popcorn cart smaller, each on
        // grass of its own under the ship.
        PropMoved{"AmusementPark", "/HorseRider"},
        PropMoved{"AmusementPark", "/PopcornCart"},
        // The ticket booth's counter longer, its seller and its bell a step to the right, so that its ticket lies on it
        // clear of the seller's face.
        PropMoved{"AmusementPark", "/Gate"},
        // The sweet stall a touch higher, off the bottom of the view.
        PropMoved{"AmusementPark", "/SweetStall"},
        // The ice lolly laid flat on the pool's snack table a little bigger again, so that it is not lost beside the
        // banana and the grapes.
        KindResized{"Shared/ItemFood"},
        // The beach's swim ring floats in a ripple ring of its own, as the other floats do.
        KindResized{"Beach/Beach_SwimRing"},
        // The palm behind the deck chair stands on the sand beside it, its trunk bending over to its crown, and the
        // torch a step nearer the bar's table.
        PropMoved{"Beach", "/WestPalm"},
        PropMoved{"Beach", "/BarTorch"},
        // The submarine drawn a little bigger, still clear of the swimmer and the lighthouse's rock.
        PropMoved{"Beach", "/Submarine"},
        // The pool's potted palm at the end of the deck a touch smaller and a step in, clear of the railing's end post.
        PropMoved{"SwimmingPool", "/EastPalm"},
        // The floats' ripple rings drawn apart from them, under them, so that only one on water shows its ring.
        KindResized{"Beach/Beach_FloatingBoard"},
        KindResized{"Beach/Beach_SwimRing"},
        KindResized{"Beach/SurfBoard"},
        // In the amusement park, the ticket seller a little to the left, so that her tail ends behind the window's
        // post.
        PropMoved{"AmusementPark", "/Gate"},
        // The wheel's riders lower in their cabins, their heads whole under the roofs.
        PropMoved{"AmusementPark", "/FerrisWheel"},
        // The train's coach coupled a step behind the engine.
        PropMoved{"AmusementPark", "/Train"},
        // The bench by the gate seating its sitters as the other benches do.
        PropMoved{"AmusementPark", "/Bench"},
        // The sweet stall drawn a little bigger, so that the sweets in its jars read.
        PropMoved{"AmusementPark", "/SweetStall"},
        // The beach's seaplane a step further from the lifeguard's chair, its tail clear of it.
        PropMoved{"Beach", "/FlyPlane"},
        // The castle heap a step further along the sand, clear of the sandcastle's tower.
        PropMoved{"Beach", "/CastleSpot"},
        // The sun hat's brim a deeper straw and a little narrower, so that it shows on the sand.
        KindResized{"Shared/ItemHat"},
        // The bench by the gate seating its sitters down in its seat, their feet dangling under its front plank.
        PropMoved{"AmusementPark", "/Bench"},
        // The train a touch along towards the station, clear of the lamp by the gate.
        PropMoved{"AmusementPark", "/Train"},
        // The beach's airship moored a little along and higher, its cabin over open sea clear of the periscope.
        PropMoved{"Beach", "/Mooring"},
        // The park map held up by its middle, so that it opens under the holder's face.
        KindRegripped{"AmusementPark/ParkMap"},
        // The beach's lifeguard chair a step along from the hut, its ladder clear of the oar, and the seaplane riding
        // a little further out, its floats clear of whoever stands on the sand before it.
        PropMoved{"Beach", "/Tower"},
        PropMoved{"Beach", "/FlyPlane"},
        // The rowing boat a step further out, wholly on the water, clear of the foam where the sand meets the sea.
        PropMoved{"Beach", "/Boat"},
        // The palm by the water planted back on the dry sand, clear of the foam.
        PropMoved{"Beach", "/EastPalm"},
        // The park's Ferris wheel a touch larger on a taller stand and set a step down the path, its cabins a little
        // smaller with sky between each two.
        PropMoved{"AmusementPark", "/FerrisWheel"},
        // The beach's towel pillow a striped cushion, wider than tall, with soft pinched corners.
        KindResized{"Beach/BeachPillow"},
        // The beach's cable car and its hill station a step along, with sea between the seaplane's propeller and its
        // post.
        PropMoved{"Beach", "/CableCar"},
        // The park's ticket drawn a little smaller, so that it lies wholly on the booth's counter beside the seller.
        KindResized{"AmusementPark/ParkTicket"},
        // The park's Ferris wheel set a step further down the path, with sky between the sun's rays and its top cabin.
        PropMoved{"AmusementPark", "/FerrisWheel"},
        // The park's picnic table, green spring and duck a step along towards the station, the duck off the lamp's
        // foot and the mouth of the path through the gate.
        PropMoved{"AmusementPark", "/PicnicTable"},
        PropMoved{"AmusementPark", "/GreenSpring"},
        PropMoved{"AmusementPark", "/DuckRider"},
        // The park's prize stall a touch wider and a step along, its two pairs of glasses apart on its counter.
        PropMoved{"AmusementPark", "/Prizes"},
    };
    return steps;
}

using Node = std::shared_ptr<HierarchyData>;

void EachNode(const Node& node, const std::function<void(HierarchyData&)>& visit) {
    if (!node) return;
    visit(*node);
    if (node->children)
        for (const HierarchyData::Child& child : *node->children) EachNode(child.node, visit);
}

std::optional<int> LocationNamed(std::string_view name) {
    const std::optional<int> location = LocationTypeHelper::FindLocationId(name);
    if (!location) Log::Error("An upgrade of the save names '{}', which is no location.", name);
    return location;
}

std::optional<int> KindNamed(std::string_view name) {
    const std::optional<int> kind = ItemTypeHelper::FindItemId(name);
    if (!kind) Log::Error("An upgrade of the save names '{}', which is no kind of item.", name);
    return kind;
}

void Reorder(HierarchyData& node, const std::vector<int>& to) {
    if (!node.children) return;
    for (HierarchyData::Child& child : *node.children)
        if (HasIndex(to, child.areaIndex)) child.areaIndex = to[size_t(child.areaIndex)];
}

void Take(SaveDatabase& world, const PropRenamed& step) {
    const std::optional<int> location = LocationNamed(step.location);
    if (!location) return;
    const std::string from = PropId(step.from), to = PropId(step.to);
    if (const Node* root = world.HierarchyData.Find(*location))
        EachNode(*root, [&](HierarchyData& node) {
            if (node.dataId == from) node.dataId = to;
        });
    RecordMap* const records = world.ItemData.Find(*location);
    if (!records) return;
    if (const auto* found = records->Find(from)) {
        const std::shared_ptr<SaveData> record = *found;
        records->erase(from);
        record->UniqueId = to;
        (*records)[to] = record;
    }
    for (const auto& [id, record] : *records)
        if (auto* item = dynamic_cast<ItemSaveData*>(record.get()); item && item->LocalPosition)
            if (item->LocalPosition->parentId == from) item->LocalPosition->parentId = to;
}

void Take(SaveDatabase& world, const PropAreasMoved& step) {
    const std::optional<int> location = LocationNamed(step.location);
    if (!location) return;
    const std::string prop = PropId(step.prop);
    if (const Node* root = world.HierarchyData.Find(*location))
        EachNode(*root, [&](HierarchyData& node) {
            if (node.dataId == prop) Reorder(node, step.to);
        });
}

void Take(SaveDatabase& world, const KindAreasMoved& step) {
    const std::optional<int> kind = KindNamed(step.kind);
    if (!kind) return;
    for (const auto& [location, root] : world.HierarchyData) {
        const RecordMap* const records = world.ItemData.Find(location);
        if (!records) continue;
        EachNode(root, [&](HierarchyData& node) {
            const auto* record = records->Find(node.dataId);
            const auto* item = record ? dynamic_cast<const ItemSaveData*>(record->get()) : nullptr;
            if (item && item->ItemId == *kind) Reorder(node, step.to);
        });
    }
}

void Take(SaveDatabase& world, const KindReplaced& step) {
    const std::optional<int> kind = KindNamed(step.to);
    if (!kind) return;
    const auto replace = [&](const std::shared_ptr<SaveData>& record) {
        if (auto* item = dynamic_cast<ItemSaveData*>(record.get()); item && item->ItemId == step.from)
            item->ItemId = *kind;
    };
    for (const auto& [location, records] : world.ItemData)
        for (const auto& [id, record] : records) replace(record);
    for (const auto& [game, orphans] : world.OrphanItems)
        for (const auto& record : orphans) replace(record);
}

void Take(SaveDatabase&, const KindResized&) {}

void Take(SaveDatabase&, const PropMoved&) {}

void Take(SaveDatabase&, const KindRegripped&) {}

} // namespace

std::span<const Step> Steps() {
    return Table();
}

void Apply(SaveDatabase& world, std::span<const Step> steps) {
    const int had = world.signature.worldUpgrades.value_or(0);
    for (size_t step = size_t(std::max(had, 0)); step < steps.size(); ++step)
        std::visit([&](const auto& change) { Take(world, change); }, steps[step]);
    world.signature.worldUpgrades = std::max(had, int(steps.size()));
}

std::string_view PathAfter(std::string_view location, std::string_view path, std::span<const Step> steps) {
    for (const Step& step : steps)
        if (const auto* renamed = std::get_if<PropRenamed>(&step);
            renamed && renamed->location == location && renamed->from == path)
            path = renamed->to;
    return path;
}

std::string PropId(std::string_view path) {
    return SaveDataHelper::CreateStaticID(UniqueIDGenerator::DeriveID(path));
}

} // namespace WorldUpgrade
