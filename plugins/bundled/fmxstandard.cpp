// FMXStandard: the standard FireMonkey classes fmxloupe does not count as known. The class library's
// own component classes are found in its schema, so that a class declared there later is supplied
// too: each is read with its nested objects and drawn in place of its placeholder; a component
// without a look (a timer, a media player, an action) is answered invisible, and an effect or an
// animation goes live into the control it acts on. Beyond them, the non-visual classes the class
// library lacks (FireDAC, LiveBindings, REST, tethering, sensors, ...; the table shared with
// VCLStandard) and TBindNavigator, a navigator bar.
#include "classlib/textencoding.h"
#include "plugins/bundled/fmxframework.h"
#include "plugins/sdk/loupeplugin.h"

#include <QRegularExpression>

namespace bundled {
std::vector<classlib::EmbeddedText> FMXStandardNonVisual();
}

namespace {

using bundled::Kind;
using namespace Qt::Literals::StringLiterals;

// A navigator's buttons as FireMonkey's default style shows them (glyphs as characters), in their
// order; VisibleButtons chooses among them.
struct NavigatorButton {
    const char* name;  // its element of VisibleButtons
    const char* glyph; // the button's text, as a form text writes it
    bool byDefault;    // shown when the text gives no VisibleButtons
};
constexpr NavigatorButton kNavigatorButtons[] = {
    {"nbFirst", "'|'#9664", true}, {"nbPrior", "#9664", true},         {"nbNext", "#9654", true},
    {"nbLast", "#9654'|'", true},  {"nbInsert", "'+'", true},          {"nbDelete", "#8722", true},
    {"nbEdit", "#9650", true},     {"nbPost", "#10003", true},         {"nbCancel", "#10007", true},
    {"nbRefresh", "#8635", true},  {"nbApplyUpdates", "#8681", false}, {"nbCancelUpdates", "#8630", false},
};

// The navigator's text with its buttons as nested speed buttons, side by side over its width.
QByteArray WithNavigatorButtons(const QByteArray& text) {
    const QString block = classlib::DecodeAnsi(text);
    static const QRegularExpression visible(u"^  VisibleButtons = \\[([^\\]]*)\\]"_s,
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression width(u"^  Size.Width = ([0-9.]+)"_s,
                                          QRegularExpression::MultilineOption);
    const auto chosen = visible.match(block);
    const QStringList names = chosen.captured(1).split(u',', Qt::SkipEmptyParts);
    QStringList shown;
    for (const NavigatorButton& b : kNavigatorButtons)
        if (chosen.hasMatch() ? names.contains(QLatin1String(b.name), Qt::CaseInsensitive) ||
                                    names.contains(u" "_s + QLatin1String(b.name), Qt::CaseInsensitive)
                              : b.byDefault)
            shown.append(QLatin1String(b.glyph));
    if (shown.isEmpty())
        return text;
    const auto w = width.match(block);
    const double each = (w.hasMatch() ? w.captured(1).toDouble() : 240.0) / double(shown.size());
    QString buttons;
    for (qsizetype i = 0; i < shown.size(); ++i)
        buttons += u"  object NavButton%1: TSpeedButton\r\n    Align = Left\r\n    Size.Width = %2\r\n"
                   u"    Size.PlatformDefault = False\r\n    Text = %3\r\n  end\r\n"_s.arg(i)
                       .arg(each)
                       .arg(shown[i]);
    // before the object's closing line
    const qsizetype end = block.lastIndexOf(u"end"_s);
    return classlib::EncodeAnsi(block.left(end) + buttons + block.mid(end));
}

// Standard classes the class library lacks, and the class each is drawn as: Auto takes the kind of
// that class (a 3D object has no look on a 2D form, an animation acts on its parent).
struct VisualRow {
    const char* className;
    const char* standard;
    Kind kind;
    QByteArray (*completed)(const QByteArray& text);
};
constexpr VisualRow kVisual[] = {
    {"TBindNavigator", "TToolBar", Kind::Visual, WithNavigatorButtons},
    {"TPresentedScrollBox", "TScrollBox", Kind::Visual, nullptr},
    {"TImage3D", "TPlane", Kind::Auto, nullptr},
    {"TLayout3D", "TDummy", Kind::Auto, nullptr},
    {"TBitmapListAnimation", "TFloatAnimation", Kind::Auto, nullptr},
};

bundled::StandInTable& Table() {
    static bundled::StandInTable table = [] {
        bundled::StandInTable t(bundled::FmxFramework());
        bundled::AddFmxClasses(t);
        for (const VisualRow& r : kVisual)
            t.Add({QLatin1String(r.className), QLatin1String(r.standard), r.kind, r.completed});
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
