#include <cstdio>

int main() {
    std::puts("minigames: headless front end");
    return 0;
}
