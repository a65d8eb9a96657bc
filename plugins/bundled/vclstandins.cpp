// VCLStandIns: stand-ins for third-party components. Each class of the catalogue compiled in
// (class, ancestor, nearest standard class, kind) becomes its nearest standard class with its
// published properties read and its nested objects inside; a non-visual one is answered invisible.
// The user adds or overrides mappings in standins.ini in the settings folder, one "TMyEdit=TEdit" a
// line, read when the plug-in is loaded.
#include "plugins/bundled/standins.h"
#include "plugins/sdk/loupeplugin.h"

namespace bundled {
std::vector<classlib::EmbeddedText> VCLStandInsCatalogue();
std::vector<classlib::EmbeddedText> VCLStandInsLooks();
} // namespace bundled

namespace {

bundled::StandInTable& Table() {
    return bundled::CatalogueTable(bundled::VclFramework(), bundled::VCLStandInsCatalogue(),
                                   bundled::VCLStandInsLooks());
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return bundled::CatalogueClassList(Table());
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength) {
    return bundled::CatalogueSupply(Table(), className, objectBlock, placeholder, errorBuffer, maxLength);
}
