#include <array>

#include "minigames/board_arcade/drawstickman/RopeLevel.h"

namespace DrawStickMan::SamoLD {

namespace {

using engine::Vector2;

// Every level comes in a plain and a mirrored (left-right) form.
Vector2 M(Vector2 p, bool mirror) {
    return mirror ? Vector2{-p.x, p.y} : p;
}
LevelBox M(LevelBox b, bool mirror) {
    return {M(b.centre, mirror), b.size};
}

// The hand hangs 2 units under the shoulder.
Vector2 HandStart(Vector2 anchor) {
    return {anchor.x, anchor.y - 2.0f};
}

// Straight down to the gem, a pool of lava at the bottom.
RopeLevel Reach(float targetX, float targetY, bool mirror) {
    RopeLevel l;
    l.mission = "Grab the gem and bring it home!";
    l.anchor = M({-4, 9}, mirror);
    l.goal = M(LevelBox{{-4, 8.5f}, {5, 5}}, mirror);
    l.target = M({targetX, targetY}, mirror);
    l.hazards.push_back({{0, -12}, {18, 1.6f}});
    l.solution = {M(HandStart({-4, 9}), mirror), l.target};
    return l;
}

// A post with a hazard over it: the arm goes down one side, under the post and up the other.
RopeLevel Post(float postHeight, float hazardWidth, bool mirror) {
    RopeLevel l;
    l.mission = "The way over is burning. Go around the post!";
    Vector2 anchor{-6, 8};
    l.anchor = M(anchor, mirror);
    l.goal = M(LevelBox{{-6, 7.5f}, {4, 4}}, mirror);
    l.target = M({6, 8}, mirror);
    float bottom = 5.0f - postHeight;
    l.walls.push_back(M(LevelBox{{0, 5.0f - postHeight * 0.5f}, {2, postHeight}}, mirror));
    l.hazards.push_back(M(LevelBox{{0, 8}, {hazardWidth, 4}}, mirror));
    l.hazards.push_back({{0, -12.0f}, {18, 1.2f}});
    l.solution = {M(HandStart(anchor), mirror), M({-4.5f, bottom - 2.0f}, mirror),
                  M({4.5f, bottom - 2.0f}, mirror), M({4.5f, 8}, mirror), l.target};
    return l;
}

// A burning band across the level with a gap at one end, held by a wall the arm wraps around.
RopeLevel Gap(float bandY, bool mirror) {
    RopeLevel l;
    l.mission = "Slip through the gap!";
    Vector2 anchor{-6, 9};
    l.anchor = M(anchor, mirror);
    l.goal = M(LevelBox{{-6, 8.5f}, {4, 4}}, mirror);
    l.target = M({-5, bandY - 7.0f}, mirror);
    l.walls.push_back(M(LevelBox{{4.75f, bandY}, {1.5f, 3}}, mirror));
    l.hazards.push_back(M(LevelBox{{-2.5f, bandY}, {13, 2}}, mirror));
    l.solution = {M(HandStart(anchor), mirror), M({7.5f, 5}, mirror), M({7.5f, bandY - 5.0f}, mirror),
                  M({0, bandY - 6.0f}, mirror), l.target};
    return l;
}

// The reach with a saw going to and fro beside the way.
RopeLevel Saw(float sawY, bool mirror) {
    RopeLevel l = Reach(-4, -7, mirror);
    l.mission = "Mind the saw!";
    l.movers.push_back({{{4, sawY}, {1.6f, 1.6f}}, M({3, sawY}, mirror), M({7, sawY}, mirror), 1.0f});
    return l;
}

// The post with a laser that blinks under the post, away from the way around it.
RopeLevel Laser(bool mirror) {
    RopeLevel l = Post(8.0f, 6.0f, mirror);
    l.mission = "Watch the laser, go around the post!";
    l.blinkers.push_back({{0, -10.5f}, {18, 0.5f}});
    return l;
}

}  // namespace

const std::vector<RopeLevel>& RopeLevels() {
    static const std::vector<RopeLevel> kLevels = [] {
        std::vector<RopeLevel> v;
        v.push_back(Reach(-4, -6, false));
        v.push_back(Reach(2, -7, false));
        v.push_back(Post(8.0f, 4.0f, false));
        v.push_back(Reach(4, -5, true));
        v.push_back(Gap(0.0f, false));
        v.push_back(Post(10.0f, 4.0f, true));
        v.push_back(Saw(-2.0f, false));
        v.push_back(Gap(1.0f, true));
        v.push_back(Laser(false));
        v.push_back(Post(9.0f, 5.0f, false));
        v.push_back(Reach(5, -8, false));
        v.push_back(Gap(-1.0f, false));
        v.push_back(Saw(0.0f, true));
        v.push_back(Post(7.0f, 6.0f, true));
        v.push_back(Laser(true));
        v.push_back(Gap(2.0f, true));
        v.push_back(Reach(-6, -9, true));
        v.push_back(Post(11.0f, 5.0f, false));
        v.push_back(Saw(2.0f, false));
        v.push_back(Gap(0.5f, false));
        v.push_back(Post(8.5f, 6.5f, true));
        v.push_back(Reach(6, -3, false));
        v.push_back(Laser(false));
        v.push_back(Gap(-0.5f, true));
        v.push_back(Saw(-4.0f, true));
        v.push_back(Post(10.5f, 4.5f, false));
        v.push_back(Gap(1.5f, false));
        v.push_back(Post(9.5f, 6.0f, true));
        v.push_back(Saw(1.0f, false));
        v.push_back(Laser(true));
        return v;
    }();
    return kLevels;
}

}  // namespace DrawStickMan::SamoLD
