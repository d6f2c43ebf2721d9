// Toggles: a click flips the value and says so; in a group one is on at a time, the last one
// stays on unless the group allows none, and the group settles its members on its first frame.
#include "platform/widgets/WidgetFixture.h"

#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

namespace widgettest {
namespace {

class ToggleTest : public WidgetFixture {
protected:
    sea::Toggle* Make(const std::string& name, float x, sea::ToggleGroup* group, bool on = false) {
        sea::Node* n = Rect(name, nullptr, {80, 80}, {x, 0});
        auto* t = n->AddComponent<sea::Toggle>();
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        t->onValueChanged.AddListener([this, name](bool v) { log += name + (v ? "+" : "-") + ";"; });
        return t;
    }
    void Click(sea::Toggle* t) {
        Press(At(&t->GetNode()));
        Release(At(&t->GetNode()));
    }
    std::string log;
};

TEST_F(ToggleTest, AClickFlipsTheValue) {
    sea::Toggle* t = Make("T", 0, nullptr);
    Click(t);
    EXPECT_TRUE(t->IsOn());
    Click(t);
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(log, "T+;T-;");
    t->SetIsOnWithoutNotify(true);
    t->SetIsOn(true);  // no change, nothing said
    EXPECT_EQ(log, "T+;T-;");
    t->SetInteractable(false);
    Click(t);
    EXPECT_TRUE(t->IsOn());
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    sea::Node* g = canvas->CreateChild("Group");
    auto* group = g->AddComponent<sea::ToggleGroup>();
    sea::Toggle* a = Make("A", -200, group);
    sea::Toggle* b = Make("B", 0, group);
    sea::Toggle* c = Make("C", 200, group);
    Frames(1);  // the group's first frame turns the first one on
    EXPECT_TRUE(a->IsOn());
    EXPECT_EQ(log, "A+;");
    log.clear();
    Click(b);
    EXPECT_EQ(log, "A-;B+;");
    EXPECT_EQ(group->ActiveToggles(), std::vector<sea::Toggle*>{b});
    log.clear();
    Click(b);  // the last one on stays on
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(log, "");
    group->SetAllowSwitchOff(true);
    Click(b);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, "B-;");
    // A disabled toggle leaves the group until it is enabled again.
    log.clear();
    c->SetEnabled(false);
    Click(a);
    EXPECT_EQ(group->Toggles().size(), 2u);
    c->SetEnabled(true);
    EXPECT_EQ(group->Toggles().size(), 3u);
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->IsOn());
}

TEST_F(ToggleTest, ExtraTogglesOnAreTurnedOffOnTheGroupsFirstFrame) {
    sea::Node* g = canvas->CreateChild("Group");
    auto* group = g->AddComponent<sea::ToggleGroup>();
    sea::Toggle* a = Make("A", -200, nullptr, true);
    sea::Toggle* b = Make("B", 0, nullptr, true);
    // Joining a group while on turns the others off.
    a->SetGroup(group);
    b->SetGroup(group);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Frames(1);
    EXPECT_EQ(group->ActiveToggles(), std::vector<sea::Toggle*>{b});
}

}  // namespace
}  // namespace widgettest
