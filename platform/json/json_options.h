#pragma once
#include <cstddef>
#include <string>

namespace Quendra {

// Settings of one JSON read or write. The defaults are the web interface's conventions.
struct JsonOptions {
    // Write "$type" first in every record object ("Namespace.Type, Module"); reading always honours it.
    bool TypeNames = false;
    // The module name written after the comma of "$type"; readers ignore it.
    std::string TypeNameModule = "Quendra";
    // Larger inputs are refused before parsing.
    std::size_t MaxInputBytes = 16 * 1024 * 1024;
    // Deeper nesting of arrays and objects is refused before parsing.
    int MaxDepth = 64;
};

} // namespace Quendra
