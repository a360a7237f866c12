#pragma once

// A silent logging facade: the ad and purchase layers route their diagnostics through it and nothing
// reaches the log.
class DebugCustom {
public:
    template <typename... Args>
    static void Log(const Args&...) {}
    template <typename... Args>
    static void LogError(const Args&...) {}
    template <typename... Args>
    static void LogColor(const Args&...) {}
};
