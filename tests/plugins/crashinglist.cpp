// A plug-in whose class list crashes the process (a write through a null pointer), for the
// discovery tests: the program tries it in a child process and skips it.
#include "plugins/sdk/loupeplugin.h"

#include <csignal>

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    std::raise(SIGSEGV);
    return nullptr;
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL GetWinControlFromClass(const unsigned char*,
                                                                                   classlib::TMemoryStream*,
                                                                                   classlib::TComponent*,
                                                                                   unsigned char*, int) {
    return nullptr;
}
