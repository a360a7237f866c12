#pragma once

#include <span>
#include <string_view>

namespace desktop {

// The data behind the picture table: which words name which picture, which words name a backdrop or a part
// of something larger (no picture of their own), numbered series, each minigame's tile picture and the
// faces of avatars.
class PictureWords {
public:
    struct Thing {
        std::string_view picture;  // one colour emoji
        std::string_view words;    // the words that name it, lower case, separated by spaces
        float degrees = 0.0f;      // how far it is turned to point up its sprite
        // A thing no picture of the colour font shows: drawn as its own shape with this word on it (a rug
        // is not a sofa). The picture is then empty.
        std::string_view word = {};
    };
    // A ladder of kinds a game numbers ("fruit" 1, 2, 3 ...), the pictures separated by spaces.
    struct Series {
        std::string_view word;
        std::string_view pictures;
        int first = 1;  // the number of the first rung
    };
    struct Tile {
        std::string_view word;  // the minigame's LEVEL_NAME text or word, lower case
        std::string_view picture;
    };

    static std::span<const Thing> Things();
    // Words that only hint at a shape ("round", "star", "arrow"): a picture only when nothing else is named.
    static std::span<const Thing> Hints();
    static std::span<const Series> SeriesList();
    static std::span<const std::string_view> Backdrops();
    // Parts of something larger (a cat's body, a knife's handle): no picture, unless the name is an icon.
    static std::span<const std::string_view> Parts();
    static std::span<const Tile> Tiles();
    static std::span<const std::string_view> Faces();
};

}  // namespace desktop
