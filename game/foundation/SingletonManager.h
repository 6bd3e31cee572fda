#pragma once

#include "game/foundation/SingletonComponent.h"

namespace game {

/// Files a SingletonComponent under the shared "GameController" object.
void FileUnderGameController(engine::Transform& child);

/// A component singleton that also files itself under the shared "GameController" object
/// (made, with that tag, by the first manager when the scene has none).
template <class T>
class SingletonManager : public SingletonComponent<T> {
public:
    void Init() override {
        SingletonComponent<T>::Init();
        FileUnderGameController(*this->transform());
    }
};

} // namespace game
