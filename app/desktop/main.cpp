// Desktop front end: the game in a window. See DesktopOptions for the command line.
#include <cstdio>

#include "app/desktop/DesktopApp.h"
#include "app/desktop/DesktopOptions.h"

int main(int argc, char** argv) {
    desktop::DesktopOptions options = desktop::DesktopOptions::Parse(argc, argv);
    if (options.showHelp) {
        std::fputs(desktop::DesktopOptions::Usage(), stdout);
        return 0;
    }
    if (!options.ok()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "minigames: %s\n", e.c_str());
        std::fputs(desktop::DesktopOptions::Usage(), stderr);
        return 2;
    }
    desktop::DesktopApp app(options);
    return app.Run();
}
