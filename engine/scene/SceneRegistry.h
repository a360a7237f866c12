#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The one explicit table of scene builders: a scene name and the function that fills a fresh scene.
// The table order gives the build index.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(const std::string& name, Builder builder);
    const Builder* Find(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown
    const std::string* NameAt(int buildIndex) const;
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
