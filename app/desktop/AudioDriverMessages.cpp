#include "app/desktop/AudioDriverMessages.h"

#include <dlfcn.h>

namespace desktop {

namespace {

// The library's error handler type: file, line, function, error number, then a printf format and its values.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(ErrorHandler);

void Ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAudioDriverMessages() {
    // The audio layer loads the same library by name later on and shares this copy and its handler.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&Ignore);
}

}  // namespace desktop
