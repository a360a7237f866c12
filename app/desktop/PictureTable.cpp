#include "app/desktop/PictureTable.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <unordered_map>

#include "app/desktop/PictureWords.h"

namespace desktop {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Whether a word is the keyword or its plural.
bool WordMatches(std::string_view word, std::string_view key) {
    if (word == key) return true;
    if (word.size() == key.size() + 1 && word.back() == 's' && word.substr(0, key.size()) == key) return true;
    if (word.size() == key.size() + 2 && EndsWith(word, "es") && word.substr(0, key.size()) == key)
        return true;
    if (key.size() > 1 && key.back() == 'y' && word.size() == key.size() + 2 && EndsWith(word, "ies") &&
        word.substr(0, key.size() - 1) == key.substr(0, key.size() - 1))
        return true;
    return false;
}

// Each thing's words, cut once.
struct Entry {
    std::vector<std::string_view> words;
    const PictureWords::Thing* thing = nullptr;
};

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        size_t space = text.find(' ');
        std::string_view w = text.substr(0, space);
        if (!w.empty()) out.push_back(w);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return out;
}

std::vector<Entry> Cut(std::span<const PictureWords::Thing> things) {
    std::vector<Entry> out;
    for (const PictureWords::Thing& t : things) out.push_back({Split(t.words), &t});
    return out;
}

const std::vector<Entry>& Things() {
    static const std::vector<Entry> entries = Cut(PictureWords::Things());
    return entries;
}
const std::vector<Entry>& Hints() {
    static const std::vector<Entry> entries = Cut(PictureWords::Hints());
    return entries;
}

// How well a keyword names the word at `i`: 5 two words written apart that make it ("X Ray"), 4 the word
// itself, 3 its plural ("glasses" are spectacles before they are two glasses), 2 a long keyword ending a
// longer word ("screamchicken"), 1 one inside it, 0 not at all.
int Strength(const std::vector<std::string>& words, size_t i, std::string_view key) {
    if (i > 0 && WordMatches(words[i - 1] + words[i], key)) return 5;
    const std::string& w = words[i];
    if (w == key) return 4;
    if (WordMatches(w, key)) return 3;
    // Inside a longer word with at least three letters to spare (no "witch" in "switch").
    if (key.size() < 5 || w.size() < key.size() + 3) return 0;
    if (EndsWith(w, key)) return 2;
    return w.find(key) != std::string::npos ? 1 : 0;
}

constexpr std::string_view kColours[] = {"red",    "green",  "blue",  "yellow", "pink",
                                         "purple", "orange", "white", "black",  "brown"};

bool IsColour(std::string_view word) {
    return std::find(std::begin(kColours), std::end(kColours), word) != std::end(kColours);
}

// The thing named furthest right in the name ("Tap_Hammer" is a hammer): the head of a compound comes last.
// A colour ("Ball_Orange") names a thing only when nothing else in the name does.
const PictureWords::Thing* Named(const std::vector<Entry>& entries, const std::vector<std::string>& words,
                                 bool colours) {
    for (size_t i = words.size(); i-- > 0;) {
        if (IsDigit(words[i].front())) continue;
        if (IsColour(words[i]) != colours) continue;
        const PictureWords::Thing* best = nullptr;
        int bestStrength = 0;
        for (const Entry& e : entries)
            for (std::string_view key : e.words)
                if (int strength = Strength(words, i, key); strength > bestStrength) {
                    best = e.thing;
                    bestStrength = strength;
                }
        if (best) return best;
    }
    return nullptr;
}

const PictureWords::Thing* Named(const std::vector<Entry>& entries, const std::vector<std::string>& words) {
    if (const PictureWords::Thing* thing = Named(entries, words, false)) return thing;
    return Named(entries, words, true);
}

// A series rung written in capitals is a word, not a picture.
bool IsWord(std::string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return IsUpper(c); });
}

// A numbered kind of a series ("Merge_Fruit_3" is the third fruit of the merge game's ladder).
std::string_view InSeries(const std::vector<std::string>& words) {
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        size_t at = i + 1;
        if (!IsDigit(words[at].front()) || words[at].size() > 4) continue;
        for (const PictureWords::Series& series : PictureWords::SeriesList()) {
            if (words[i] != series.word) continue;
            std::vector<std::string_view> pictures = Split(series.pictures);
            int n = std::stoi(words[at]) - series.first;
            if (pictures.empty() || n < 0) return {};
            return pictures[static_cast<size_t>(n) % pictures.size()];
        }
    }
    return {};
}

PictureTable::Choice Look(std::string_view name) {
    std::string lower = Lower(name);
    // A hub icon: its minigame's picture.
    if (lower.rfind("icon_", 0) == 0) {
        std::string_view picture = PictureTable::ForMinigame(std::string_view(lower).substr(5));
        if (!picture.empty()) return {picture};
    }
    std::vector<std::string> words = PictureTable::Words(name);
    auto has = [&words](std::string_view w) {
        return std::find(words.begin(), words.end(), w) != words.end();
    };
    // A frame's preview in the profile's list shows a face in it; the frame itself (over an avatar) stays
    // a ring.
    if (has("frame") && has("icon")) return {PictureTable::Face(name)};
    if (PictureTable::IsBackdrop(name)) return {};
    if (has("noti") || has("notification")) return {"🔴"};
    if (has("avatar")) return {PictureTable::Face(name)};
    if (std::string_view rung = InSeries(words); !rung.empty()) {
        if (IsWord(rung)) return {{}, 0.0f, rung};
        return {rung};
    }
    const PictureWords::Thing* thing = Named(Things(), words);
    if (!thing) thing = Named(Hints(), words);
    if (!thing) return {};
    return {thing->picture, thing->degrees, thing->word};
}

}  // namespace

std::vector<std::string> PictureTable::Words(std::string_view name) {
    std::vector<std::string> words;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) words.push_back(Lower(current));
        current.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (!IsAlnum(c)) {
            flush();
            continue;
        }
        if (!current.empty()) {
            char prev = current.back();
            bool nextLower = i + 1 < name.size() && IsLower(name[i + 1]);
            if ((IsDigit(c) != IsDigit(prev)) || (IsUpper(c) && IsLower(prev)) ||
                (IsUpper(c) && IsUpper(prev) && nextLower))
                flush();
        }
        current.push_back(c);
    }
    flush();
    return words;
}

PictureTable::Choice PictureTable::For(std::string_view name) {
    if (name.empty()) return {};
    // Names repeat frame after frame: each is looked up once (the answers point into the static tables).
    static std::unordered_map<std::string, Choice> known;
    auto it = known.find(std::string(name));
    if (it != known.end()) return it->second;
    if (known.size() > 8192) known.clear();
    Choice choice = Look(name);
    known.emplace(std::string(name), choice);
    return choice;
}

PictureTable::Choice PictureTable::ForSprite(std::string_view spriteName, std::string_view objectName) {
    if (Choice c = For(spriteName); c.named()) return c;
    // A sprite that is a backdrop or a part stays one, whatever its object is called.
    if (IsBackdrop(spriteName)) return {};
    return For(objectName);
}

bool PictureTable::NamesColour(std::string_view name) {
    std::vector<std::string> words = Words(name);
    return std::any_of(words.begin(), words.end(), [](const std::string& w) { return IsColour(w); });
}

bool PictureTable::NamesAvatar(std::string_view name) {
    std::vector<std::string> words = Words(name);
    return std::find(words.begin(), words.end(), "avatar") != words.end();
}

bool PictureTable::IsBackdrop(std::string_view name) {
    std::vector<std::string> words = Words(name);
    for (size_t i = 0, n = words.size(); i + 1 < n; ++i) words.push_back(words[i] + words[i + 1]);
    auto has = [&words](std::string_view w) {
        return std::find(words.begin(), words.end(), w) != words.end();
    };
    for (std::string_view backdrop : PictureWords::Backdrops())
        if (has(backdrop)) return true;
    // An icon of a part shows the part ("MakeUp_Body1_Icon").
    if (has("icon")) return false;
    for (std::string_view part : PictureWords::Parts())
        if (has(part)) return true;
    return false;
}

namespace {
constexpr float kLargest = 640.0f;
constexpr float kLongest = 3.5f;  // a strip is longer than this many times its width
}  // namespace

bool PictureTable::FitsThing(float width, float height) {
    if (!(width > 0.0f && height > 0.0f && width <= kLargest && height <= kLargest)) return false;
    return std::max(width, height) <= kLongest * std::min(width, height);
}

bool PictureTable::Fits(const Choice& choice, float width, float height) {
    if (!choice.named()) return false;
    // A word goes on any shape the size of a thing or a strip of one (a long rug), large enough to read.
    if (!choice) return std::min(width, height) >= 24.0f && std::max(width, height) <= 1.5f * kLargest;
    if (choice.degrees == 0.0f) return FitsThing(width, height);
    return width > 0.0f && height > 0.0f && width <= kLargest && height <= kLargest;
}

std::string_view PictureTable::ForMinigame(std::string_view word) {
    std::string key = Lower(word);
    for (const PictureWords::Tile& t : PictureWords::Tiles())
        if (t.word == key) return t.picture;
    return {};
}

std::string_view PictureTable::Face(std::string_view name) {
    // The number in the name picks the face, so avatar 3 always looks the same; a name without one is
    // hashed.
    size_t n = 0;
    bool digits = false;
    for (char c : name)
        if (IsDigit(c)) {
            n = n * 10 + static_cast<size_t>(c - '0');
            digits = true;
        }
    if (!digits)
        for (char c : name) n = n * 31 + static_cast<unsigned char>(c);
    std::span<const std::string_view> faces = PictureWords::Faces();
    return faces[n % faces.size()];
}

std::vector<std::string_view> PictureTable::AllPictures() {
    std::vector<std::string_view> out;
    for (const PictureWords::Thing& t : PictureWords::Things())
        if (!t.picture.empty()) out.push_back(t.picture);
    for (const PictureWords::Thing& t : PictureWords::Hints()) out.push_back(t.picture);
    for (const PictureWords::Series& series : PictureWords::SeriesList())
        for (std::string_view p : Split(series.pictures))
            if (!IsWord(p)) out.push_back(p);
    for (const PictureWords::Tile& t : PictureWords::Tiles()) out.push_back(t.picture);
    for (std::string_view f : PictureWords::Faces()) out.push_back(f);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace desktop
