#pragma once

#include <string>
#include <vector>

namespace Pelican {

class CharacterSkinChanger;

// One slot of a saved outfit.
struct AlbumSkinData {
    int type = 0;
    int id = 0;
    std::string color;
};

struct AlbumData {
    std::vector<std::vector<AlbumSkinData>> Data;
};

// The album of outfits photographed after won battles, kept as JSON text under "AlbumData".
class AlbumHelper {
public:
    static constexpr int MaxStorage = 20;
    static constexpr const char* kAlbumKey = "AlbumData";

    static AlbumData& albumData();
    // Reads the stored album; text that is not an album reads as an empty one.
    static void LoadAlbumData();
    static void SaveAlbumData();
    static int GetNumberOfoutfitSaved();
    // Saves the character's outfit; a full album drops its oldest outfit first.
    static void SaveOutfitToAlbum(const CharacterSkinChanger& skinChanger);
    static void RemoveSavedOutfit(int id);
    static void LoadSavedOutfit(CharacterSkinChanger& skinChanger, int id);
    // The slot's entry of the outfit; the female default when the outfit or the slot is missing.
    static AlbumSkinData GetSkinDataFromSavedData(int index, int type);
    // Forgets the loaded album (a new app run reads it again).
    static void Unload();
};

}  // namespace Pelican
