#pragma once
// The built-in picture of a slot, decoded.
#include <string_view>

#include "toolkit/Image.h"

// Throws when the slot has no picture.
tk::Image decodeSlot(std::string_view slot);
