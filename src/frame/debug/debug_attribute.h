#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Quendra {

// Marks values of a component for the DebugObject beside it: the component derives from this and names
// each marked field and property with a reader of its current value as text.
class DebugAttribute {
public:
    struct Value {
        std::string Name;
        std::function<std::string()> Read;
    };
    virtual ~DebugAttribute() = default;
    // The marked fields, public or not.
    virtual void DebugFields(std::vector<Value>& out) const { (void)out; }
    // The marked public properties.
    virtual void DebugProperties(std::vector<Value>& out) const { (void)out; }
};

} // namespace Quendra
