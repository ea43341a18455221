#pragma once
#include <functional>
#include <vector>

namespace Quendra {

class Component;

// Shared shape of the component searches: `walk` feeds components to a visitor until it returns false.
using ComponentVisitor = std::function<bool(Component*)>;

// The first component of type T the walk meets, or nullptr.
template <class T, class Walk>
T* FirstComponentOf(Walk&& walk) {
    T* found = nullptr;
    walk(ComponentVisitor([&found](Component* c) { return (found = dynamic_cast<T*>(c)) == nullptr; }));
    return found;
}

// Every component of type T the walk meets, in walk order.
template <class T, class Walk>
std::vector<T*> AllComponentsOf(Walk&& walk) {
    std::vector<T*> all;
    walk(ComponentVisitor([&all](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) all.push_back(t);
        return true;
    }));
    return all;
}

} // namespace Quendra
