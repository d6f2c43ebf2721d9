/*
 * Sends named messages to nodes and checks who receives them, how messages are copied, and how
 * they are read from scene data. The fixture loads one scene in which Target carries two receiver
 * types, Plain only the second, and Sender a message configured in JSON. Receivers append to the
 * shared log, so the tests see both which methods ran and in what order. The last test loads a
 * scene of faulty messages and inspects the errors collected by the loader.
 */
#include <gtest/gtest.h>

#include "CoreTestFixture.h"
#include "core/MyMessage.h"
#include "platform/core/Log.h"
#include "platform/scene/Instantiate.h"

using namespace coretest;
using seaside::MyMessage;

namespace {

class MyMessageTest : public CoreFixture {
  protected:
    void SetUp() override {
        // The base set-up has to come first, since Scene and LoadNow below use what it prepares.
        CoreFixture::SetUp();
        Scene("Msg", R"({"nodes": [
          {"name": "Target", "components": [{"type": "CoreReceiver"}, {"type": "CoreOtherReceiver"}]},
          {"name": "Plain", "components": [{"type": "CoreOtherReceiver"}]},
          {"name": "Arg"},
          {"name": "Sender", "components": [{"type": "CoreMessageHolder",
            "msg": {"TargetGO": "Target", "MessageName": "Show", "value": "Arg"}}]}]})");
        ASSERT_TRUE(manager->LoadNow("Msg"));
        // The nodes exist only after the load, and these raw pointers are valid only while the
        // scene and the nodes live.
        target = engine.FindNode("Target");
        plain = engine.FindNode("Plain");
        arg = engine.FindNode("Arg");
    }
    sea::Node* target = nullptr;
    sea::Node* plain = nullptr;
    sea::Node* arg = nullptr;
};

}  // namespace

TEST_F(MyMessageTest, SendsByNameToEveryComponentOfTheTarget) {
    struct Case {
        const char* name;
        MyMessage message;
        bool sent;
        const char* log;
    };
    // The result of SendMessage says whether there was a target, not whether a method ran: Arg has
    // no Play, yet its row expects true with an empty log, while the message without a target
    // expects false. Naming a component does not narrow the receivers either, as both Play methods
    // still run when only CoreOtherReceiver is named.
    const Case cases[] = {
        {"default method Play reaches every component", MyMessage(target, "Play"), true,
         "Target.Play;Target.Other.Play;"},
        {"a component name only gates the call", MyMessage(target, "Play", "CoreOtherReceiver"), true,
         "Target.Play;Target.Other.Play;"},
        {"component given as a component", MyMessage(target, "Play", *plain->Components().front()), true,
         "Target.Play;Target.Other.Play;"},
        {"a missing component sends nothing", MyMessage(plain, "Play", "CoreReceiver"), true, ""},
        {"the value goes to a method taking a node", MyMessage(target, "Show", "", arg), true,
         "Target.Show(Arg);"},
        {"without a value the node argument is none", MyMessage(target, "Show"), true, "Target.Show(none);"},
        {"a node without the method is no error", MyMessage(arg, "Play"), true, ""},
        {"no target: nothing sent", MyMessage(), false, ""},
    };
    sea::LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is static and would otherwise carry the calls of the previous row into this one.
        Receiver::log.clear();
        EXPECT_EQ(c.message.SendMessage(), c.sent);
        EXPECT_EQ(Receiver::log, c.log);
    }
    // The streamed front() is evaluated only when the expectation fails, and then there is at
    // least one line to show.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
    // A component passed as an object is kept as its registered type name, the same text a caller
    // could have given.
    EXPECT_EQ(MyMessage(target, "Play", *plain->Components().front()).ComponentName, "CoreOtherReceiver");

    // The reference notices the destruction, whereas the raw pointer arg must not be used after
    // the next statement.
    sea::Ref<sea::Node> gone(arg);
    engine.DestroyImmediate(*arg);
    EXPECT_FALSE(MyMessage::SendMessageOneTime(gone, "Play"));
    EXPECT_FALSE(MyMessage(gone, "Play").SendMessage());
}

TEST_F(MyMessageTest, TheCopyKeepsTheReceiverButNotTheValue) {
    MyMessage full(target, "Show", "CoreReceiver", arg);
    // Receiver, method and component name are taken over, while the argument is left unset.
    MyMessage copy = MyMessage::CopyFrom(full);
    EXPECT_EQ(copy.TargetGO.Get(), target);
    EXPECT_EQ(copy.MessageName, "Show");
    EXPECT_EQ(copy.ComponentName, "CoreReceiver");
    EXPECT_FALSE(copy.value.IsSet());
    // A copied node keeps its messages whole, pointed at the copy where they point inside it.
    sea::Node* sender = engine.FindNode("Sender");
    sea::Node* child = sender->CreateChild("Inner");
    auto* holder = sender->GetComponent<MessageHolder>();
    // The value now points inside the copied subtree and TargetGO outside it, so one clone
    // exercises both cases: the value moves to the clone's own Inner and the target stays the same
    // node.
    holder->msg.value = child;
    sea::Node* clone = sea::Instantiate(*sender, nullptr);
    ASSERT_TRUE(clone);
    const MyMessage& cloned = clone->GetComponent<MessageHolder>()->msg;
    EXPECT_EQ(cloned.TargetGO.Get(), target);
    EXPECT_EQ(cloned.value.Get(), clone->FindChild("Inner"));
}

TEST_F(MyMessageTest, SceneDataIsReadAndCheckedAgainstTheTarget) {
    const MyMessage& m = engine.FindNode("Sender")->GetComponent<MessageHolder>()->msg;
    EXPECT_EQ(m.TargetGO.Get(), target);
    EXPECT_EQ(m.MessageName, "Show");
    // The field is absent from the scene data and reads as an empty name.
    EXPECT_EQ(m.ComponentName, "");
    EXPECT_EQ(m.value.Get(), arg);

    Scene("Bad", R"({"nodes": [
      {"name": "T", "components": [{"type": "CoreReceiver"}]},
      {"name": "S", "components": [
        {"type": "CoreMessageHolder", "msg": {"TargetGO": "T", "MessageName": "Fly"}}]},
      {"name": "S2", "components": [
        {"type": "CoreMessageHolder", "msg": {"TargetGO": "T", "ComponentName": "CoreOtherReceiver"}}]},
      {"name": "S3", "components": [
        {"type": "CoreMessageHolder", "msg": {"TargetGO": "T", "MessageName": "SetCount"}}]},
      {"name": "S4", "components": [{"type": "CoreMessageHolder", "msg": {"TargetGO": "T", "Method": "Play"}}]},
      {"name": "S5", "components": [{"type": "CoreMessageHolder", "msg": {"MessageName": "Fly"}}]}]})");
    sea::LoadErrors errors;
    // The load fails as a whole but goes on collecting, so one call yields the errors of several
    // nodes.
    EXPECT_FALSE(manager->Loader().LoadScene("Bad", 1, errors));
    std::string all;
    // Joining the errors lets the checks below ignore their order and the text around them.
    for (auto& e : errors) all += e.ToString() + "\n";
    const char* expected[] = {
        "node 'S', CoreMessageHolder.msg: no component of 'T' has the method 'Fly'",
        "node 'S2', CoreMessageHolder.msg: 'T' has no CoreOtherReceiver",
        "node 'S3', CoreMessageHolder.msg: 'SetCount' on 'T' takes an argument other than a node",
        "node 'S4', CoreMessageHolder.msg: unknown field 'Method'",
    };
    for (const char* x : expected)
        EXPECT_NE(all.find(x), std::string::npos) << "missing: " << x << "\nin:\n" << all;
    // S5 names the same missing method as S, so only the absent target can explain why it is not
    // reported.
    EXPECT_EQ(all.find("'S5'"), std::string::npos) << "a message without target is not checked";
}
