#pragma once

#include "engine/platform/HostBridge.h"

#include <string>
#include <variant>
#include <vector>

namespace gametest {

/// The payload of every analytics event named `name` the game sent to `host`, oldest first.
inline std::vector<std::string> LoggedEvents(const engine::ScriptedHost& host, const std::string& name) {
    std::vector<std::string> payloads;
    for (const auto& call : host.calls()) {
        if (call.method != "LogEvent" || call.args.size() != 2) continue;
        if (std::get<std::string>(call.args[0]) == name) payloads.push_back(std::get<std::string>(call.args[1]));
    }
    return payloads;
}

} // namespace gametest
