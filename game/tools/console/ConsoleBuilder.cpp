/*
 * Creates the console object and, when debugging is allowed, three further objects that each carry
 * one debug drawing, then hands these to the console as named switches.
 */
#include "game/tools/console/ConsoleBuilder.h"

#include "game/tools/console/DebugerManager.h"
#include "game/tools/console/FishBandDebug.h"
#include "game/tools/console/HookBoundsDebug.h"
#include "game/tools/console/TriggerAreasDebug.h"

#include "engine/core/Scene.h"

namespace game {

void BuildDeveloperConsole(engine::Scene& scene) {
    auto* console = scene.CreateObject("DebugerManager")->AddComponent<DebugerManager>();
    // DebugerManager::Awake sets this flag from the application's version. When it is off, no
    // drawing objects are made and the switch list is not filled.
    if (!console->AllowDebugging) return;
    engine::GameObject* triggers = scene.CreateObject("DebugTriggerAreas");
    triggers->AddComponent<TriggerAreasDebug>();
    engine::GameObject* hook = scene.CreateObject("DebugHookBounds");
    hook->AddComponent<HookBoundsDebug>();
    engine::GameObject* band = scene.CreateObject("DebugFishBand");
    band->AddComponent<FishBandDebug>();
    console->DebugerBoolList = {
        {"Trigger areas", triggers},
        {"Hook bounds", hook},
        {"Fish band", band},
    };
}

} // namespace game
