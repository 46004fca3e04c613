/*
 * Keeps the list of enabled colliders and the pairs last found overlapping, and tells entities
 * when a pair begins or ends. Step filters the list, tests the pairs that include a trigger,
 * compares the result with the stored contacts, stores the new ones and only then calls the exit
 * methods, followed by the enter methods. The state is made on first use, which also hooks Step
 * into the input phase; a world reset unhooks it and drops the state.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/device/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"

namespace Engine {

namespace {

// Refs rather than pointers, because a contact outlives the step that found it and a collider may
// be destroyed before the next one.
struct Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
};

struct State {
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts;
    int hook = 0;
};

std::unique_ptr<State>& Holder() {
    static std::unique_ptr<State> state;
    return state;
}

State& TheState() {
    auto& state = Holder();
    if (!state) {
        state = std::make_unique<State>();
        state->hook = FrameLoop::AddPhaseHook(FrameLoop::Phase::Input, [] { Physics2D::Step(); });
        World::AddResetHook([] {
            // The hook's number lives in the state, so the hook is removed before the state is
            // dropped.
            if (Holder())
                FrameLoop::RemovePhaseHook(Holder()->hook);
            Holder().reset();
        });
    }
    return *state;
}

bool Live(const Collider2D* collider) {
    return collider != nullptr && !collider->IsBeingDestroyed() && collider->IsActiveAndEnabled() &&
           !collider->entity().IsDestroyed();
}

// Calls the method by name on every component of the entity whose type has it.
void Notify(Entity& entity, std::string_view method, const std::string& otherToken) {
    // The components are gathered first, since a called method may add or remove some while the
    // loop runs; one that is gone by its turn reads as null and is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& component : entity.Components())
        targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component == nullptr || component->Type() == nullptr || component->Type()->fields == nullptr)
            continue;
        const MethodInfo* info = component->Type()->fields->FindMethod(method);
        if (info == nullptr)
            continue;
        // Caught for each component, so that one failing method does not keep the others from
        // hearing of the contact.
        try {
            info->invoke(component, info->arity == 0 ? std::vector<std::string>{}
                                                     : std::vector<std::string>{otherToken});
        } catch (const std::exception& error) {
            Log::Exception(error.what(), entity.Path());
        }
    }
}

bool SamePair(const Contact& contact, const Collider2D* a, const Collider2D* b) {
    // The order within a pair does not count: it follows the collider list, and a collider that is
    // disabled and enabled again moves to the end of that list.
    return (contact.a == a && contact.b == b) || (contact.a == b && contact.b == a);
}

}  // namespace

const std::vector<Collider2D*>& Physics2D::Colliders() {
    return TheState().colliders;
}

void Physics2D::Add(Collider2D& collider) {
    auto& list = TheState().colliders;
    // A second entry would test the collider's pairs twice and announce each new contact twice.
    if (std::find(list.begin(), list.end(), &collider) == list.end())
        list.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    // Asks Holder, not TheState, so that a collider disabled after a reset does not create the
    // state and its hook again.
    if (Holder())
        std::erase(Holder()->colliders, &collider);
}

bool Physics2D::AreTouching(const Collider2D& a, const Collider2D& b) {
    for (const Contact& contact : TheState().contacts)
        if (SamePair(contact, &a, &b))
            return true;
    return false;
}

void Physics2D::Step() {
    State& state = TheState();
    std::vector<Collider2D*> colliders;
    for (Collider2D* collider : state.colliders)
        if (Live(collider))
            colliders.push_back(collider);

    std::vector<Contact> now;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Starting at i + 1 visits each pair once: four colliders make six pairs.
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i];
            Collider2D* b = colliders[j];
            if ((!a->isTrigger && !b->isTrigger) || &a->entity() == &b->entity())
                continue;
            if (a->Overlaps(*b))
                now.push_back({a, b});
        }
    }

    std::vector<Contact> ended;
    for (const Contact& contact : state.contacts) {
        const bool still = std::any_of(now.begin(), now.end(), [&](const Contact& current) {
            // A destroyed collider reads as null and matches no current pair, so its contact ends.
            return SamePair(current, contact.a.Get(), contact.b.Get());
        });
        if (!still)
            ended.push_back(contact);
    }
    std::vector<Contact> begun;
    for (const Contact& contact : now) {
        const bool known = std::any_of(state.contacts.begin(), state.contacts.end(), [&](const Contact& old) {
            return SamePair(old, contact.a.Get(), contact.b.Get());
        });
        if (!known)
            begun.push_back(contact);
    }
    // Stored before the callbacks run, so AreTouching already answers for this step when one of
    // them asks.
    state.contacts = now;

    // The callbacks may change the colliders; every pointer is checked again before use.
    for (const Contact& contact : ended) {
        const std::string tokenA = contact.a.Get() != nullptr ? contact.a->Token() : "";
        const std::string tokenB = contact.b.Get() != nullptr ? contact.b->Token() : "";
        if (Collider2D* a = contact.a.Get(); a != nullptr && !a->entity().IsDestroyed())
            Notify(a->entity(), "OnTriggerExit2D", tokenB);
        if (Collider2D* b = contact.b.Get(); b != nullptr && !b->entity().IsDestroyed())
            Notify(b->entity(), "OnTriggerExit2D", tokenA);
    }
    for (const Contact& contact : begun) {
        if (!contact.a || !contact.b)
            continue;
        // Both tokens are taken before the first call, because a method on one entity may destroy
        // the other collider.
        const std::string tokenA = contact.a->Token();
        const std::string tokenB = contact.b->Token();
        Notify(contact.a->entity(), "OnTriggerEnter2D", tokenB);
        if (contact.b)
            Notify(contact.b->entity(), "OnTriggerEnter2D", tokenA);
    }
}

}  // namespace Engine
