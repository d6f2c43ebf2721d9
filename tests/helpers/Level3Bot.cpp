/*
 * Drives Level3 through a HeadlessRun from the first tool to the map. Gather, Build and ToMap must
 * run in that order, because each one starts from the scene as the stage before left it. Inside a
 * stage the pattern is to wait until a thing is ready, report the stage, send pointer input and
 * then wait for the scene to show the result. The waits step the engine through StepUntil, and a
 * failed one goes to Fail, which keeps the reason for the caller.
 */
#include "helpers/Level3Bot.h"

#include "helpers/PuzzleBot.h"

#include "interaction/DragItem.h"
#include "interaction/DragItemMovementTrack.h"
#include "interaction/ItemFinish.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/input/ScreenPoints.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIInteractiveManager.h"

namespace seatest {

namespace {

constexpr const char* kItems = "Canvas1/CaiJi/Items";
constexpr const char* kList = "Canvas1/CaiJi/group_board_movedown/Checklist";
constexpr const char* kSite = "Canvas2";
constexpr const char* kMapButton = "Canvas2/Victory3/group_button_spring/ToMapBtn";

// The alpha limit makes a node that is still fading in count as not shown. A null node is simply
// not shown, so a path that does not exist yet can be polled.
bool Shown(const sea::Node* n) {
    return n && n->ActiveInHierarchy() && sea::CanvasGroup::AlphaAt(*n) > 0.99f;
}

sea::Vec2 Centre(const sea::Node& n) {
    return sea::ScreenPoints::NodeCentre(n);
}

}  // namespace

double Level3Bot::Now() {
    return run_.GetEngine().Time().Time();
}

void Level3Bot::Stage(const char* name) {
    if (onStage_) onStage_(name);
}

// Only the first reason is kept, so a later, more general message cannot hide the cause. It
// returns false so that callers can write "return Fail(...)".
bool Level3Bot::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

// The condition is tested before the first step, so one that already holds costs no frame. It is
// also tested before the time limit, so a condition met by the very last step still counts.
bool Level3Bot::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = Now() + maxSeconds;
    while (!done()) {
        if (Now() > end) return false;
        run_.Step();
    }
    return true;
}

bool Level3Bot::WaitShown(const std::string& path, const std::string& missing, double maxSeconds) {
    if (!StepUntil([&] { return Shown(run_.Find(path)); }, maxSeconds)) return Fail(missing);
    return true;
}

// k starts at 1 because the pointer is already at `from`. With 16 frames the moves go to 1/16,
// 2/16 and so on, and the last lands exactly on `to`.
void Level3Bot::Glide(sea::Vec2 from, sea::Vec2 to, int frames) {
    for (int k = 1; k <= frames; ++k) run_.Move(sea::Vec2::Lerp(from, to, float(k) / float(frames)));
}

// The rake from the start of its path to its end, point by point; the shells come up on the way.
bool Level3Bot::Rake() {
    const std::string rakePath = std::string(kItems) + "/Rake";
    auto* rake = run_.Get<seaside::DragItemMovementTrack>(rakePath);
    if (!rake) return Fail("no rake");
    if (!StepUntil([&] { return rake->isActive && Shown(&rake->GetNode()); }, 10))
        return Fail("the rake never came");
    Stage("rake");
    const std::vector<sea::Node*> points = rake->TrackPoints();
    // One point gives no segment to pull the rake along.
    if (points.size() < 2) return Fail("the rake has no path");
    // The press lands on the rake itself, and the loop starts at point 1, so the rake is taken to
    // stand at point 0. Four points would give three glides of 14 moves each.
    sea::Vec2 at = Centre(rake->GetNode());
    run_.Press(at);
    for (size_t i = 1; i < points.size(); ++i) {
        const sea::Vec2 next = Centre(*points[i]);
        Glide(at, next, 14);
        at = next;
    }
    run_.Release(at);
    if (!StepUntil([&] { return rake->isFinish; }, 4))
        return Fail("the rake did not reach the end of its path");
    // Checked at once, without waiting: the shells have to be fully up by the time the rake
    // finishes, since the tongs go for them next.
    for (const char* shell : {"Shell1", "Shell2", "Shell3"})
        if (!Shown(run_.Find(std::string("Canvas1/Shells/") + shell)))
            return Fail(std::string("the rake did not bring up ") + shell);
    return true;
}

// A carrying tool, as a child follows its arrow: press it, take its tip to the nearest good still
// lying about, wait for the grab, take what it holds to the drop, wait until it is in, let go; again
// until every good is in.
bool Level3Bot::Carry(const std::string& tool, const std::vector<std::string>& goods,
                      const std::string& drop) {
    // The tool sits in a holder named after it: "Tongs" gives "Canvas1/ToolTongs/Tongs".
    const std::string seqPath = "Canvas1/Tool" + tool + "/" + tool;
    if (!WaitShown("Canvas1/Tool" + tool, "the " + tool + " never came")) return false;
    auto* seq = run_.Get<seaside::UIInteractiveManager>(seqPath);
    sea::Node* tip = run_.Find(seqPath + "/Tip");
    sea::Node* target = run_.Find(drop);
    if (!seq || !tip || !target) return Fail("the " + tool + " or its drop is missing");
    Stage(tool == "Tongs" ? "tongs" : "net");
    // Held as Refs because the goods are looked at again in every round, and each one is tested
    // before use.
    std::vector<sea::Ref<sea::Node>> lying;
    for (const std::string& good : goods) {
        sea::Node* thing = run_.Find(good);
        if (!thing) return Fail(good + " is not there to take");
        lying.emplace_back(thing);
    }
    // Goods lying about are told from taken ones by their parent. This needs a non-empty list
    // whose goods all start under the same node.
    sea::Node* home = lying.front()->Parent();
    for (size_t round = 0; round < goods.size(); ++round) {
        // Waiting for the press step: the sequence restarts a moment after each release.
        if (!StepUntil([&] { return seq->isPlaying() && seq->currentIndex == 0; }, 5))
            return Fail("the " + tool + " is not ready for round " + std::to_string(round + 1));
        run_.StepSeconds(0.2);
        sea::Node* nearest = nullptr;
        // Distances are measured from the tip, not from the handle. The comparison is strict, so
        // of two equally near goods the one listed first is taken.
        for (const auto& g : lying)
            if (g && g->Parent() == home &&
                (!nearest || sea::Vec3::Distance(g->Position(), tip->Position()) <
                                 sea::Vec3::Distance(nearest->Position(), tip->Position())))
                nearest = g.Get();
        if (!nearest) return Fail("no good left for the " + tool);
        const sea::Vec2 grip = Centre(*run_.Find(seqPath));
        // Subtracting this offset from a target gives the pointer position that puts the tip on
        // it. With the tip at (40, 100) from the grip and a good at (500, 300), the pointer goes
        // to (460, 200).
        const sea::Vec2 reach = Centre(*tip) - grip;  // the tip is what must touch
        run_.Press(grip);
        Glide(grip, Centre(*nearest) - reach);
        sea::Node* held = nullptr;
        // A grab shows as the good becoming a child of the tip. The test also records which one
        // was taken, as it need not be the one aimed at.
        auto holding = [&] {
            for (const auto& g : lying)
                if (g && g->Parent() == tip) held = g.Get();
            return held != nullptr;
        };
        if (!StepUntil(holding, 2)) return Fail("the " + tool + " did not grab anything");
        // The drop ring pops up with the grab; it takes the good once it stands.
        auto* ring = target->GetComponent<sea::Collider2D>();
        if (!ring || !StepUntil([&] { return ring->IsActiveAndEnabled(); }, 3))
            return Fail("the drop ring did not come up");
        run_.StepSeconds(0.2);
        // Works the pointer's position back from where the tip is now, so the second glide
        // continues from there.
        const sea::Vec2 from = Centre(*tip) - reach;
        Glide(from, Centre(*target) - reach);
        // The good leaving the tip is the sign that the drop took it. The pointer stays pressed
        // until then, because letting go earlier would end the carry.
        if (!StepUntil([&] { return held->Parent() != tip; }, 2))
            return Fail("the " + tool + " could not put " + held->Name() + " in");
        run_.Release(Centre(*target) - reach);
        run_.StepSeconds(0.6);
    }
    return true;
}

// Success is read from the checklist entry rather than from the coconut itself.
bool Level3Bot::Coconut() {
    const std::string path = std::string(kItems) + "/Coconut";
    auto* coconut = run_.Get<seaside::DragItem>(path);
    if (!coconut) return Fail("no coconut");
    if (!StepUntil([&] { return coconut->isActive && Shown(&coconut->GetNode()); }, 10))
        return Fail("the coconut never came");
    Stage("coconut");
    run_.Drag(Centre(coconut->GetNode()), run_.Aim("Canvas1/FlatRock/Top"), 16);
    return Listed("Coconut", "the coconut did not crack on the rock");
}

// A slot without its ItemFinish fails at once with the same message as one that is not ticked
// within 6 seconds.
bool Level3Bot::Listed(const char* slot, const std::string& missing) {
    auto* done = run_.Get<seaside::ItemFinish>(std::string(kList) + "/" + slot + "/Done");
    if (!done || !StepUntil([&] { return done->isFinish; }, 6)) return Fail(missing);
    return true;
}

bool Level3Bot::Seaweed() {
    for (const char* name : {"Seaweed1", "Seaweed2"}) {
        const std::string path = std::string(kItems) + "/" + name;
        auto* weed = run_.Get<seaside::DragItem>(path);
        if (!weed) return Fail(std::string("no ") + name);
        if (!StepUntil([&] { return weed->isActive && Shown(&weed->GetNode()); }, 10))
            return Fail(std::string(name) + " never came");
        // Reported for the first bunch only, so the observer hears of the stage once.
        if (std::string(name) == "Seaweed1") Stage("seaweed");
        run_.Drag(Centre(weed->GetNode()), run_.Aim("Canvas1/Basket/SeaweedIn"), 16);
        if (!StepUntil([&] { return weed->isFinish; }, 3))
            return Fail(std::string(name) + " did not go into the basket");
        run_.StepSeconds(0.3);
    }
    return true;
}

// The order matters: the tongs need the shells that the rake brings up. Each tool is followed by a
// wait for its checklist entry, so the next one starts only after the previous slot is ticked.
bool Level3Bot::Gather() {
    if (!Rake()) return false;
    if (!Carry("Tongs", {"Canvas1/Shells/Shell1", "Canvas1/Shells/Shell2", "Canvas1/Shells/Shell3"},
               "Canvas1/Basket/Drop") ||
        !Listed("Shells", "the shells were not ticked off"))
        return false;
    if (!Carry("Net",
               {"Canvas1/Pool/Fish/Shrimp", "Canvas1/Pool/Fish/FishBlue", "Canvas1/Pool/Fish/FishStriped"},
               "Canvas1/Bucket/Drop") ||
        !Listed("Fish", "the fish were not ticked off"))
        return false;
    if (!Coconut() || !Seaweed() || !Listed("Seaweed", "the seaweed was not ticked off")) return false;
    // The node is tested for null before its state is read, so the wait also covers a Canvas2 that
    // cannot be found yet.
    if (!StepUntil([&] { return run_.Find("Canvas2") && run_.Find("Canvas2")->ActiveInHierarchy(); }, 6))
        return Fail("the building part did not come after the gathering");
    run_.StepSeconds(1.0);
    return true;
}

// A hut on the foundation, as the offsets of each piece from the foundation's centre (UI units):
// two stones at its feet, two posts, a plank across them and two leaves on top for the roof.
const Level3Bot::Piece Level3Bot::kHut[] = {
    {"FlatStone", {-180, 70}}, {"Stone", {200, 80}},     {"Post", {-100, 185}},       {"Post", {140, 185}},
    {"Plank", {20, 340}},      {"PalmLeaf", {20, 410}}, {"BananaLeaf", {20, 470}},
};

bool Level3Bot::Build() {
    if (!WaitShown(std::string(kSite) + "/PieceList", "the piece list never came")) return false;
    Stage("building");
    sea::Node* foundation = run_.Find(std::string(kSite) + "/Site/Start");
    if (!foundation) return Fail("no foundation");
    PuzzleBot builder(run_, std::string(kSite) + "/Arm");
    for (const Piece& piece : kHut) {
        // The offsets are in the foundation's local space, so the hut follows its position and
        // scale. At the origin with a scale of 0.01, {-180, 70} becomes (-1.8, 0.7).
        const sea::Vec3 at = foundation->TransformPoint(sea::Vec3{piece.offset.x, piece.offset.y, 0});
        const std::string entry = std::string(kSite) + "/PieceList/Scroll/Viewport/Content/" + piece.key + "Btn";
        // The builder keeps its own failure text, which is copied here so that this bot's
        // Failure() reports it.
        if (!builder.Pull(entry, at)) return Fail(builder.Failure());
        // Compares addresses, not keys: "Post" occurs twice in the hut, and a test by key would
        // report the stage twice.
        if (&piece == &kHut[2]) Stage("placing");  // the arm holds a piece, its controls shown
        if (!builder.Commit()) return Fail(builder.Failure());
    }
    Stage("built");
    if (!builder.TapWhenShown(std::string(kSite) + "/Next", 4)) return Fail("the done button did not come");
    if (!WaitShown(kMapButton, "no victory after the done button")) return false;
    run_.StepSeconds(0.8);  // the button springs in before it takes presses
    return true;
}

// Taps without waiting for the button, relying on Build having seen it shown and settled.
bool Level3Bot::ToMap() {
    Stage("victory");
    run_.Tap(kMapButton);
    if (!StepUntil([&] { return run_.Host().Scenes().ActiveSceneName() == "Map"; }, 15))
        return Fail("the victory button did not lead to the map");
    return true;
}

// The && chain stops at the first stage that fails, so no later stage acts on a scene that is not
// ready for it.
bool Level3Bot::PlayThrough() {
    return Gather() && Build() && ToMap();
}

}  // namespace seatest
