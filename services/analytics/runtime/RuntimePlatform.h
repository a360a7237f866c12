#pragma once

namespace engine {
class Engine;
class PreferenceStore;
class MainThreadDispatcher;
class PlatformServices;
}  // namespace engine

namespace Corvid::Analytics::Runtime {

// The engine services the analytics layer runs on: the running engine, its preference store, its
// main-thread dispatcher and its platform SDKs.
class RuntimePlatform {
public:
    static engine::Engine& Engine();
    static engine::PreferenceStore& Prefs();
    static engine::MainThreadDispatcher& Dispatcher();
    static engine::PlatformServices& Services();
};

}  // namespace Corvid::Analytics::Runtime
