/*
 * Moves between named nodes and runs their hooks, with a graph that can refuse a move and a step
 * list on top that turns next and back into names. Step changes end in Transition, which checks
 * the target, the current node and the graph before it changes any state, so a refused move leaves
 * both nodes as they were. Run has to succeed first, because Transition needs a node to leave.
 */
#include "framework/foundation/FiniteStateMachine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/Log.h"

namespace Korvo {

FsmGraph::FsmGraph(std::string globalNode) : global(std::move(globalNode)) {}

void FsmGraph::AddTransition(const std::string& nodeName, const std::vector<std::string>* transitionNodes) {
    if (transitionNodes == nullptr)
        throw std::invalid_argument("transitionNodes");
    if (graph.contains(nodeName)) {
        Engine::Log::Warning("Graph node " + nodeName + " already existed.");
        return;
    }
    graph.emplace(nodeName, *transitionNodes);
}

bool FsmGraph::CanTransition(const std::string& from, const std::string& to) const {
    const auto entry = graph.find(from);
    if (entry == graph.end()) {
        Engine::Log::Warning("Not found graph node " + from);
        return false;
    }
    if (to == global)
        return true;
    return std::find(entry->second.begin(), entry->second.end(), to) != entry->second.end();
}

std::string FiniteStateMachine::currNodeName() const {
    return current != nullptr ? current->Name() : std::string();
}

std::string FiniteStateMachine::prevNodeName() const {
    return previous != nullptr ? previous->Name() : std::string();
}

void FiniteStateMachine::AddNode(IFsmNode* node) {
    if (node == nullptr)
        throw std::invalid_argument("node");
    if (std::find(list.begin(), list.end(), node) != list.end()) {
        Engine::Log::Warning("Node " + node->Name() + " already existed");
        return;
    }
    list.push_back(node);
}

void FiniteStateMachine::Run(const std::string& entryNode) {
    current = GetNode(entryNode);
    // With previous set too, RevertToPreviousNode right after Run enters the entry node again
    // instead of throwing on an empty name.
    previous = current;
    if (current == nullptr) {
        Engine::Log::Error("Not found entry node : " + entryNode);
        return;
    }
    current->OnEnter();
}

void FiniteStateMachine::Transition(const std::string& nodeName) {
    if (nodeName.empty())
        throw std::invalid_argument("nodeName");
    IFsmNode* target = GetNode(nodeName);
    if (target == nullptr) {
        Engine::Log::Error("Can not found node " + nodeName);
        return;
    }
    // Without a current node there is nothing to exit or to check the graph with.
    if (current == nullptr)
        throw std::logic_error("the machine has no current node: call Run first");
    // Going from a node to itself is checked as well: its own name must be in its list or be the
    // global node.
    if (graph != nullptr && !graph->CanTransition(current->Name(), target->Name())) {
        Engine::Log::Error("Can not transition " + current->ToString() + " to " + target->ToString());
        return;
    }
    // Going from A to B, A's OnExit still sees A as both current and previous; B's OnEnter sees B
    // as current and A as previous.
    previous = current;
    current->OnExit();
    current = target;
    current->OnEnter();
}

void FiniteStateMachine::Update() {
    if (current != nullptr)
        current->OnUpdate();
}

void FiniteStateMachine::HandleMessage(const std::any& message) {
    if (current != nullptr)
        current->OnHandleMessage(message);
}

// AddNode compares objects, not names, so of two nodes sharing a name only the one added first can
// be reached here.
IFsmNode* FiniteStateMachine::GetNode(std::string_view nodeName) const {
    for (IFsmNode* node : list)
        if (node->Name() == nodeName)
            return node;
    return nullptr;
}

void Procedure::AddNode(IFsmNode* node) {
    // This call throws on null, so it must come before the name is read.
    fsm.AddNode(node);
    std::string name = node->Name();
    // Nodes sharing a name make one step, at the place of the first.
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

void Procedure::Run() {
    if (names.empty()) {
        Engine::Log::Warning("Procedure system dont has any node.");
        return;
    }
    fsm.Run(names.front());
}

// Gives -1 before Run, and also for a current node added through machine() whose name is not a
// step.
int Procedure::CurrentIndex() const {
    const std::string name = fsm.currNodeName();
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

void Procedure::SwitchNext() {
    const int i = CurrentIndex();
    // The cast keeps the comparison signed: an index of -1 must stay below the bound, and with no
    // steps -1 < -1 is false, so it warns.
    if (i < static_cast<int>(names.size()) - 1)
        Switch(names[static_cast<std::size_t>(i) + 1]);
    else
        Engine::Log::Warning("Current node " + fsm.currNodeName() + " is end node.");
}

void Procedure::SwitchLast() {
    const int i = CurrentIndex();
    if (i <= 0)
        Engine::Log::Warning("Current node " + fsm.currNodeName() + " is begin node.");
    else
        Switch(names[static_cast<std::size_t>(i - 1)]);
}

}  // namespace Korvo
