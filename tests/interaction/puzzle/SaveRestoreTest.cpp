/*
 * These tests drive the puzzle's save format from both sides: they build pieces in a loaded site,
 * call Save and inspect the text in the settings store, or they seed that text first and then load
 * the site to see what is rebuilt. The store entry "Puzzle" is the link between the two halves and
 * outlives a scene, so it is removed after each test. Loading comes after seeding because the
 * saved records are read when the level starts.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PuzzleScene.h"
#include "interaction/TriggerActivation.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/SettingsStore.h"

namespace puzzletest {
namespace {

using seaside::PuzzleItem;

sea::SettingsStore& Store() { return sea::SettingsStore::Instance(); }

// Serves both as expected output and as input. The comparison with the saved text is character by
// character, so number forms such as "10.0" and the member order matter here, not just the JSON
// meaning.
const char* kPlank = R"({"key":"Plank","position":{"x":10.0,"y":-330.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":30.0},"scale":{"x":1.5,"y":1.5,"z":1.0}})";
const char* kBlock = R"({"key":"Block","position":{"x":-200.0,"y":-300.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}})";

class SaveRestoreTest : public PuzzleTest {
  protected:
    // The store is one shared instance, so a leftover entry would put restored pieces into the
    // next test's site.
    void TearDown() override { Store().DeleteKey("Puzzle"); }
    // Holds values instead of node pointers, so poses taken in one scene can still be compared
    // after another has been loaded.
    struct Pose {
        std::string key;
        sea::Vec3 position, euler, scale;
    };
    std::vector<Pose> Poses() {
        std::vector<Pose> out;
        for (PuzzleItem* p : Pieces())
            out.push_back({p->key, p->GetNode().LocalPosition(), p->GetNode().LocalEuler(), p->GetNode().LocalScale()});
        return out;
    }
};

TEST_F(SaveRestoreTest, ASavedStructureComesBackWithTheSamePiecesAndPoses) {
    ASSERT_TRUE(LoadSite());
    PuzzleItem* plank = AddPiece("Plank", {10, -330}, 30);
    plank->GetNode().SetLocalScale({1.5f, 1.5f, 1});
    AddPiece("Block", {-200, -300});
    AddPiece("Block", {250.5f, -123.25f}, 275);
    PuzzleItem* hidden = AddPiece("Block", {0, 0});
    hidden->GetNode().SetActive(false);            // an inactive child is left out
    PuzzleItem* nameless = AddPiece("Block", {0, 100});
    nameless->key.clear();                         // so is a piece without a key
    Step(2);
    // The hidden and the nameless piece were added last, so the first three entries are the ones
    // expected to be saved.
    const std::vector<Pose> before = {Poses()[0], Poses()[1], Poses()[2]};
    Ctrl()->Save();
    const std::string saved = Store().GetString("Puzzle");
    // Member order key, position, angle, scale; every record ends with "|".
    EXPECT_EQ(saved.substr(0, std::string(kPlank).size() + 1), std::string(kPlank) + "|");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 3);
    EXPECT_EQ(saved.back(), '|');
    // One line for the two pieces left out: the nameless one is reported, while the inactive one
    // is passed over silently.
    EXPECT_EQ(LogCount("has no usable key and is not saved"), 1);

    ASSERT_TRUE(LoadSite());  // the level opened again
    const std::vector<Pose> after = Poses();
    ASSERT_EQ(after.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(before[i].key);
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_NEAR((after[i].position - before[i].position).Length(), 0, 1e-3f);
        // Angles are compared modulo a full turn. If 275 came back as -85, the difference would be
        // -360 and its remainder 0.
        EXPECT_NEAR(std::remainder(after[i].euler.z - before[i].euler.z, 360.0f), 0, 1e-3f);
        EXPECT_NEAR((after[i].scale - before[i].scale).Length(), 0, 1e-5f);
    }
    // The slider value maps scale 0.3 to 0 and 2.0 to 1, so 1.5 gives 1.2 / 1.7, about 0.706.
    EXPECT_NEAR(Pieces()[0]->scaleValue, (1.5f - 0.3f) / 1.7f, 1e-4f);  // the slider starts at its size
    // Restored pieces are part of the structure: they touch and can be picked up again.
    EXPECT_TRUE(Pieces()[0]->isFirm);
    ASSERT_NE(Pieces()[0]->GetNode().GetComponent<sea::Collider2D>(), nullptr);
}

// A non-empty save key enables saving but does not choose where the text goes: with "Other" the
// records still land under "Puzzle".
TEST_F(SaveRestoreTest, TheSaveKeyOnlySwitchesSavingOnOrOff) {
    const struct {
        const char* key;
        bool saves;
    } cases[] = {{"", false}, {"Puzzle", true}, {"Other", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Seeded anew for each case, because the Save of the case before may have rewritten the
        // entry.
        Store().SetString("Puzzle", std::string(kBlock) + "|");
        ASSERT_TRUE(LoadSite(std::string(R"(, "saveKey": ")") + c.key + "\""));
        EXPECT_EQ(Pieces().size(), c.saves ? 1u : 0u);  // read on the first frame only when on
        AddPiece("Plank", {0, -330});
        Step();
        Ctrl()->Save();
        const std::string saved = Store().GetString("Puzzle");
        // With saving on, the restored block and the new plank give two bars. With it off, the one
        // bar belongs to the seeded record, which Save left alone.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), c.saves ? 2 : 1);
        EXPECT_FALSE(Store().HasKey("Other"));
    }
}

TEST_F(SaveRestoreTest, WithoutTheEditorRestoredPiecesAreFixedPictures) {
    Store().SetString("Puzzle", std::string(kPlank) + "|" + kBlock + "|");
    ASSERT_TRUE(LoadSite(R"(, "PuzzleItemEditor": false)"));
    sea::Node* factory = Find("Canvas/Puzzle/Factory");
    // Counted through the factory's children, since these nodes carry no PuzzleItem to search for.
    ASSERT_EQ(factory->ChildCount(), 2u);
    for (const auto& child : factory->Children()) {
        EXPECT_EQ(child->GetComponent<PuzzleItem>(), nullptr);
        EXPECT_EQ(child->GetComponent<sea::Collider2D>(), nullptr);
        EXPECT_EQ(child->GetComponent<seaside::TriggerActivation>(), nullptr);
    }
    // Child 0 comes from the first record, the plank, so this checks both the record order and the
    // 30 degree angle.
    EXPECT_NEAR(factory->Child(0)->LocalEuler().z, 30, 1e-3f);
}

TEST_F(SaveRestoreTest, UnreadableOrUnknownRecordsAreLoggedAndSkippedAndTheOthersComeBack) {
    const std::string plank = kPlank, block = kBlock;
    // A null log means that no record may be reported as skipped. The empty tail after a final bar
    // is therefore not an error, and a missing final bar loses nothing. The value 1e39 is valid
    // JSON but exceeds the largest float, about 3.4e38, so it needs a range check of its own.
    const struct {
        const char* name;
        std::string saved;
        size_t restored;
        const char* log;
    } cases[] = {
        {"nothing saved", "", 0, nullptr},
        {"two records and the empty tail", plank + "|" + block + "|", 2, nullptr},
        {"without the last bar", plank + "|" + block, 2, nullptr},
        {"garbage first", "not json at all|" + block + "|", 1, "unreadable"},
        {"cut off in the middle", block + "|" + plank.substr(0, 40), 1, "unreadable"},
        {"an unknown piece", R"({"key":"Nope","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)" + block + "|",
         1, "no piece \"Nope\""},
        {"a path for a key", R"({"key":"../Lv3/Plank","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)", 0,
         "cannot name a piece"},
        {"an empty key", R"({"key":"","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)", 0,
         "cannot name a piece"},
        {"no scale", R"({"key":"Block","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0}}|)" + block, 1,
         "\"scale\" is missing"},
        {"a text for a number", R"({"key":"Block","position":{"x":"0","y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)",
         0, "\"position.x\""},
        {"too large for a float", R"({"key":"Block","position":{"x":1e39,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)",
         0, "out of range"},
        {"an array", "[1,2,3]|" + block, 1, "not an object"},
        {"nested deep", std::string(200, '[') + std::string(200, ']') + "|" + block, 1, "unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log lines of the case before, so the counts below belong to this load.
        ClearTrace();
        Store().SetString("Puzzle", c.saved);
        ASSERT_TRUE(LoadSite());
        EXPECT_EQ(Pieces().size(), c.restored);
        for (PuzzleItem* p : Pieces()) EXPECT_TRUE(p->GetNode().ActiveInHierarchy());
        // A refused record must give exactly one line naming its reason. For the accepted texts
        // the word "skipped" must not turn up at all.
        EXPECT_EQ(LogCount(c.log ? c.log : "skipped"), c.log ? 1 : 0);
        // Nothing was built for a refused record: the factory holds only the restored pieces.
        EXPECT_EQ(Find("Canvas/Puzzle/Factory")->ChildCount(), c.restored);
    }
}

}  // namespace
}  // namespace puzzletest
