#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// A state of a `FiniteStateMachine`: an object with a name, by which the machine finds it,
/// and four hooks the machine calls on entering, stepping, leaving and messages.
class IFsmNode {
public:
    virtual ~IFsmNode() = default;
    virtual std::string Name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnHandleMessage(const std::any& message) = 0;
    /// The node's text form in log lines; its name unless a node says otherwise.
    virtual std::string ToString() const { return Name(); }
};

/// The transitions a machine may take: per node name, the names it may go to, plus one
/// global node that every node with an entry may enter.
class FsmGraph {
public:
    explicit FsmGraph(std::string globalNode);

    /// Records the names `nodeName` may go to. A name already recorded keeps its first list
    /// and logs a warning; a null list is an argument error.
    void AddTransition(const std::string& nodeName, const std::vector<std::string>* transitionNodes);
    void AddTransition(const std::string& nodeName, const std::vector<std::string>& transitionNodes) {
        AddTransition(nodeName, &transitionNodes);
    }
    /// False, with a warning, when `from` has no entry (such a node may not even go to the
    /// global node); else whether `to` is the global node or in `from`'s list.
    bool CanTransition(const std::string& from, const std::string& to) const;

    const std::string& globalNode() const { return global; }

private:
    std::map<std::string, std::vector<std::string>> graph;
    std::string global;
};

/// A state machine over named nodes. It holds the nodes (which its owner keeps alive for as
/// long as the machine), the current and the previous node, and moves between them by name,
/// restricted by `graph` when one is set. It has no clock: its owner drives `Update`.
///
/// Unknown names, refused transitions and missing graph entries are logged and change
/// nothing; programming errors (a null node, an empty name, `Transition` before a successful
/// `Run`) throw `std::invalid_argument` or `std::logic_error`.
class FiniteStateMachine {
public:
    FiniteStateMachine() = default;

    /// When set, transitions must be allowed by it; the machine does not own it.
    FsmGraph* graph = nullptr;

    std::string currNodeName() const;
    std::string prevNodeName() const;
    IFsmNode* currNode() const { return current; }
    IFsmNode* prevNode() const { return previous; }
    const std::vector<IFsmNode*>& nodes() const { return list; }

    /// Appends a node; the same object twice is not added again and logs a warning.
    void AddNode(IFsmNode* node);
    /// Makes the named node both the current and the previous node and enters it; the node
    /// current before gets no exit. An unknown name leaves both empty and logs an error.
    void Run(const std::string& entryNode);
    /// Exits the current node and enters the named one (itself included). Hooks run in that
    /// order with no further checks; a hook that starts another transition nests in this one.
    void Transition(const std::string& nodeName);
    void RevertToPreviousNode() { Transition(prevNodeName()); }
    void Update();
    void HandleMessage(const std::any& message);
    bool IsContains(std::string_view nodeName) const { return GetNode(nodeName) != nullptr; }
    /// The first node with that name, or null.
    IFsmNode* GetNode(std::string_view nodeName) const;

private:
    std::vector<IFsmNode*> list;
    IFsmNode* current = nullptr;
    IFsmNode* previous = nullptr;
};

/// Runs a machine's nodes as a sequence of steps in the order their names were first added,
/// one step forward or back at a time.
class Procedure {
public:
    void AddNode(IFsmNode* node);
    /// Enters the first step; with no steps it only warns.
    void Run();
    void Switch(const std::string& nodeName) { fsm.Transition(nodeName); }
    /// The next step; at the last one it warns and stays.
    void SwitchNext();
    /// The step before; at the first one (or before `Run`) it warns and stays.
    void SwitchLast();
    void Update() { fsm.Update(); }
    std::string currNodeName() const { return fsm.currNodeName(); }
    std::string prevNodeName() const { return fsm.prevNodeName(); }

    const std::vector<std::string>& nodeNames() const { return names; }
    FiniteStateMachine& machine() { return fsm; }

private:
    int CurrentIndex() const;

    std::vector<std::string> names;
    FiniteStateMachine fsm;
};

}  // namespace Korvo
