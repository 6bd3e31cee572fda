#pragma once

#include "game/foundation/TypeName.h"

#include "engine/core/StaticResets.h"

#include <memory>

namespace game {

/// One global instance of a plain class, made with its default constructor on first use.
/// Lives for the run; a simulated restart (StaticResets) forgets it.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!held()) {
            held() = std::make_unique<T>();
            engine::StaticResets::Add("Singleton<" + TypeName<T>() + ">", [] { held().reset(); });
        }
        return *held();
    }

private:
    static std::unique_ptr<T>& held() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

} // namespace game
