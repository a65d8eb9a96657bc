// FMXStandard: the standard FireMonkey classes fmxloupe does not count as known. The class library's
// own component classes are found in its schema, so that a class declared there later is supplied
// too: each is read with its nested objects and drawn in place of its placeholder; a component
// without a look (a timer, a media player, an action) is answered invisible, and an effect or an
// animation goes live into the control it acts on. Beyond them, the non-visual classes the class
// library lacks (FireDAC, LiveBindings, REST, tethering, sensors, ...; the table shared with
// VCLStandard) and TBindNavigator, a navigator bar.
#include "plugins/bundled/fmxframework.h"
#include "plugins/sdk/loupeplugin.h"

namespace bundled {
std::vector<classlib::EmbeddedText> FMXStandardNonVisual();
}

namespace {

using bundled::Kind;
using namespace Qt::Literals::StringLiterals;

// Visual standard classes the class library lacks, and the class each is drawn as.
constexpr std::pair<const char*, const char*> kVisual[] = {
    {"TBindNavigator", "TToolBar"},
};

bundled::StandInTable& Table() {
    static bundled::StandInTable table = [] {
        bundled::StandInTable t(bundled::FmxFramework());
        bundled::AddFmxClasses(t);
        for (const auto& [name, standard] : kVisual)
            t.Add({QLatin1String(name), QLatin1String(standard), Kind::Visual, QString()});
        t.AddNonVisual(bundled::FMXStandardNonVisual());
        return t;
    }();
    return table;
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return bundled::ClassListStream(Table().Names());
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* container, unsigned char* errorBuffer, int maxLength) {
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        Table().Install(u"FMXStandard"_s, QString());
        return Table().Supply(loupeplugin::FromShortString(className), *objectBlock, container);
    });
}
