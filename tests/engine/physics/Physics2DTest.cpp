/*
 * Checks point queries against 2D box and circle colliders: which points count as hits, which
 * colliders are left out, and which one wins when several overlap. Each test places its objects in
 * the scene given by the engine fixture, then compares the returned pointer with the collider it
 * added, or with null for a miss.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
class PointQueries : public IsleTest::EngineTest {};
}  // namespace

TEST_F(PointQueries, BoxesAndCirclesFindPointsInsideAndOnTheirEdges) {
    auto* boxObject = GameObject::Create("box");
    boxObject->transform()->SetPosition({10, 0, 0});
    auto* box = boxObject->AddComponent<BoxCollider2D>();
    box->SetSize({4, 2});
    box->SetOffset({1, 0});  // covers x 9..13, y -1..1
    auto* circleObject = GameObject::Create("circle");
    circleObject->transform()->SetPosition({-5, -5, 0});
    // The larger of the x and y scales sets the radius, so 0.5 becomes 1.5. The point (-5, -3.5)
    // is exactly on the edge, while (-5, -3.4) is 1.6 from the centre and misses.
    circleObject->transform()->SetLocalScale({2, 3, 1});
    auto* circle = circleObject->AddComponent<CircleCollider2D>();  // radius 0.5 x 3

    const struct {
        Vector2 point;
        Collider2D* hit;
    } cases[] = {
        {{11, 0.5f}, box}, {{13, 1}, box},           {{13.01f, 0}, nullptr}, {{8.9f, 0}, nullptr},
        {{-5, -3.5f}, circle}, {{-6.2f, -5.8f}, circle}, {{-5, -3.4f}, nullptr}, {{0, 0}, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(PointQueries, InactiveDisabledAndDyingCollidersAreNotFound) {
    auto* go = GameObject::Create("box");
    auto* box = go->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    go->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    go->SetActive(true);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->SetEnabled(true);
    // The child's own active flag stays on here; only the parent's state hides its collider.
    auto* parent = GameObject::Create("parent");
    go->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    parent->SetActive(true);
    // No frame runs before the query, so a destroyed object must drop out at once.
    Object::Destroy(go);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PointQueries, TheNearestOfOverlappingCollidersIsReturned) {
    auto* back = GameObject::Create("back");
    back->transform()->SetPosition({0, 0, 5});
    auto* backBox = back->AddComponent<BoxCollider2D>();
    auto* front = GameObject::Create("front");
    // The lower z is nearer: -1 comes before 5, although the back box was created first.
    front->transform()->SetPosition({0, 0, -1});
    auto* frontBox = front->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), frontBox);
    auto all = Physics2D::OverlapPointAll({0.2f, 0.2f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], backBox);
}
