#pragma once

namespace TobiRK::Minigame::MakeUpASMR {

// Which of the two make-up scenes this is: the face looks or the body parts.
enum class TypeAll : int { HUMAN = 0, BODY = 1 };

// The customer look of a level. Only LOOK_31 changes behaviour (its first steps show tutorial lines).
enum class TypeLevel : int {
    SANTA = 0,
    DRAG_QUEEN_WHITE = 1,
    LOOK_02 = 2,
    LOOK_03 = 3,
    WITCH = 4,
    BRIDE = 5,
    PINK_HAIR = 6,
    LOOK_07 = 7,
    LOOK_08 = 8,
    LOOK_09 = 9,
    LOOK_10 = 10,
    DRAG_QUEEN_BLACK = 11,
    OFFICE = 12,
    AFRICAN = 13,
    LOOK_14 = 14,
    LOOK_15 = 15,
    ASIAN = 16,
    FAIRY = 17,
    LOOK_18 = 18,
    TOM = 19,
    LOOK_20 = 20,
    FOOT_DOWN = 21,
    MOUTH = 22,
    EAR = 23,
    FOOT_UP = 24,
    ARMPIT = 25,
    HAND_DOWN = 26,
    LIP_NOSE = 27,
    HEAD = 28,
    HAND_UP = 29,
    EYE_FACE = 30,
    LOOK_31 = 31,
    LOOK_32 = 32,
};

// The customer's voice set; it indexes the voice tables of the scene's data.
enum class TypeSex : int { BOY = 0, GIRL = 1, TOM = 2 };

// How a choosing step starts: tool work first, the choice panel first, or the finishing form.
enum class ActionPhase : int { Normal = 0, UIChoose = 1, Final = 2 };

// The cleaning kinds; each picks the loop clip of the scrubbing.
enum class TypeActionClean : int {
    LOP_BAN = 0,
    SHAVE = 1,
    CHE_KHUYET_DIEM = 2,
    MOI_KHO = 3,
    TEETH = 4,
    HAIR = 5,
    SCAR = 6,
    FOOT_RUNG = 7,
    FOOT_GIUA = 8,
};

// The colour kinds of the colour step.
enum class TypeActionMakeUp : int {
    LIPSTICK = 0,
    CHEEK = 1,
    EYESHADOW = 2,
    LASHES = 3,
    EYEBROW = 4,
    HAIR_DYLING = 5
};

// The layers a restore step repaints.
enum class TypeReStore : int { HIGHLIGHT = 0, EYEBROW = 1, LIP = 2, COMP = 3, LASH = 4, EYESHADOW = 5 };

}  // namespace TobiRK::Minigame::MakeUpASMR
