#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;
class Transform;

// Object templates by resource path ("SoundManager", "Popup/PopupDialogCanvas", "Pool/Bullet").
// A template is a function that builds an object tree under the given parent (null: a scene root).
class TemplateRegistry {
public:
    using Factory = std::function<SceneObject*(Engine&, Transform* parent)>;

    void Register(const std::string& path, Factory factory);
    bool Has(const std::string& path) const { return factories_.count(path) != 0; }
    const Factory* Find(const std::string& path) const;
    // Paths directly or indirectly inside a folder ("Pool" lists "Pool/Bullet", "Pool/Fx/Spark").
    std::vector<std::string> PathsInFolder(const std::string& folder) const;
    // Makes asynchronous loads of the path fail (a missing or broken asset), or work again.
    void SetFailing(const std::string& path, bool failing);
    bool IsFailing(const std::string& path) const { return failing_.count(path) != 0; }

private:
    std::map<std::string, Factory> factories_;
    std::set<std::string> failing_;
};

}  // namespace engine
