/*
 * Checks the object model frame by frame: the order of hooks, destruction, events, cloning,
 * parenting, scenes, restarts and routines, along with the RefSet and QuickCast helpers. Witness
 * components write their hooks into a shared diary, and TakeDiary reads and empties it, so a test
 * compares just what happened since the last call. Step and Run move time on, and much of what is
 * asked for, such as destroying an object or loading a scene, takes effect only then. An error
 * that a test provokes on purpose is announced with ExpectError before the step or call that
 * raises it.
 */
#include "engine/base/QuickCast.h"
#include "engine/base/RefSet.h"
#include "engine/objects/Scenes.h"
#include "support/EngineTest.h"

namespace {

// Held per run, so a restart empties it.
PerRun<std::vector<std::string>> diary;

std::string TakeDiary() {
    return Join(std::exchange(*diary, {}), " ");
}

/// Writes its hooks into the diary.
class Witness : public Component {
public:
    static void Describe(Type<Witness>& type) {
        type.Base<Component>().Optional("other", &Witness::other).Optional("number", &Witness::number);
    }

    void OnCreated() override { Note("created"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    // The text tells whether the other object's handle still held at this moment, which shows if a
    // batch is told before its handles empty.
    void OnDestroyed() override { Note(other ? "destroyed-with-other" : "destroyed"); }
    void Note(std::string_view what) { diary->push_back(fmt::format("{}:{}", Self()->Name(), what)); }
    void Hear() { Note("heard"); }

    Ref<Witness> other;
    int number = 0;
};

// Creates an object in the middle of a frame, and later in the frame calls through a reference
// that is never set, to provoke an error.
class Spawner : public Component {
public:
    void OnFirstFrame() override { Object::Create("New")->Add<Witness>(); }
    void OnLateFrame() override { missing->Hear(); }

    Ref<Witness> missing;
};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, HooksRunInCreationOrderAndNotInTheFrameOfCreation) {
    const auto late = Make("{name: B, active: false, Witness: {}}");
    Make("{name: A, Witness: {}}");
    // B is inactive, so its OnCreated waits until SetActive(true).
    EXPECT_EQ(TakeDiary(), "A:created");
    late->SetActive(true);
    Object::Create("Parent")->Add<Spawner>();

    ExpectError("Parent (Spawner): an empty reference");
    Step();
    // First-frame hooks follow the order of OnCreated, so A precedes B although B was made first.
    // New appears while first-frame hooks run, and gets its own first and frame hooks one step
    // later.
    EXPECT_EQ(TakeDiary(), "B:created A:first B:first New:created A:frame B:frame");
    Step();
    EXPECT_EQ(TakeDiary(), "New:first A:frame B:frame New:frame");
}

TEST_F(ObjectTest, ABatchIsToldBeforeAnyHandleEmptiesAndWhatIsMovedOutSurvives) {
    const auto root = Make("{name: A, Witness: {other: B}, children: {B: {Witness: {other: A}}, C: {}}}");
    const auto rescued = root->FindChild("C");
    const auto witness = root->Get<Witness>();
    // Disabled witnesses write no frame entries, which leaves just the destruction in the diary.
    witness->SetEnabled(false);
    witness->other->SetEnabled(false);
    TakeDiary();

    root->Destroy();
    // Destroy takes effect in the next step, so C can still leave the doomed tree and survive.
    // Until then the handles stay valid.
    rescued->SetParent({});
    EXPECT_TRUE(witness);
    Step();
    EXPECT_EQ(TakeDiary(), "A:destroyed-with-other B:destroyed-with-other");
    EXPECT_FALSE(root || witness);
    EXPECT_TRUE(rescued);
    EXPECT_THROW(witness->Hear(), Failure);
}

TEST_F(ObjectTest, EventsRaiseFromASnapshotAndOutliveTheirHandlers) {
    const auto a = Object::Create("A")->Add<Witness>(), b = Object::Create("B")->Add<Witness>();
    TakeDiary();
    auto event = std::make_unique<Event<int>>();
    event->Add(a, &Witness::Hear);
    event->Add(this, [](int number) { Fail("handler {}", number); });
    event->Add(b, &Witness::Hear);
    // Bind drops the equal handler added first and appends a new one, so A is heard once and after
    // B. The failing handler between them is reported and does not stop the rest.
    event->Bind(a, &Witness::Hear);
    ExpectError("handler 7");
    event->Raise(7);
    EXPECT_EQ(TakeDiary(), "B:heard A:heard");

    event->RemoveAll(this);
    b->Self()->Destroy();
    Step();
    TakeDiary();
    // The handlers are now A, this one and A again. The second A is still heard after the event
    // has been deleted, because Raise works on a snapshot. Unlike Bind, Add keeps duplicates.
    event->Add(this, [&] { event.reset(); });
    event->Add(a, &Witness::Hear);
    event->Raise(0);
    EXPECT_EQ(TakeDiary(), "A:heard A:heard");
}

TEST_F(ObjectTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto root = Make(R"(
children:
  Outside: {Witness: {}}
  Part: {Witness: {other: Inner, number: 5}, children: {Inner: {Witness: {other: Outside}}}})");
    const auto clone = root->FindChild("Part")->Clone(root)->Get<Witness>();
    EXPECT_EQ(clone->number, 5);
    // The original Inner has the original Part as its parent, so this holds only if the reference
    // was moved to the cloned Inner.
    EXPECT_EQ(clone->other->Self()->Parent(), clone->Self());
    EXPECT_EQ(clone->other->other->Self(), root->FindChild("Outside"));
}

TEST_F(ObjectTest, ARefSetKnowsHandlesByIdentityThroughGrowthAndDestruction) {
    std::vector<std::unique_ptr<Tracked>> targets(3000);
    for (auto& target : targets) target = std::make_unique<Tracked>();
    RefSet set;
    for (size_t index = 0; index < targets.size(); index += 2) set.Add(Ref(targets[index].get()));
    // A duplicate and an empty handle must do no harm; the empty one is not counted as contained.
    set.Add(Ref(targets[0].get()));
    set.Add(Ref<Tracked>());

    // This handle has to be taken before the target dies, as it could not be made from the pointer
    // afterwards.
    const Ref<Tracked> gone(targets[2].get());
    targets[2].reset();
    EXPECT_TRUE(set.Contains(gone));
    // Starts at 3 because target 2 is gone: its pointer is null, and an empty handle is not
    // contained though 2 is even.
    for (size_t index = 3; index < targets.size(); ++index)
        EXPECT_EQ(set.Contains(Ref(targets[index].get())), index % 2 == 0) << index;
    EXPECT_FALSE(set.Contains(Ref<Tracked>()));
}

struct Shape {
    virtual ~Shape() = default;
};
struct Marked {
    virtual ~Marked() = default;
};
struct Square : Shape {};
// Marked is a second base, unrelated to Shape, so casting a Shape to it goes across the hierarchy
// and has to adjust the address.
struct MarkedSquare : Square, Marked {};
struct Circle : Shape {};

TEST(QuickCast, AnswersAsDynamicCastWhateverTheOrderOfClasses) {
    const Square square;
    const MarkedSquare marked;
    const Circle circle;
    // Runs of one class, and classes that alternate, to and across bases.
    const std::vector<const Shape*> shapes{&square, &square, &marked, &square, &circle, &marked,
                                           &marked, nullptr, &circle, &square, &marked};
    for (const Shape* shape : shapes) {
        EXPECT_EQ(QuickCast<const Square>(shape), dynamic_cast<const Square*>(shape));
        EXPECT_EQ(QuickCast<const Marked>(shape), dynamic_cast<const Marked*>(shape));
        EXPECT_EQ(QuickCast<const Circle>(shape), dynamic_cast<const Circle*>(shape));
    }
}

TEST_F(ObjectTest, ChangingParentKeepsTheWorldPose) {
    for (const char* parentPose :
         {"{at: [3, 4], rotate: 30, scale: 2}", "{rotate: [0, 180, 0]}", "{scale: [-1, 1, 1]}"}) {
        SCOPED_TRACE(parentPose);
        const auto object = Make("{at: [1, 2], rotate: -20, scale: 0.5}");
        object->SetParent(Make(parentPose));
        EXPECT_VEC_NEAR(object->Position(), Vec3(1, 2, 0));
        // A rotation of -20 reads back as 340, since -20 + 360 = 340.
        EXPECT_VEC_NEAR(object->Euler(), Vec3(0, 0, 340));
        EXPECT_VEC_NEAR(object->WorldScale(), Vec3(0.5f));
        // A scale of 0 cannot be inverted, so the pose may be lost here, but it must not turn
        // infinite or NaN. One such term is enough to make the sum below not finite.
        object->SetParent(Make("{scale: 0}"));
        object->SetParent({});
        EXPECT_TRUE(std::isfinite(object->Position().x + object->LocalScale().x + object->Euler().z));
    }
    EXPECT_VEC_NEAR(Make("{rotate: [0, 180, 0]}")->LocalToWorld(Vec2(1, 1)), Vec2(-1, 1));
}

TEST_F(ObjectTest, ScenesReplaceOrJoinOneAnotherAndKeptObjectsStay) {
    Scenes::Define("One", "{Witness: {}, beside: {Second: {}}}");
    Scenes::Define("Two", "{Witness: {enabled: false}}");
    Scenes::Define("Broken", "{Witness: {other: Nobody}}");
    engine->Start("One");
    EXPECT_EQ(Scenes::Active()->Roots().size(), 2u);
    const auto kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    const auto adopted = Object::Find("Second");
    // Second belongs to scene One, but under a kept parent it outlives that scene.
    adopted->SetParent(kept);

    ExpectError("Broken:1: there is no object 'Nobody'");
    const SceneLoad broken = Scenes::Load("Broken");
    Step();
    EXPECT_TRUE(broken.HasFailed());
    EXPECT_TRUE(Object::Find("One"));

    const SceneLoad load = Scenes::LoadAsync("Two");
    // Holds the load back, so three steps pass without the scenes being exchanged.
    load.Allow(false);
    Step(3);
    EXPECT_FALSE(load.IsDone());
    load.Allow(true);
    TakeDiary();
    Step();
    EXPECT_TRUE(load.IsDone());
    // The exchange comes after the frame hooks: One still gets its frame, is then destroyed, and
    // Two is created in the same step. Two's witness is disabled, yet hears OnCreated.
    EXPECT_EQ(TakeDiary(), "One:frame One:destroyed Two:created");
    EXPECT_TRUE(adopted);

    Scenes::Load("One", LoadMode::Additive);
    Step();
    // An additive load leaves the active scene as it is; One takes over once Two is unloaded.
    EXPECT_EQ(Scenes::Active()->Name(), "Two");
    Scenes::Unload("Two");
    Step();
    EXPECT_EQ(Scenes::Active()->Name(), "One");
}

TEST_F(ObjectTest, ARestartForgetsStaticsAndRepeatsTheRandomNumbers) {
    const int first = Random::Range(0, 1'000'000);
    const auto singleton = KeptSingleton<Witness>();
    Restart();
    EXPECT_FALSE(singleton);
    EXPECT_TRUE(diary->empty());
    // The same draw after a restart must give the same number, so the sequence begins anew.
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
}

Routine Inner(std::vector<std::int64_t>* frames) {
    co_await Seconds{0.5f};
    frames->push_back(Time::Frame());
}

// Both pointers are used again after waits, so what they point to must outlive the routine. The
// Pending is still unassigned when its address is passed, which works because it is first touched
// several waits later.
Routine Outer(std::vector<std::int64_t>* frames, Pending* own) {
    frames->push_back(Time::Frame());
    co_await Inner(frames);
    co_await EndOfFrame{};
    frames->push_back(Time::Frame());
    co_await CallAfter(0.1f, {nullptr, [] {}});
    frames->push_back(Time::Frame());
    // The routine cancels itself, so it does not resume from the next wait and -1 is not recorded.
    own->Cancel();
    co_await NextFrame{};
    frames->push_back(-1);
}

TEST_F(ObjectTest, RoutinesWaitWholeFramesAndStopFromInside) {
    std::vector<std::int64_t> frames;
    Pending routine;
    routine = Object::Create("A")->Add<Witness>()->StartRoutine(Outer(&frames, &routine));
    Run(2);
    // Half a second is 30 frames. EndOfFrame resumes within the same frame, hence 30 twice, and
    // the wait for the 0.1 second call ends in frame 37.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 30, 30, 37}));
    EXPECT_FALSE(routine.IsPending());
}

TEST_F(ObjectTest, DeactivationEndsRoutinesButNotNamedCalls) {
    const auto witness = Object::Create("A")->Add<Witness>();
    std::vector<std::int64_t> frames;
    int calls = 0;
    const Pending routine = witness->StartRoutine(Inner(&frames));
    witness->CallLater("Count", 0.1f, {this, [&] { ++calls; }});
    witness->CallRepeating("Count", 0.1f, 0.5f, {this, [&] { calls += 10; }});
    witness->Self()->SetActive(false);
    EXPECT_FALSE(routine.IsPending());
    Run(1);
    witness->CancelCalls("Count");
    Run(1);
    // The single call adds 1 and the repeating one adds 10 at 0.1 and at 0.6 seconds: 1 + 10 + 10
    // = 21. After CancelCalls the second run adds nothing.
    EXPECT_EQ(calls, 21);
    EXPECT_TRUE(frames.empty());
}

} // namespace
