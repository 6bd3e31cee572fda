#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace game {

/// One switch of the console's debug page: its label and the object whose IDebuger it flips.
struct DebugerStruct {
    std::string name;
    engine::Ref<engine::GameObject> debugerObject;
};

} // namespace game
