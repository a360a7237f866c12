/*
 * Offers a colour palette in two forms and the operations on it. The constants give a colour by
 * name at compile time, while the index lookups go through a table built at run time, whose
 * entries may come from a file. The two forms meet only in the built-in list of the source file,
 * so a new colour needs a constant here, an entry in that list, a new count and a row in the table
 * file. The conversions and Colorize keep no state: they depend on their arguments alone.
 */
#pragma once

#include <map>

#include "engine/core/Math.h"

namespace Pelican::Utilities {

// Selects how Colorize combines its two colours before blending. Tint takes hue and saturation
// from the target but scales its brightness by the original's. Replace takes the target with its
// alpha, whereas ReplaceKeepAlpha keeps the alpha of the original, which matters for sprites with
// soft or transparent edges. A value outside these five blends towards white.
enum class ColoringMode { Tint = 0, Multiply = 1, Replace = 2, ReplaceKeepAlpha = 3, Add = 4 };

// Named colours (the two own colours and the 140 web colours), an index table read from the authored
// "pelican_colors.csv", random colours and colour mixing.
class PelicanColors {
public:
    // Declared first but indexed last among the built-in values, at 140 just after the web
    // colours, so the declaration order is not the index order. The channels are written as byte /
    // 255.0f, which keeps them comparable with the 8-bit numbers in the table file; the float
    // divisor matters, because 196 / 255 in integers would be 0.
    static constexpr engine::Color ReunoYellow{255 / 255.0f, 196 / 255.0f, 0 / 255.0f, 1.0f};
    // Index 141, the highest valid one. Not quite the web Red: its green channel is 24 / 255,
    // about 0.094, which moves the hue from 0 to about 0.016.
    static constexpr engine::Color BestRed{255 / 255.0f, 24 / 255.0f, 0 / 255.0f, 1.0f};
    // Index 0. From here to YellowGreen the constants stand in index order, so a name inserted
    // between them in the built-in list would shift the index of every later colour, the two own
    // colours included.
    static constexpr engine::Color AliceBlue{240 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color AntiqueWhite{250 / 255.0f, 235 / 255.0f, 215 / 255.0f, 1.0f};
    // Same value as Cyan, yet both keep an index, 2 and 20, so a colour value alone cannot tell
    // which name it came from.
    static constexpr engine::Color Aqua{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color Aquamarine{127 / 255.0f, 255 / 255.0f, 212 / 255.0f, 1.0f};
    static constexpr engine::Color Azure{240 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color Beige{245 / 255.0f, 245 / 255.0f, 220 / 255.0f, 1.0f};
    static constexpr engine::Color Bisque{255 / 255.0f, 228 / 255.0f, 196 / 255.0f, 1.0f};
    // Value 0 makes Black absorbing under Tint: as original or as target it brings the brightness
    // product to 0, so the full effect is black.
    static constexpr engine::Color Black{0 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color BlanchedAlmond{255 / 255.0f, 235 / 255.0f, 205 / 255.0f, 1.0f};
    // Only the blue channel is set, so RGBToHSV computes (4 + 0) / 6, a hue of about 0.667.
    static constexpr engine::Color Blue{0 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color BlueViolet{138 / 255.0f, 43 / 255.0f, 226 / 255.0f, 1.0f};
    // Green and blue are equal, so the hue is exactly 0 as for Red; saturation is 123 / 165, about
    // 0.75, and value 165 / 255, about 0.65.
    static constexpr engine::Color Brown{165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1.0f};
    static constexpr engine::Color Burlywood{222 / 255.0f, 184 / 255.0f, 135 / 255.0f, 1.0f};
    static constexpr engine::Color CadetBlue{95 / 255.0f, 158 / 255.0f, 160 / 255.0f, 1.0f};
    static constexpr engine::Color Chartreuse{127 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color Chocolate{210 / 255.0f, 105 / 255.0f, 30 / 255.0f, 1.0f};
    static constexpr engine::Color Coral{255 / 255.0f, 127 / 255.0f, 80 / 255.0f, 1.0f};
    static constexpr engine::Color CornflowerBlue{100 / 255.0f, 149 / 255.0f, 237 / 255.0f, 1.0f};
    static constexpr engine::Color Cornsilk{255 / 255.0f, 248 / 255.0f, 220 / 255.0f, 1.0f};
    static constexpr engine::Color Crimson{220 / 255.0f, 20 / 255.0f, 60 / 255.0f, 1.0f};
    static constexpr engine::Color Cyan{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color DarkBlue{0 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1.0f};
    static constexpr engine::Color DarkCyan{0 / 255.0f, 139 / 255.0f, 139 / 255.0f, 1.0f};
    static constexpr engine::Color DarkGoldenRod{184 / 255.0f, 134 / 255.0f, 11 / 255.0f, 1.0f};
    // Lighter than Gray in spite of the name, 169 against 128, as in the web colour list; DimGray
    // at 105 is the darker one.
    static constexpr engine::Color DarkGray{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1.0f};
    static constexpr engine::Color DarkGreen{0 / 255.0f, 100 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color DarkKhaki{189 / 255.0f, 183 / 255.0f, 107 / 255.0f, 1.0f};
    static constexpr engine::Color DarkMagenta{139 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1.0f};
    static constexpr engine::Color DarkOliveGreen{85 / 255.0f, 107 / 255.0f, 47 / 255.0f, 1.0f};
    static constexpr engine::Color DarkOrange{255 / 255.0f, 140 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color DarkOrchid{153 / 255.0f, 50 / 255.0f, 204 / 255.0f, 1.0f};
    static constexpr engine::Color DarkRed{139 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color DarkSalmon{233 / 255.0f, 150 / 255.0f, 122 / 255.0f, 1.0f};
    // Red and blue are equal and green is the largest, so the hue is 2 / 6, the same as for Lime.
    static constexpr engine::Color DarkSeaGreen{143 / 255.0f, 188 / 255.0f, 143 / 255.0f, 1.0f};
    static constexpr engine::Color DarkSlateBlue{72 / 255.0f, 61 / 255.0f, 139 / 255.0f, 1.0f};
    // Green and blue tie for the largest channel; RGBToHSV tests green first and gets 2 + 32 / 32
    // = 3, a hue of 0.5.
    static constexpr engine::Color DarkSlateGray{47 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1.0f};
    static constexpr engine::Color DarkTurquoise{0 / 255.0f, 206 / 255.0f, 209 / 255.0f, 1.0f};
    static constexpr engine::Color DarkViolet{148 / 255.0f, 0 / 255.0f, 211 / 255.0f, 1.0f};
    static constexpr engine::Color DeepPink{255 / 255.0f, 20 / 255.0f, 147 / 255.0f, 1.0f};
    static constexpr engine::Color DeepSkyBlue{0 / 255.0f, 191 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color DimGray{105 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1.0f};
    static constexpr engine::Color DodgerBlue{30 / 255.0f, 144 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color FireBrick{178 / 255.0f, 34 / 255.0f, 34 / 255.0f, 1.0f};
    static constexpr engine::Color FloralWhite{255 / 255.0f, 250 / 255.0f, 240 / 255.0f, 1.0f};
    static constexpr engine::Color ForestGreen{34 / 255.0f, 139 / 255.0f, 34 / 255.0f, 1.0f};
    // Same value as Magenta, at index 45 against 79. With the built-in values RandomColor
    // therefore draws this shade, like that of Aqua and Cyan, twice as often as a colour listed
    // once.
    static constexpr engine::Color Fuchsia{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color Gainsboro{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1.0f};
    static constexpr engine::Color GhostWhite{248 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color Gold{255 / 255.0f, 215 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color GoldenRod{218 / 255.0f, 165 / 255.0f, 32 / 255.0f, 1.0f};
    // Saturation 0, so as a Tint target at full strength it removes the original's colour and
    // scales its brightness by 128 / 255, about 0.5.
    static constexpr engine::Color Gray{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
    // The web Green is half strength, 128; the full 255 is called Lime.
    static constexpr engine::Color Green{0 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color GreenYellow{173 / 255.0f, 255 / 255.0f, 47 / 255.0f, 1.0f};
    static constexpr engine::Color HoneyDew{240 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1.0f};
    static constexpr engine::Color HotPink{255 / 255.0f, 105 / 255.0f, 180 / 255.0f, 1.0f};
    static constexpr engine::Color IndianRed{205 / 255.0f, 92 / 255.0f, 92 / 255.0f, 1.0f};
    static constexpr engine::Color Indigo{75 / 255.0f, 0 / 255.0f, 130 / 255.0f, 1.0f};
    static constexpr engine::Color Ivory{255 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1.0f};
    static constexpr engine::Color Khaki{240 / 255.0f, 230 / 255.0f, 140 / 255.0f, 1.0f};
    static constexpr engine::Color Lavender{230 / 255.0f, 230 / 255.0f, 250 / 255.0f, 1.0f};
    static constexpr engine::Color Lavenderblush{255 / 255.0f, 240 / 255.0f, 245 / 255.0f, 1.0f};
    static constexpr engine::Color LawnGreen{124 / 255.0f, 252 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color LemonChiffon{255 / 255.0f, 250 / 255.0f, 205 / 255.0f, 1.0f};
    static constexpr engine::Color LightBlue{173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1.0f};
    static constexpr engine::Color LightCoral{240 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
    static constexpr engine::Color LightCyan{224 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color LightGoldenodYellow{250 / 255.0f, 250 / 255.0f, 210 / 255.0f, 1.0f};
    static constexpr engine::Color LightGray{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1.0f};
    static constexpr engine::Color LightGreen{144 / 255.0f, 238 / 255.0f, 144 / 255.0f, 1.0f};
    static constexpr engine::Color LightPink{255 / 255.0f, 182 / 255.0f, 193 / 255.0f, 1.0f};
    static constexpr engine::Color LightSalmon{255 / 255.0f, 160 / 255.0f, 122 / 255.0f, 1.0f};
    static constexpr engine::Color LightSeaGreen{32 / 255.0f, 178 / 255.0f, 170 / 255.0f, 1.0f};
    static constexpr engine::Color LightSkyBlue{135 / 255.0f, 206 / 255.0f, 250 / 255.0f, 1.0f};
    static constexpr engine::Color LightSlateGray{119 / 255.0f, 136 / 255.0f, 153 / 255.0f, 1.0f};
    static constexpr engine::Color LightSteelBlue{176 / 255.0f, 196 / 255.0f, 222 / 255.0f, 1.0f};
    static constexpr engine::Color LightYellow{255 / 255.0f, 255 / 255.0f, 224 / 255.0f, 1.0f};
    static constexpr engine::Color Lime{0 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color LimeGreen{50 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f};
    static constexpr engine::Color Linen{250 / 255.0f, 240 / 255.0f, 230 / 255.0f, 1.0f};
    static constexpr engine::Color Magenta{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
    // Red at half brightness: hue 0 and saturation 1 are the same, and only the value drops to
    // about 0.5. Tinting with Maroon therefore gives the hue of a Red tint, but darker.
    static constexpr engine::Color Maroon{128 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color MediumAquaMarine{102 / 255.0f, 205 / 255.0f, 170 / 255.0f, 1.0f};
    static constexpr engine::Color MediumBlue{0 / 255.0f, 0 / 255.0f, 205 / 255.0f, 1.0f};
    static constexpr engine::Color MediumOrchid{186 / 255.0f, 85 / 255.0f, 211 / 255.0f, 1.0f};
    static constexpr engine::Color MediumPurple{147 / 255.0f, 112 / 255.0f, 219 / 255.0f, 1.0f};
    static constexpr engine::Color MediumSeaGreen{60 / 255.0f, 179 / 255.0f, 113 / 255.0f, 1.0f};
    static constexpr engine::Color MediumSlateBlue{123 / 255.0f, 104 / 255.0f, 238 / 255.0f, 1.0f};
    static constexpr engine::Color MediumSpringGreen{0 / 255.0f, 250 / 255.0f, 154 / 255.0f, 1.0f};
    static constexpr engine::Color MediumTurquoise{72 / 255.0f, 209 / 255.0f, 204 / 255.0f, 1.0f};
    static constexpr engine::Color MediumVioletRed{199 / 255.0f, 21 / 255.0f, 133 / 255.0f, 1.0f};
    static constexpr engine::Color MidnightBlue{25 / 255.0f, 25 / 255.0f, 112 / 255.0f, 1.0f};
    static constexpr engine::Color Mintcream{245 / 255.0f, 255 / 255.0f, 250 / 255.0f, 1.0f};
    static constexpr engine::Color MistyRose{255 / 255.0f, 228 / 255.0f, 225 / 255.0f, 1.0f};
    static constexpr engine::Color Moccasin{255 / 255.0f, 228 / 255.0f, 181 / 255.0f, 1.0f};
    static constexpr engine::Color NavajoWhite{255 / 255.0f, 222 / 255.0f, 173 / 255.0f, 1.0f};
    // Blue at half brightness, in the same way as Maroon is to Red.
    static constexpr engine::Color Navy{0 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1.0f};
    static constexpr engine::Color OldLace{253 / 255.0f, 245 / 255.0f, 230 / 255.0f, 1.0f};
    static constexpr engine::Color Olive{128 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color Olivedrab{107 / 255.0f, 142 / 255.0f, 35 / 255.0f, 1.0f};
    // Red is largest and blue is 0, so the hue is (165 / 255) / 6, about 0.108, between Red at 0
    // and Yellow at 0.167.
    static constexpr engine::Color Orange{255 / 255.0f, 165 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color Orangered{255 / 255.0f, 69 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color Orchid{218 / 255.0f, 112 / 255.0f, 214 / 255.0f, 1.0f};
    static constexpr engine::Color PaleGoldenRod{238 / 255.0f, 232 / 255.0f, 170 / 255.0f, 1.0f};
    static constexpr engine::Color PaleGreen{152 / 255.0f, 251 / 255.0f, 152 / 255.0f, 1.0f};
    static constexpr engine::Color PaleTurquoise{175 / 255.0f, 238 / 255.0f, 238 / 255.0f, 1.0f};
    static constexpr engine::Color PaleVioletred{219 / 255.0f, 112 / 255.0f, 147 / 255.0f, 1.0f};
    static constexpr engine::Color PapayaWhip{255 / 255.0f, 239 / 255.0f, 213 / 255.0f, 1.0f};
    static constexpr engine::Color PeachPuff{255 / 255.0f, 218 / 255.0f, 185 / 255.0f, 1.0f};
    static constexpr engine::Color Peru{205 / 255.0f, 133 / 255.0f, 63 / 255.0f, 1.0f};
    static constexpr engine::Color Pink{255 / 255.0f, 192 / 255.0f, 203 / 255.0f, 1.0f};
    static constexpr engine::Color Plum{221 / 255.0f, 160 / 255.0f, 221 / 255.0f, 1.0f};
    static constexpr engine::Color PowderBlue{176 / 255.0f, 224 / 255.0f, 230 / 255.0f, 1.0f};
    static constexpr engine::Color Purple{128 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1.0f};
    // Hue 0, where the wheel closes: HSVToRGB uses only the fraction of h, so a hue of 1 gives red
    // again.
    static constexpr engine::Color Red{255 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
    static constexpr engine::Color RosyBrown{188 / 255.0f, 143 / 255.0f, 143 / 255.0f, 1.0f};
    static constexpr engine::Color RoyalBlue{65 / 255.0f, 105 / 255.0f, 225 / 255.0f, 1.0f};
    static constexpr engine::Color SaddleBrown{139 / 255.0f, 69 / 255.0f, 19 / 255.0f, 1.0f};
    static constexpr engine::Color Salmon{250 / 255.0f, 128 / 255.0f, 114 / 255.0f, 1.0f};
    static constexpr engine::Color SandyBrown{244 / 255.0f, 164 / 255.0f, 96 / 255.0f, 1.0f};
    static constexpr engine::Color SeaGreen{46 / 255.0f, 139 / 255.0f, 87 / 255.0f, 1.0f};
    static constexpr engine::Color SeaShell{255 / 255.0f, 245 / 255.0f, 238 / 255.0f, 1.0f};
    static constexpr engine::Color Sienna{160 / 255.0f, 82 / 255.0f, 45 / 255.0f, 1.0f};
    static constexpr engine::Color Silver{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1.0f};
    static constexpr engine::Color SkyBlue{135 / 255.0f, 206 / 255.0f, 235 / 255.0f, 1.0f};
    static constexpr engine::Color SlateBlue{106 / 255.0f, 90 / 255.0f, 205 / 255.0f, 1.0f};
    static constexpr engine::Color SlateGray{112 / 255.0f, 128 / 255.0f, 144 / 255.0f, 1.0f};
    static constexpr engine::Color Snow{255 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1.0f};
    static constexpr engine::Color SpringGreen{0 / 255.0f, 255 / 255.0f, 127 / 255.0f, 1.0f};
    static constexpr engine::Color SteelBlue{70 / 255.0f, 130 / 255.0f, 180 / 255.0f, 1.0f};
    static constexpr engine::Color Tan{210 / 255.0f, 180 / 255.0f, 140 / 255.0f, 1.0f};
    // Cyan at half brightness; the hue stays 0.5.
    static constexpr engine::Color Teal{0 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
    static constexpr engine::Color Thistle{216 / 255.0f, 191 / 255.0f, 216 / 255.0f, 1.0f};
    static constexpr engine::Color Tomato{255 / 255.0f, 99 / 255.0f, 71 / 255.0f, 1.0f};
    static constexpr engine::Color Turquoise{64 / 255.0f, 224 / 255.0f, 208 / 255.0f, 1.0f};
    static constexpr engine::Color Violet{238 / 255.0f, 130 / 255.0f, 238 / 255.0f, 1.0f};
    static constexpr engine::Color Wheat{245 / 255.0f, 222 / 255.0f, 179 / 255.0f, 1.0f};
    // Index 136. GetColorAt also answers white for an unknown index, so a white result does not
    // prove that the index exists. As a Tint target at full strength it leaves a grey of the
    // original's brightness rather than the original colour.
    static constexpr engine::Color White{255 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color WhiteSmoke{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
    // Red and green tie, and either branch of RGBToHSV gives the same hue: 0 + 1 from red or 2 - 1
    // from green, both 1 / 6.
    static constexpr engine::Color Yellow{255 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
    // Index 139, the last web colour and the highest index that RandomColor without arguments may
    // draw.
    static constexpr engine::Color YellowGreen{154 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f};

    // Doubles as the upper limit for RandomColor and as the index of the first own colour, so web
    // colours must fill 0..139 without a gap.
    static constexpr int kWebColorCount = 140;
    // The 140 web colours plus two own ones. It sizes the built-in array, limits the indexes
    // accepted from the file and is the exact number of entries the file must supply. Raising it
    // without adding a built-in value still compiles, because an array with too few initialisers
    // fills its tail with default values.
    static constexpr int kColorCount = 142;
    // Passed to the engine's resources for reading and quoted in the error messages about bad rows
    // or a wrong count.
    static constexpr const char* kTableFile = "pelican_colors.csv";

    // Index 0..139: the web colours in alphabetical order; 140 ReunoYellow; 141 BestRed. Built on first
    // use from the table file; a missing or malformed file is logged and the built-in values are used.
    static const std::map<int, engine::Color>& ColorDictionary();
    // Opaque white outside 0..141.
    static engine::Color GetColorAt(int index);
    // A web colour (never one of the two own colours).
    static engine::Color RandomColor();
    // Each channel uniform between the same channel of both, bounds included.
    static engine::Color RandomColor(engine::Color min, engine::Color max);
    // Works out the full effect of the mode, then moves from originalColor towards it by
    // lerpAmount, clamped to 0..1. Tinting Gray with Red at 1 gives about (0.5, 0, 0), the
    // brightness of Gray in the hue of Red; at 0.5 it gives about (0.5, 0.25, 0.25), halfway
    // there.
    static engine::Color Colorize(ColoringMode coloringMode, engine::Color originalColor,
                                  engine::Color targetColor, float lerpAmount);

    // Hue, saturation and value in 0..1, and back (value may exceed 1 when hdr is set).
    static void RGBToHSV(engine::Color c, float& h, float& s, float& v);
    // By default v is taken as given; pass hdr = false to clamp it to 0..1. A hue outside 0..1
    // wraps round, while s is not limited from above. Alpha is always 1, so a caller that converts
    // a colour to HSV and back has to carry its alpha over separately.
    static engine::Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

}  // namespace Pelican::Utilities
