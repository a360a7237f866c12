// The master scene holds the one storage under which the object pools keep what they made: a spawned object
// goes where its user puts it, a despawned one comes back under the storage where it stood.
#include <gtest/gtest.h>

#include "core/data/PrefabStorage.h"
#include "core/kits/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Pelican::PrefabStorage;

class StartupScenesTest : public testsupport::MasterSceneTest {
protected:
    static constexpr const char* kToken = "Test/PooledToken";
    void SetUp() override {
        MasterSceneTest::SetUp();
        E().templates().Register(kToken, [](engine::Engine& e, engine::Transform* parent) {
            return e.CreateObject("Token", parent);
        });
    }
    void TearDown() override {
        SimplePool::ClearAllPoolType(kToken);
        MasterSceneTest::TearDown();
    }
};

TEST_F(StartupScenesTest, TheMasterSceneHoldsTheOneStorageWherePooledObjectsWaitInPlace) {
    StartApp();
    std::vector<PrefabStorage*> storages = E().FindObjectsOfType<PrefabStorage>(true);
    ASSERT_EQ(storages.size(), 1u);
    engine::Scene* master = E().scenes().AllScenes().front();
    EXPECT_EQ(storages.front()->gameObject()->scene(), master);
    EXPECT_EQ(PrefabStorage::Instance(), storages.front());
    engine::Transform* storage = storages.front()->transform();

    // Made under the storage at the spawn point; its user then takes it where it is needed.
    engine::SceneObject* token = SimplePool::Spawn(kToken, {3, 4, 0}, engine::Quaternion::identity());
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->transform()->parent(), storage);
    EXPECT_EQ(token->transform()->position(), engine::Vector3(3, 4, 0));
    engine::SceneObject* holder = E().CreateObject("Holder");
    holder->transform()->setPosition({100, 50, 0});
    holder->transform()->setRotation(engine::Quaternion::Euler(0, 0, 90));
    token->transform()->SetParent(holder->transform(), false);
    token->transform()->setLocalPosition({2, 0, 0});
    const engine::Vector3 shown = token->transform()->position();
    EXPECT_NEAR(shown.x, 100.0f, 1e-3f);
    EXPECT_NEAR(shown.y, 52.0f, 1e-3f);

    // Handed back: hidden under the storage, where it stood and turned as it was.
    SimplePool::Despawn(token);
    EXPECT_EQ(token->transform()->parent(), storage);
    EXPECT_FALSE(token->activeSelf());
    EXPECT_NEAR(token->transform()->position().x, shown.x, 1e-3f);
    EXPECT_NEAR(token->transform()->position().y, shown.y, 1e-3f);
    EXPECT_NEAR(token->transform()->rotation().eulerAngles().z, 90.0f, 1e-2f);
    EXPECT_EQ(SimplePool::GetStackCount(kToken), 1);

    // The next spawn takes it again, shown at the new point, and the queue is empty.
    EXPECT_EQ(SimplePool::Spawn(kToken, {-1, 0, 0}, engine::Quaternion::identity()), token);
    EXPECT_TRUE(token->activeSelf());
    EXPECT_EQ(token->transform()->position(), engine::Vector3(-1, 0, 0));
    EXPECT_EQ(SimplePool::GetStackCount(kToken), 0);
}

}  // namespace
