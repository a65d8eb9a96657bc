// A plug-in whose class list raises a C++ exception, for the discovery tests.
#include "plugins/sdk/loupeplugin.h"

#include <stdexcept>

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    throw std::runtime_error("class list not ready");
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL GetWinControlFromClass(const unsigned char*,
                                                                                   classlib::TMemoryStream*,
                                                                                   classlib::TComponent*,
                                                                                   unsigned char*, int) {
    return nullptr;
}
