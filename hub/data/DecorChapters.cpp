/*
 * Authors the decoration room's chapters in code. Each chapter is written as a list of object
 * rows, and one helper splits every row into its shop data and its place in the room, both under
 * the same object id. The finished list is built on the first request and shared by const
 * reference. An object's id is nothing but its position in the rows, so the unlock groups and
 * other users of ids depend on that order.
 */
#include "hub/data/DecorChapters.h"

namespace HubTables {
namespace {

using Quillo::Minigame::LobbyDecoration::D_ChapterInfo;
using Quillo::Minigame::LobbyDecoration::InfoChapterReward;
using Quillo::Minigame::LobbyDecoration::InfoObject;

// One authored object, holding both halves of its data so that they cannot get out of step before
// the helper separates them.
struct ObjectRow {
    const char* name;
    const char* description;
    int price;
    DecorPiece piece;
};

// The index names the music and icon as well as the chapter: index 1 gives "decor_bgm_1" and
// "chapter_icon_1". The groups hold object ids, so they must be written against the order of the
// rows.
DecorChapterLayout Chapter(int index, const char* name, engine::Color wall, engine::Color floor,
                           std::vector<ObjectRow> objects, std::vector<std::vector<int>> groups, int avatar,
                           int frame, engine::Vector2 pet) {
    DecorChapterLayout layout;
    D_ChapterInfo& info = layout.info;
    info.chapterIndex = index;
    info.chapterName = name;
    info.audioBgm = "decor_bgm_" + std::to_string(index);
    info.iconChapter = "chapter_icon_" + std::to_string(index);
    // Both rewards are catalogue ids, given once each. They must point at the avatar and frame
    // rows whose unlock text names this chapter: chapter 0 gives avatar 12 and frame 11, which
    // both say "Finish decoration chapter 1!".
    info.arrRewards = {InfoChapterReward{TypeReward::AVATAR, avatar, 1},
                       InfoChapterReward{TypeReward::FRAME, frame, 1}};
    // The loop counter becomes the id in both places: the map key for name and price, and the
    // index in the pieces. Inserting a row in the middle therefore renumbers the rows after it.
    for (size_t id = 0; id < objects.size(); ++id) {
        const ObjectRow& row = objects[id];
        info.dictInfoChapter[static_cast<int>(id)] =
            InfoObject{std::string("decor_") + row.name, row.price, row.description, row.name};
        layout.pieces.push_back(row.piece);
    }
    info.unlockOrder = std::move(groups);
    layout.wall = wall;
    layout.floor = floor;
    layout.petPosition = pet;
    return layout;
}

}  // namespace

// Chapters are appended in index order, so a chapter's place in the list equals its chapterIndex.
// Keep that when adding one.
const std::vector<DecorChapterLayout>& DecorChapters() {
    static const std::vector<DecorChapterLayout> chapters = [] {
        using engine::Color;
        std::vector<DecorChapterLayout> list;
        // Six objects costing 22 in all, 10 for the first group (3 + 5 + 2) and 12 for the second.
        list.push_back(Chapter(
            0, "Cozy bedroom", Color(0.96f, 0.85f, 0.80f, 1), Color(0.74f, 0.56f, 0.42f, 1),
            {
                {"bed", "A soft bed", 3, {{-2.0f, -3.2f}, {5.0f, 2.6f}, Color(0.55f, 0.65f, 0.95f, 1)}},
                {"lamp", "A reading lamp", 5, {{2.0f, -2.8f}, {1.0f, 3.4f}, Color(1.0f, 0.85f, 0.35f, 1)}},
                {"rug", "A round rug", 2, {{0.0f, -6.5f}, {5.0f, 1.4f}, Color(0.85f, 0.35f, 0.45f, 1)}},
                {"shelf", "A book shelf", 4, {{4.6f, 1.0f}, {2.6f, 4.6f}, Color(0.55f, 0.35f, 0.22f, 1)}},
                {"poster", "A star poster", 3, {{-3.5f, 3.5f}, {3.0f, 3.6f}, Color(0.40f, 0.75f, 0.70f, 1)}},
                {"window", "A sunny window", 5, {{0.8f, 4.2f}, {3.2f, 3.2f}, Color(0.70f, 0.90f, 1.0f, 1)}},
            },
            {{0, 1, 2}, {3, 4, 5}}, 12, 11, {-0.8f, -5.6f}));
        // Dearer than the bedroom: the six prices add up to 46, with 21 in the first group and 25
        // in the second.
        list.push_back(Chapter(
            1, "Sunny kitchen", Color(0.92f, 0.96f, 0.80f, 1), Color(0.80f, 0.80f, 0.82f, 1),
            {
                {"stove", "A shiny stove", 6, {{-3.4f, -2.8f}, {3.0f, 3.4f}, Color(0.35f, 0.35f, 0.40f, 1)}},
                {"fridge", "A tall fridge", 8, {{4.4f, -1.4f}, {2.6f, 6.2f}, Color(0.90f, 0.95f, 1.0f, 1)}},
                {"table", "A family table", 7, {{0.2f, -5.9f}, {4.4f, 1.8f}, Color(0.80f, 0.55f, 0.30f, 1)}},
                {"clock", "A cuckoo clock", 6, {{0.2f, 4.8f}, {1.8f, 1.8f}, Color(0.95f, 0.60f, 0.25f, 1)}},
                {"cupboard",
                 "A flowery cupboard",
                 9,
                 {{-3.6f, 3.0f}, {3.4f, 2.4f}, Color(0.95f, 0.70f, 0.80f, 1)}},
                {"teapot",
                 "A singing teapot",
                 10,
                 {{-3.4f, -0.6f}, {1.2f, 1.0f}, Color(0.50f, 0.80f, 0.55f, 1)}},
            },
            {{0, 1, 2}, {3, 4, 5}}, 13, 12, {1.8f, -4.8f}));
        // Seven objects instead of six, hence three groups of 3, 2 and 2; together they cost 76.
        list.push_back(Chapter(
            2, "Garden party", Color(0.70f, 0.88f, 1.0f, 1), Color(0.45f, 0.75f, 0.40f, 1),
            {
                {"tree", "An apple tree", 8, {{-4.2f, 0.6f}, {3.6f, 8.0f}, Color(0.25f, 0.55f, 0.25f, 1)}},
                {"fountain",
                 "A little fountain",
                 10,
                 {{0.9f, -3.8f}, {3.4f, 2.6f}, Color(0.60f, 0.80f, 0.95f, 1)}},
                {"bench", "A garden bench", 9, {{4.2f, -1.8f}, {3.0f, 1.6f}, Color(0.65f, 0.45f, 0.30f, 1)}},
                {"lights", "Party lights", 12, {{0.6f, 5.8f}, {8.0f, 0.8f}, Color(1.0f, 0.90f, 0.30f, 1)}},
                {"cake", "A party cake", 11, {{-0.9f, -6.3f}, {2.0f, 1.6f}, Color(0.98f, 0.75f, 0.85f, 1)}},
                {"swing", "A rope swing", 12, {{-3.4f, -3.0f}, {1.8f, 2.4f}, Color(0.90f, 0.40f, 0.35f, 1)}},
                {"balloons",
                 "A bunch of balloons",
                 14,
                 {{4.6f, 3.2f}, {1.6f, 3.0f}, Color(0.75f, 0.45f, 0.95f, 1)}},
            },
            {{0, 1, 2}, {3, 4}, {5, 6}}, 14, 13, {1.9f, -6.3f}));
        return list;
    }();
    return chapters;
}

}  // namespace HubTables
