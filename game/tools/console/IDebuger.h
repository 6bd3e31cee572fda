#pragma once

namespace game {

/// A scene component with a debug drawing that the console's debug page switches.
class IDebuger {
public:
    virtual ~IDebuger() = default;
    virtual bool GetAllowDebug() const = 0;
    virtual void SetAllowDebug(bool allow) = 0;
};

} // namespace game
