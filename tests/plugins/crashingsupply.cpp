// A plug-in that lists its classes well and crashes when asked for a control: TCrashOnCall by a
// segmentation fault, TAbortOnCall by abort(), for the discovery tests.
#include "plugins/sdk/loupeplugin.h"

#include <csignal>
#include <cstdlib>

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return new classlib::TMemoryStream(QByteArrayLiteral("TCrashOnCall\r\nTAbortOnCall\r\n"));
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL GetWinControlFromClass(const unsigned char* name,
                                                                                   classlib::TMemoryStream*,
                                                                                   classlib::TComponent*,
                                                                                   unsigned char*, int) {
    if (loupeplugin::FromShortString(name) == QLatin1StringView("TAbortOnCall"))
        std::abort();
    std::raise(SIGSEGV);
    return nullptr;
}
