#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};
Slots& slots() {
    static Slots s;
    return s;
}
} // namespace

ObjectId ObjectRegistry::Acquire() {
    Slots& s = slots();
    if (!s.free.empty()) {
        uint32_t index = s.free.back();
        s.free.pop_back();
        return {index, s.generations[index]};
    }
    s.generations.push_back(1);
    return {static_cast<uint32_t>(s.generations.size() - 1), 1};
}

void ObjectRegistry::Release(ObjectId id) {
    Slots& s = slots();
    if (!Alive(id)) return;
    uint32_t& gen = s.generations[id.index];
    gen = gen + 1 == 0 ? 1 : gen + 1;
    s.free.push_back(id.index);
}

bool ObjectRegistry::Alive(ObjectId id) {
    const Slots& s = slots();
    return id.generation != 0 && id.index < s.generations.size() && s.generations[id.index] == id.generation;
}

} // namespace engine
