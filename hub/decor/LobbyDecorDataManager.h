#pragma once

namespace Quillo::Minigame::LobbyDecoration {

// The persistent state of the decoration room (static accessors over the preference store).
class LobbyDecorDataManager {
public:
    static bool IsChapterUnlocked(int chapter);
    // Stores the unlock and logs the chapter-unlock event.
    static void SetChapterUnlocked(int chapter);
    static bool IsObjectUnlocked(int chapter, int objectId);
    static void SetObjectUnlocked(int chapter, int objectId);
    static int GetCurrentChapter();
    static void SetCurrentChapter(int chapter);
    static bool IsShowPopupModeStory();
    static void SetShowPopupModeStory();
    static bool IsShowPopupNewUpdate(int version);
    static void SetShowPopupNewUpdate(int version);
    static bool IsFirstOpenGame();
    static void SetFirstOpenGame();
};

}  // namespace Quillo::Minigame::LobbyDecoration
