/*
 * Exercises FiniteStateMachine, FsmGraph and Procedure through nodes that note each hook call in a
 * journal. The fixture owns the nodes and the journal, while the machines are handed raw node
 * pointers, so a node has to live as long as a machine uses it. Log lines are compared word for
 * word, so the wording and order of the messages are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/FiniteStateMachine.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

// A node that writes its hooks into a shared journal.
class Node : public IFsmNode {
public:
    Node(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    std::string Name() const override { return name; }
    void OnEnter() override { journal.push_back("enter " + name); }
    void OnUpdate() override { journal.push_back("update " + name); }
    void OnExit() override { journal.push_back("exit " + name); }
    // any_cast needs exactly a std::string and throws std::bad_any_cast for another type, which is
    // why the test wraps its text in std::string.
    void OnHandleMessage(const std::any& message) override {
        journal.push_back("message " + name + " " + std::any_cast<std::string>(message));
    }

    std::string name;
    std::vector<std::string>& journal;
};

class StateMachineTest : public WorldFixture {
protected:
    // Owning through unique_ptr keeps a returned reference valid when the vector grows.
    Node& Make(const std::string& name) {
        nodes.push_back(std::make_unique<Node>(name, journal));
        return *nodes.back();
    }
    // Declared before nodes so that it is destroyed after them, as each node refers to it.
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Node>> nodes;
};

TEST_F(StateMachineTest, RunEntersOnceAndRevertingReentersTheEntryNode) {
    FiniteStateMachine fsm;
    Node& a = Make("A");
    fsm.AddNode(&a);
    fsm.AddNode(&a);
    EXPECT_EQ(fsm.nodes().size(), 1u);
    EXPECT_EQ(logged, (std::vector<std::string>{"Node A already existed"}));
    EXPECT_THROW(fsm.AddNode(nullptr), std::invalid_argument);

    EXPECT_THROW(fsm.Transition("A"), std::logic_error) << "no node to leave before Run";
    fsm.Run("A");
    EXPECT_EQ(fsm.currNodeName(), "A");
    // Run makes the entry node the previous one too, so reverting leaves A and enters it again.
    EXPECT_EQ(fsm.prevNodeName(), "A");
    fsm.Update();
    fsm.HandleMessage(std::any(std::string("hi")));
    fsm.RevertToPreviousNode();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter A", "update A", "message A hi", "exit A", "enter A"}));
    EXPECT_THROW(fsm.Transition(""), std::invalid_argument);
}

TEST_F(StateMachineTest, UnknownNamesAreLoggedAndChangeNothing) {
    FiniteStateMachine fsm;
    fsm.AddNode(&Make("A"));
    fsm.Run("Z");
    EXPECT_EQ(fsm.currNodeName(), "");
    EXPECT_EQ(fsm.currNode(), nullptr);
    fsm.Update();
    fsm.Run("A");
    fsm.Transition("Q");
    EXPECT_EQ(fsm.currNodeName(), "A");
    EXPECT_EQ(logged, (std::vector<std::string>{"Not found entry node : Z", "Can not found node Q"}));
}

TEST_F(StateMachineTest, AGraphRestrictsTransitionsButAlwaysAdmitsTheGlobalNode) {
    FiniteStateMachine fsm;
    for (const char* name : {"A", "B", "C", "G"})
        fsm.AddNode(&Make(name));
    FsmGraph graph("G");
    graph.AddTransition("A", std::vector<std::string>{"B"});
    // A second list for A is logged and dropped, not merged, so C stays out of reach from A.
    graph.AddTransition("A", std::vector<std::string>{"C"});
    EXPECT_THROW(graph.AddTransition("B", nullptr), std::invalid_argument);
    fsm.graph = &graph;

    fsm.Run("A");
    fsm.Transition("C");
    EXPECT_EQ(fsm.currNodeName(), "A") << "the first list is kept";
    // G is in no list; it is admitted because the graph was built with it as the global node.
    fsm.Transition("G");
    EXPECT_EQ(fsm.currNodeName(), "G");
    EXPECT_EQ(fsm.prevNodeName(), "A");
    // The current node needs an entry of its own even for the global target. G has none, so two
    // lines are logged and nothing changes.
    fsm.Transition("G");
    EXPECT_EQ(fsm.currNodeName(), "G") << "a node without an entry may not even enter the global node";
    EXPECT_EQ(logged, (std::vector<std::string>{"Graph node A already existed.", "Can not transition A to C",
                                                "Not found graph node G", "Can not transition G to G"}));
}

TEST_F(StateMachineTest, AProcedureStepsThroughDistinctNamesInOrder) {
    Procedure empty;
    empty.Run();
    EXPECT_EQ(empty.currNodeName(), "");

    Procedure steps;
    Node& first = Make("A");
    Node& twin = Make("A");
    steps.AddNode(&first);
    steps.AddNode(&twin);
    steps.AddNode(&Make("B"));
    steps.AddNode(&Make("C"));
    EXPECT_EQ(steps.nodeNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(steps.machine().GetNode("A"), &first);
    // The names are distinct but the nodes are not: the twin is in the machine as well, while
    // lookup by name gives the first one.
    EXPECT_EQ(steps.machine().nodes().size(), 4u);

    steps.Run();
    // Nothing comes before A, so this logs and stays. The next three calls go to B, go to C, and
    // log at the end; the refused step leaves the previous node at B.
    steps.SwitchLast();
    steps.SwitchNext();
    steps.SwitchNext();
    steps.SwitchNext();
    EXPECT_EQ(steps.currNodeName(), "C");
    EXPECT_EQ(steps.prevNodeName(), "B");
    steps.SwitchLast();
    EXPECT_EQ(steps.currNodeName(), "B");
    EXPECT_EQ(logged,
              (std::vector<std::string>{"Procedure system dont has any node.",
                                        "Current node A is begin node.", "Current node C is end node."}));
}

}  // namespace
}  // namespace Korvo
