/*
 * Forwards developer messages to the platform log with the name of the scene object they concern.
 * All three functions test EnableLog before building the text, so a switched-off trace costs no
 * string work here.
 */
#include "game/foundation/Debuger.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// The platform log has no link to objects, so the context's name is written after the message.
std::string WithContext(std::string_view message, const engine::Object* context) {
    std::string text(message);
    if (!context) return text;
    // The casts find the dynamic type, since the name is read through GameObject or Component; a
    // context that is neither leaves the message unchanged.
    if (const auto* object = dynamic_cast<const engine::GameObject*>(context)) {
        text += " (context: " + object->name() + ")";
    } else if (const auto* component = dynamic_cast<const engine::Component*>(context)) {
        text += " (context: " + component->name() + ")";
    }
    return text;
}

} // namespace

void Debuger::Log(std::string_view message, const engine::Object* context) {
    if (EnableLog) engine::Log::Info(WithContext(message, context));
}

void Debuger::LogError(std::string_view message, const engine::Object* context) {
    if (EnableLog) engine::Log::Error(WithContext(message, context));
}

void Debuger::LogWarning(std::string_view message, const engine::Object* context) {
    if (EnableLog) engine::Log::Warning(WithContext(message, context));
}

} // namespace game
