// FMXStandIns: stand-ins for third-party FireMonkey components, as VCLStandIns has them for VCL: each
// class of the catalogue compiled in (its FireMonkey and RTL rows) becomes its nearest standard
// class, drawn with its nested objects in place of its placeholder; a non-visual one is answered
// invisible, an animation goes live. The user's mappings are the [FMX] section of standins.ini.
#include "plugins/bundled/fmxframework.h"
#include "plugins/sdk/loupeplugin.h"

namespace bundled {
std::vector<classlib::EmbeddedText> FMXStandInsCatalogue();
std::vector<classlib::EmbeddedText> FMXStandInsLooks();
} // namespace bundled

namespace {

// The standard classes too, after the catalogue: a stand-in's nested standard objects are created
// with it, not left as placeholders of classes this plug-in would not list.
bundled::StandInTable& Table() {
    static bundled::StandInTable& table = [&]() -> bundled::StandInTable& {
        bundled::StandInTable& t = bundled::CatalogueTable(
            bundled::FmxFramework(), bundled::FMXStandInsCatalogue(), bundled::FMXStandInsLooks());
        bundled::AddFmxClasses(t);
        return t;
    }();
    return table;
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return bundled::CatalogueClassList(Table());
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* container, unsigned char* errorBuffer, int maxLength) {
    return bundled::CatalogueSupply(Table(), className, objectBlock, container, errorBuffer, maxLength);
}
