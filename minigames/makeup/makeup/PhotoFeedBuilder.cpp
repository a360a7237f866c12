/*
 * Builds the photo feed's widget tree in code: a scrolling list of pages and one shared
 * opened-post panel, both left inactive and returned as pointers. BuildPhotoFeed makes the feed's
 * fixed parts first, then the opened-post panel, then the pages, because each post stores a
 * pointer to that panel. Pages start under an inactive holder, and the feed receives both that
 * holder and the scroll content as its hide and show parents. The picture factory is only copied
 * into the posts during the build, so no picture exists until other code runs it.
 */
#include "minigames/makeup/makeup/PhotoFeedBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/PhotoFeedPost.h"
#include "minigames/makeup/makeup/UIPhotoFeed.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kFeedBack{0.98f, 0.9f, 0.94f, 1.0f};
const Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
const Color kHeart{0.92f, 0.25f, 0.4f, 1.0f};
const Color kInk{0.3f, 0.12f, 0.3f, 1.0f};
const Color kFeedBlue{0.3f, 0.55f, 0.95f, 1.0f};
// Canvas units. The page size and gap also feed the scroll content's height, so a change here
// moves both the pages and the scroll range.
constexpr float kPageWidth = 1000.0f;
constexpr float kPageHeight = 440.0f;
constexpr float kPageGap = 20.0f;

// Appends n in decimal, so "Post_" and 4 give "Post_4".
std::string FeedNumbered(const char* prefix, int n) {
    std::string name(prefix);
    name.append(std::to_string(n));
    return name;
}

// A rectangle spanning a fraction of its parent.
UiPlacement Span(engine::Vector2 min, engine::Vector2 max) {
    UiPlacement p;
    p.anchorMin = min;
    p.anchorMax = max;
    // The anchors alone set the rectangle; a zero size adds nothing to the span between them.
    p.size = {0, 0};
    return p;
}

// The like count: a heart and the number beside it.
engine::Text* LikeLabel(SceneObject* parent, const UiPlacement& at, int fontSize) {
    SceneObject* row = UiFactory::AddPanel(parent, "Likes", at);
    // The heart takes no raycasts, so it cannot catch a tap meant for the post's button behind it.
    UiFactory::AddImage(row, "Heart", Span({0.0f, 0.1f}, {0.25f, 0.9f}), kHeart)->raycastTarget = false;
    engine::Text* text = UiFactory::AddLabel(row, "TextLike", Span({0.3f, 0.0f}, {1.0f, 1.0f}), "0", fontSize,
                                             engine::TextAnchor::MiddleLeft);
    text->color = kInk;
    return text;
}

// One post card. The card itself is the button, with the picture and the like count as its
// children. The index only goes into the object's name; the place on the page comes from x.
ItemPhotoFeed* BuildPost(SceneObject* page, int index, float x, PhotoFeedPost* opened,
                         const FeedPictureFactory& picture) {
    engine::Button* button = UiFactory::AddButton(page, FeedNumbered("Post_", index),
                                                  UiPlacement::Center({x, 0}, {310, 400}), "", {}, kCard);
    SceneObject* root = button->gameObject();
    auto* post = root->AddComponent<ItemPhotoFeed>();
    post->btnPost = button;
    post->parentPicture =
        UiFactory::AddPanel(root, "Picture", UiPlacement::At({0.5f, 1.0f}, {0, -15}, {280, 310}))
            ->transform();
    post->textLike = LikeLabel(root, UiPlacement::At({0.5f, 0.0f}, {0, 38}, {200, 56}), 40);
    // All posts point at the same opened-post panel, while each holds its own copy of the picture
    // factory.
    post->photoFeedPost = opened;
    post->makePicture = picture;
    return post;
}

// Parented to the canvas and not to the feed's root, so hiding the feed does not hide an opened
// post with it.
PhotoFeedPost* BuildOpenedPost(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "PhotoFeedPost");
    auto* post = root->AddComponent<PhotoFeedPost>();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* card =
        UiFactory::AddImage(root, "Card", UiPlacement::Center({0, 0}, {820, 1000}), kCard)->gameObject();
    post->parentPicture =
        UiFactory::AddPanel(card, "Picture", UiPlacement::At({0.5f, 1.0f}, {0, -50}, {640, 740}))
            ->transform();
    post->textLike = LikeLabel(card, UiPlacement::At({0.5f, 0.0f}, {-120, 100}, {300, 90}), 64);
    post->btnBack = UiFactory::AddButton(
        card, "BtnBack", UiPlacement::At({0.5f, 0.0f}, {170, 100}, {260, 110}), "BACK", {}, kFeedBlue);
    // Switched off last, once the fields that Open and Start use have been filled.
    root->SetActive(false);
    return post;
}

}  // namespace

// The returned function captures nothing, so copies of it are interchangeable and each call builds
// an independent picture. Everything is placed in fractions of the parent, which lets the same
// portrait fill a small post card and the large opened post.
FeedPictureFactory FeedPortrait() {
    return [](engine::Transform* parent) -> SceneObject* {
        SceneObject* picture =
            UiFactory::AddPanel(parent->gameObject(), "FeedPicture", UiPlacement::Stretch());
        UiFactory::AddImage(picture, "Frame", UiPlacement::Stretch(), Color(0.85f, 0.78f, 0.95f, 1))
            ->raycastTarget = false;
        UiFactory::AddImage(picture, "Face", Span({0.18f, 0.08f}, {0.82f, 0.92f}),
                            Color(0.98f, 0.84f, 0.74f, 1))
            ->raycastTarget = false;
        auto* actor = picture->AddComponent<ItemBGActor>();
        struct Slot {
            const char* name;
            engine::Vector2 min, max;
            std::vector<Color> options;
        };
        // The spans lie inside the face's rectangle (0.18 to 0.82 across, 0.08 to 0.92 up). Their
        // order becomes the order of the actor's list: 0 is the eyes, 1 the cheeks, 2 the lips.
        // Reordering them changes which slot a given index reaches.
        const std::vector<Slot> slots{
            {"Eyes",
             {0.28f, 0.6f},
             {0.72f, 0.68f},
             {{0.25f, 0.2f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.3f, 0.7f, 0.5f, 1}}},
            {"Cheeks",
             {0.24f, 0.4f},
             {0.76f, 0.48f},
             {{0.98f, 0.55f, 0.6f, 1}, {0.95f, 0.6f, 0.4f, 1}, {0.85f, 0.45f, 0.7f, 1}}},
            {"Lips",
             {0.38f, 0.22f},
             {0.62f, 0.3f},
             {{0.86f, 0.55f, 0.55f, 1}, {0.85f, 0.1f, 0.2f, 1}, {0.55f, 0.15f, 0.45f, 1}}}};
        for (const Slot& s : slots) {
            SceneObject* row = UiFactory::AddPanel(picture, s.name, Span(s.min, s.max));
            auto* choose = row->AddComponent<ItemBGChoose>();
            // The options of a slot are stacked at full size on the same spot, so they are
            // alternatives and not parts of one image. Their order here is the index a choice
            // refers to.
            for (size_t k = 0; k < s.options.size(); ++k) {
                engine::Image* img = UiFactory::AddImage(row, FeedNumbered("Option_", static_cast<int>(k)),
                                                         UiPlacement::Stretch(), s.options[k]);
                img->raycastTarget = false;
                choose->itemTurnOffOn.emplace_back(img->gameObject());
            }
            // Called after the list is filled, so that option 0 exists when the starting choice is
            // made.
            choose->TurnOn(0);
            actor->itemBGChoose.emplace_back(choose);
        }
        return picture;
    };
}

PhotoFeedPanels BuildPhotoFeed(SceneObject* canvas, int pageCount, FeedPictureFactory picture) {
    PhotoFeedPanels panels;
    // A negative count acts as zero: the panels are still built, with no pages and an empty scroll
    // area.
    pageCount = std::max(0, pageCount);
    SceneObject* root = UiFactory::AddPanel(canvas, "UIPhotoFeed");
    auto* feed = root->AddComponent<UIPhotoFeed>();
    panels.feed = feed;
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), kFeedBack);
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {900, 100}), "MY PHOTOS", 72)
        ->color = kInk;
    UiFactory::AddLabel(root, "PagesCaption", UiPlacement::At({0.5f, 1.0f}, {-60, -400}, {300, 70}), "PAGES",
                        48)
        ->color = kInk;
    feed->textPage =
        UiFactory::AddLabel(root, "TextPage", UiPlacement::At({0.5f, 1.0f}, {140, -400}, {140, 70}), "0", 56);
    feed->textPage->color = kInk;
    feed->btnBack = UiFactory::AddButton(
        root, "BtnBack", UiPlacement::At({0.0f, 1.0f}, {150, -150}, {220, 110}), "BACK", {}, kFeedBlue);

    // Each page brings its own gap, the last one included. Three pages need 3 * (440 + 20) = 1380,
    // exactly the height of the scroll view below; a fourth makes it 1840 and gives the list
    // something to scroll.
    float contentHeight = static_cast<float>(pageCount) * (kPageHeight + kPageGap);
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(root, "Scroll", UiPlacement::At({0.5f, 0.0f}, {0, 60}, {kPageWidth, 1380}),
                                 false, true, {kPageWidth, contentHeight});
    SceneObject* shown = UiFactory::ContentOf(scroll);
    auto* layout = shown->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = kPageGap;
    // Without expansion the layout keeps each page at its own size instead of stretching it over
    // spare room.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    feed->parentShow = shown->transform();
    SceneObject* hidden = UiFactory::AddPanel(root, "HiddenPages");
    hidden->SetActive(false);
    feed->parentHide = hidden->transform();

    // Has to come before the loop, which hands this pointer to each post.
    panels.post = BuildOpenedPost(canvas);
    for (int i = 0; i < pageCount; ++i) {
        SceneObject* page =
            UiFactory::AddPanel(hidden, FeedNumbered("Page_", i),
                                UiPlacement::At({0.5f, 1.0f}, {0, 0}, {kPageWidth, kPageHeight}));
        feed->pages.emplace_back(page);
        for (int k = 0; k < UIPhotoFeed::kPostsPerPage; ++k) {
            // Columns sit at -330, 0 and 330. Cards are 310 wide, which leaves 20 between them,
            // and the outer edges at 485 either side stay within the page's 500.
            float x = -330.0f + 330.0f * static_cast<float>(k);
            // Posts go into one flat list across the pages, so post k of page i sits at i *
            // kPostsPerPage + k; with three per page, page 2 and k = 1 give entry 7, named
            // "Post_7".
            feed->posts.emplace_back(
                BuildPost(page, i * UIPhotoFeed::kPostsPerPage + k, x, panels.post, picture));
        }
    }
    root->SetActive(false);
    return panels;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
