// A plug-in that ends the process checking a form: TAbortingGauge aborts it (a crash, as a fault in a
// real plug-in would), TExitingGauge exits with code 3. For the test of --check's worker processes.
#include "plugins/sdk/loupeplugin.h"

#include <cstdlib>

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return new classlib::TMemoryStream(QByteArrayLiteral("TAbortingGauge\r\nTExitingGauge\r\n"));
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL GetWinControlFromClass(
    const unsigned char* className, classlib::TMemoryStream*, classlib::TComponent*, unsigned char*, int) {
    if (loupeplugin::FromShortString(className) == QLatin1String("TExitingGauge"))
        std::_Exit(3);
    std::abort();
}
