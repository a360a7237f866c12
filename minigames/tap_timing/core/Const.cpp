/*
 * Holds the bot name table and draws one entry from it with the engine's random generator.
 */
#include "minigames/tap_timing/core/Const.h"

#include "engine/core/Engine.h"

namespace MiniGame::HorseRacing {

// The size is fixed at 50: a shorter list would leave null entries, which cannot be turned into a
// std::string.
const std::array<const char*, 50> Const::names = {
    "James",  "Mary",     "John",    "Emma",   "Robert",  "Olivia", "Michael", "Sophia", "William", "Ava",
    "David",  "Isabella", "Richard", "Mia",    "Joseph",  "Amelia", "Thomas",  "Harper", "Charles", "Evelyn",
    "Daniel", "Abigail",  "Matthew", "Emily",  "Anthony", "Ella",   "Mark",    "Grace",  "Paul",    "Chloe",
    "Steven", "Lily",     "Andrew",  "Hannah", "Joshua",  "Zoe",    "Kevin",   "Nora",   "Brian",   "Lucy",
    "George", "Alice",    "Edward",  "Ruby",   "Ryan",    "Stella", "Jacob",   "Clara",  "Henry",   "Ivy"};

std::string Const::GetRandomName() {
    engine::Engine* e = engine::Engine::Current();
    // The upper bound is excluded, giving indexes 0 to 49; without an engine the first name is
    // used. Draws are independent, so two bots can share a name.
    int i = e ? e->random().Range(0, static_cast<int>(names.size())) : 0;
    return names[static_cast<size_t>(i)];
}

}  // namespace MiniGame::HorseRacing
