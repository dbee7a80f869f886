// The fog over a closed region: shown with its sprites gathered, faded out and
// then hidden when the region opens.
#include "game/model/economy/island/Fog.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;

class FogTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Fog");
        fog = root->AddComponent<Game::Fog>();
        near = GameObject::Create("near", root->transform())->AddComponent<SpriteRenderer>();
        // A plain object without a sprite in between: the search has to pass through it to reach
        // the far sprite.
        GameObject* cloud = GameObject::Create("cloud", root->transform());
        far = GameObject::Create("far", cloud->transform())->AddComponent<SpriteRenderer>();
        // Starts hidden, so that the first test can tell that Init shows the fog.
        root->SetActive(false);
    }
    GameObject* root = nullptr;
    Game::Fog* fog = nullptr;
    SpriteRenderer* near = nullptr;
    SpriteRenderer* far = nullptr;
};

TEST_F(FogTest, InitGathersTheSpritesBelowAndShowsTheFog) {
    fog->Init();
    EXPECT_TRUE(root->activeSelf());
    ASSERT_EQ(fog->Items().size(), 2u);
    EXPECT_EQ(fog->Items()[0].get(), near);
    EXPECT_EQ(fog->Items()[1].get(), far);
    fog->SetActive(false);
    EXPECT_FALSE(root->activeSelf());
    fog->SetActive(true);
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(FogTest, HideFadesEverySpriteOutThenHidesTheFog) {
    fog->Init();
    fog->Hide();
    Frames(5, 0.05);  // 0.25 s
    EXPECT_GT(near->color().a, 0.0f);
    EXPECT_LT(near->color().a, 1.0f);
    Frames(6, 0.05);  // 0.55 s: faded, still shown
    EXPECT_FLOAT_EQ(near->color().a, 0.0f);
    EXPECT_FLOAT_EQ(far->color().a, 0.0f);
    EXPECT_TRUE(root->activeSelf());
    Frames(2, 0.05);  // past 0.6 s
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
