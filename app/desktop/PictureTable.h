#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Which picture stands in for the art of a sprite: a colour emoji (one code point, UTF-8) picked from the
// sprite's name, or its object's, by keyword (the words are in PictureWords). Pure data and a lookup: the
// front end only rasterises what this answers, and tests check the choice without any font.
//
// A name is cut into words (at underscores, spaces, digits and capitals: "BtnSkinChicken" is "btn skin
// chicken"). A keyword matches a word or its plural, two words written apart ("X Ray"), or, from five
// letters on, the end or the inside of a longer word ("screamchicken"). The thing named furthest right wins,
// as the head of a compound comes last ("Tap_Hammer" is a hammer); words that only hint at a shape, a
// material or a state ("round", "gold", "hit") count when nothing else is named. A numbered series gives its
// rung
// ("Merge_Fruit_3"). A name with a backdrop word ("bg", "shadow", "panel", ...) or a part's ("handle",
// "body", unless the name is an icon) shows no picture: it is drawn behind or as part of something else.
class PictureTable {
public:
    // How a picture sits in its rectangle: turned by `degrees` (counter-clockwise) for things with a
    // direction (a knife's blade points up the sprite).
    struct Choice {
        std::string_view picture;  // empty: none fits
        float degrees = 0.0f;
        // A thing without a fitting picture: its shape is drawn with this word on it (the picture is empty).
        std::string_view word = {};
        explicit operator bool() const { return !picture.empty(); }
        bool named() const { return !picture.empty() || !word.empty(); }
    };

    // The picture one name asks for.
    static Choice For(std::string_view name);
    // Whether a name names a colour ("Piece_Red_Round"): the game tells such sprites apart by their
    // colour, so their pictures take the sprite's colour as well.
    static bool NamesColour(std::string_view name);
    // Whether a name names an avatar (which shows a face whatever it holds).
    static bool NamesAvatar(std::string_view name);
    // Whether a name holds a backdrop word, or a part's ("handle", "body") and is no icon: no picture of its
    // own.
    static bool IsBackdrop(std::string_view name);
    // A sprite's picture: its sprite's name first, then its object's (unless the sprite is a backdrop).
    static Choice ForSprite(std::string_view spriteName, std::string_view objectName);
    // The picture of a minigame's hub tile, by its LEVEL_NAME text or its word ("LVL_SOCCER_WC", "xray").
    static std::string_view ForMinigame(std::string_view word);
    // A face for an avatar or a frame's preview, the same one for the same name.
    static std::string_view Face(std::string_view name);

    // Whether a rectangle of this size (logical screen pixels, 1080 x 1920) is a thing a picture fits:
    // panels, screens and playfields larger than that, and long strips (planks, bars, poles), keep their
    // shapes.
    static bool FitsThing(float width, float height);
    // Whether the chosen picture is drawn in a rectangle of this size: a thing, or a turned picture (a
    // knife along its long sprite) no larger than a thing.
    static bool Fits(const Choice& choice, float width, float height);

    // The words a name is cut into, lower case.
    static std::vector<std::string> Words(std::string_view name);
    // Every picture the tables can answer (to check that the font draws each of them).
    static std::vector<std::string_view> AllPictures();
};

}  // namespace desktop
