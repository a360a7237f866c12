#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

// Where a singleton's template lives among the resources and whether it outlives scene loads.
// A singleton type declares it as `static SingletonAttribute Attribute() { return {"SoundManager", true}; }`
// and may name itself with `static constexpr const char* kTypeName = "Pelican.SoundManager";`.
struct SingletonAttribute {
    std::string Name;
    bool IsDontDestroy = false;
};

// A component base that keeps one instance per type T: found in the loaded scenes on first use, or created
// from the template its attribute names. Copies beyond the first destroy themselves when they are created.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        if (!instantiated_) {
            SingletonAttribute attr = AttributeOf();
            auto found = e->FindObjectsOfType<T>(false);
            if (!found.empty()) {
                instance_ = found.front();
                for (size_t i = 1; i < found.size(); ++i) e->DestroyImmediate(found[i]->gameObject());
                if (attr.IsDontDestroy && !instance_->gameObject()->parentObject())
                    e->DontDestroyOnLoad(instance_->gameObject());
            } else {
                if (attr.Name.empty() || !e->templates().Has(attr.Name)) return nullptr;
                engine::SceneObject* obj = e->Instantiate(attr.Name);
                T* t = obj ? obj->GetComponentInChildren<T>(true) : nullptr;
                if (!t) {
                    engine::Log::Error("The template '" + attr.Name + "' has no " + TypeName() + ".");
                    return nullptr;
                }
                obj->setName(TypeName());
                instance_ = t;
            }
            instantiated_ = true;
            instanceRef_ = instance_;
        }
        if (!instanceRef_) {  // the instance went away without its destroy hook (engine shut down)
            instantiated_ = false;
            instance_ = nullptr;
            return Instance();
        }
        return instance_;
    }
    static void SetInstance(T* value) {
        instance_ = value;
        instanceRef_ = value;
        instantiated_ = value != nullptr;
    }
    static bool Instantiated() { return instantiated_; }

    // Creation step: a second copy marks itself and is destroyed at the end of the frame; OnAwake runs on
    // both.
    void Awake() override {
        isDestroy = false;
        // Copies count in the order they woke, so within one scene the earlier copy is the one kept.
        std::erase_if(awoken_, [](const engine::Ref<T>& r) { return !r; });
        if (!awoken_.empty()) {
            isDestroy = true;
            engine().Destroy(gameObject());
        } else {
            awoken_.emplace_back(static_cast<T*>(this));
        }
        OnAwake();
    }
    void OnDestroy() override {
        instantiated_ = false;
        OnDestroySingleton();
    }

    virtual void OnAwake() {}
    virtual void Init() {}
    virtual void OnDestroySingleton() {}

protected:
    bool isDestroy = false;

private:
    static SingletonAttribute AttributeOf() {
        if constexpr (requires { T::Attribute(); }) {
            return T::Attribute();
        } else {
            return {};
        }
    }
    static std::string TypeName() {
        if constexpr (requires { T::kTypeName; }) {
            return T::kTypeName;
        } else {
            return typeid(T).name();
        }
    }

    static inline T* instance_ = nullptr;
    static inline engine::Ref<T> instanceRef_;
    static inline bool instantiated_ = false;
    static inline std::vector<engine::Ref<T>> awoken_;
};
