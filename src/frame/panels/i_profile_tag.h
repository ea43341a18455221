#pragma once
#include <string>

#include "platform/render/texture.h"

namespace Quendra {

// A name tag with a picture that a message box can show (the social subsystem's profile tag panel
// implements it).
class IProfileTag {
public:
    virtual ~IProfileTag() = default;
    // Shows a name and an already loaded picture.
    virtual void SetField(const std::string& name, const TexturePtr& texture) = 0;
};

} // namespace Quendra
