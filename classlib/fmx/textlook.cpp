#include "classlib/fmx/stylepaint.h"

#include <cmath>
#include <iterator>

namespace fmx {

namespace {

using classlib::TPersistent;
using classlib::TValue;

using namespace Qt::Literals::StringLiterals;

// A StyledSettings element as written by any version ("ssSize" up to XE6, "Size" later).
QString SettingName(const QString& element) {
    if (element.size() > 2 && element.startsWith(QLatin1String("ss")) && element[2].isUpper())
        return element.mid(2);
    return element;
}

// The settings the style rules: those StyledSettings names. Unstored, it is FireMonkey's default:
// the font and its colour, but not Other (the alignments, WordWrap, Trimming), which forms write
// out whenever they give it to the style.
struct Styled {
    bool family = true, size = true, style = true, fontColor = true, other = false;
    bool stored = false;
};

Styled StyledOf(const TPersistent& object) {
    Styled styled;
    const TValue* v =
        object.HasStoredValue(u"StyledSettings"_s) ? object.Value(u"StyledSettings"_s) : nullptr;
    if (!v || v->type != TValue::Type::Set)
        return styled;
    styled.stored = true;
    QStringList names;
    for (const QString& element : v->set)
        names.append(SettingName(element).toLower());
    styled.family = names.contains(u"family"_s);
    styled.size = names.contains(u"size"_s);
    styled.style = names.contains(u"style"_s);
    styled.fontColor = names.contains(u"fontcolor"_s);
    styled.other = names.contains(u"other"_s);
    return styled;
}

Qt::Alignment HorzOf(const QString& ident, Qt::Alignment fallback) {
    if (ident.endsWith(QLatin1String("Center"), Qt::CaseInsensitive))
        return Qt::AlignHCenter;
    if (ident.endsWith(QLatin1String("Trailing"), Qt::CaseInsensitive))
        return Qt::AlignRight;
    if (ident.endsWith(QLatin1String("Leading"), Qt::CaseInsensitive))
        return Qt::AlignLeft;
    return fallback;
}

Qt::Alignment VertOf(const QString& ident, Qt::Alignment fallback) {
    if (ident.endsWith(QLatin1String("Center"), Qt::CaseInsensitive))
        return Qt::AlignVCenter;
    if (ident.endsWith(QLatin1String("Trailing"), Qt::CaseInsensitive))
        return Qt::AlignBottom;
    if (ident.endsWith(QLatin1String("Leading"), Qt::CaseInsensitive))
        return Qt::AlignTop;
    return fallback;
}

// One source of text settings: TextSettings (XE7 on) or the control itself (XE2 to XE6, whose Font
// and FontColor apply unless StyledSettings, XE4 on, names them).
struct Source {
    const TPersistent* owner; // holds FontColor, the alignments, WordWrap, Trimming
    const char* horz;         // HorzAlign / TextAlign
    const char* vert;         // VertAlign / VertTextAlign
    const char* color = "FontColor";
};

void ApplySimpleStyle(const QStringList& style, TextLook& look) {
    const auto has = [&](const char* s) {
        return style.contains(QString::fromLatin1(s), Qt::CaseInsensitive);
    };
    look.font.setBold(has("fsBold"));
    look.font.setItalic(has("fsItalic"));
    look.font.setUnderline(has("fsUnderline"));
    look.font.setStrikeOut(has("fsStrikeOut"));
}

qint32 Int32At(const QByteArray& bytes, int at) {
    return qint32(quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
                  quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24);
}

// StyleExt (10.x on): a byte of the simple styles (underline 4, strike-out 8), then weight, slant and
// stretch as 32-bit numbers of their enumerations (TFontWeight Thin..UltraBlack, TFontSlant
// Regular, Italic, Oblique).
void ApplyStyleExt(const QByteArray& bytes, TextLook& look) {
    if (bytes.size() < 9)
        return;
    static constexpr int kWeights[] = {100, 200, 300, 350, 400, 500, 600, 700, 800, 900, 950};
    const quint8 simple = quint8(bytes[0]);
    const qint32 weight = Int32At(bytes, 1);
    const qint32 slant = Int32At(bytes, 5);
    look.font.setUnderline(simple & 4);
    look.font.setStrikeOut(simple & 8);
    if (weight >= 0 && weight < qint32(std::size(kWeights)))
        look.font.setWeight(QFont::Weight(kWeights[weight]));
    look.font.setItalic(slant == 1 || slant == 2 || (simple & 2));
    if (simple & 1)
        look.font.setBold(true);
}

void ApplyFont(const TPersistent& font, const Styled& styled, TextLook& look) {
    if (!styled.family && font.HasStoredValue(u"Family"_s))
        look.font.setFamily(StyleFontFamily(font.StrValue(u"Family"_s)));
    if (!styled.size && font.HasStoredValue(u"Size"_s)) {
        const double size = stylepaint::NumberOf(font, u"Size"_s, 0);
        if (size > 0)
            look.font.setPixelSize(std::max(1, int(std::lround(size))));
    }
    if (styled.style)
        return;
    if (const TValue* style = font.HasStoredValue(u"Style"_s) ? font.Value(u"Style"_s) : nullptr;
        style && style->type == TValue::Type::Set)
        ApplySimpleStyle(style->set, look);
    if (const TValue* ext = font.HasStoredValue(u"StyleExt"_s) ? font.Value(u"StyleExt"_s) : nullptr;
        ext && ext->type == TValue::Type::Binary)
        ApplyStyleExt(ext->binary, look);
}

void ApplySource(const Source& source, const Styled& styled, TextLook& look) {
    const TPersistent& owner = *source.owner;
    if (owner.HasStoredValue(u"Font"_s) || owner.ClassInfo()->FindProp(u"Font"_s))
        if (const TPersistent* font = stylepaint::SubOf(owner, u"Font"_s))
            ApplyFont(*font, styled, look);
    if (!styled.fontColor && owner.HasStoredValue(QString::fromLatin1(source.color)))
        look.color = stylepaint::ColorOf(owner, QString::fromLatin1(source.color), look.color);
    if (styled.other)
        return;
    Qt::Alignment horz = look.alignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment vert = look.alignment & Qt::AlignVertical_Mask;
    if (owner.HasStoredValue(QString::fromLatin1(source.horz)))
        horz = HorzOf(owner.IdentValue(QString::fromLatin1(source.horz)), horz);
    if (owner.HasStoredValue(QString::fromLatin1(source.vert)))
        vert = VertOf(owner.IdentValue(QString::fromLatin1(source.vert)), vert);
    look.alignment = horz | vert;
    if (owner.HasStoredValue(u"WordWrap"_s))
        look.wordWrap = owner.BoolValue(u"WordWrap"_s);
    if (owner.HasStoredValue(u"Trimming"_s))
        look.ellipsis = !owner.IdentValue(u"Trimming"_s).endsWith(QLatin1String("None"), Qt::CaseInsensitive);
}

// What a class draws its text with before its stored settings: TText, a drawing object no style
// rules, centres and wraps; a label wraps (both store "WordWrap = False" when they do not).
struct TextDefaults {
    const char* className;
    bool ownAlignment; // else the style row's
    Qt::Alignment alignment;
    bool wordWrap;
    bool styled; // StyledSettings (or its default) rules the settings
    // The settings on the object itself (XE2 to XE6): alignment and colour as it names them.
    Source older;
};
constexpr TextDefaults kTextDefaults[] = {
    {"TText", true, Qt::AlignCenter, true, false, {nullptr, "HorzTextAlign", "VertTextAlign", "Color"}},
    {"TLabel", false, {}, true, true, {nullptr, "TextAlign", "VertTextAlign"}},
};

const TextDefaults* DefaultsOf(const classlib::TClassInfo* cls) {
    for (const TextDefaults& row : kTextDefaults)
        if (cls->InheritsFrom(QString::fromLatin1(row.className)))
            return &row;
    return nullptr;
}

} // namespace

TextLook TextLookOf(const classlib::TComponent& object, const StyleSet& set) {
    TextLook look;
    const QString family =
        set.platformFont.isEmpty() ? QString(set.fontFamily) : StyleFontFamily(QString(set.platformFont));
    look.font = QFont(family);
    look.font.setPixelSize(std::max(1, int(std::lround(set.fontSize))));
    look.color = set.text;
    const TextDefaults* defaults = DefaultsOf(object.ClassInfo());
    if (defaults && defaults->ownAlignment)
        look.alignment = defaults->alignment;
    else if (const StyleRow* row = FindStyleRow(set, object.ClassInfo()))
        look.alignment = row->textAlignment;
    if (defaults)
        look.wordWrap = defaults->wordWrap;

    const Styled styled =
        defaults && !defaults->styled ? Styled{false, false, false, false, false, true} : StyledOf(object);
    // The settings of XE2 to XE6 on the control itself: with no StyledSettings stored (XE2, XE3 had
    // none) they apply; where it is stored it rules them as it rules TextSettings.
    Styled older = styled;
    if (!styled.stored)
        older = Styled{false, false, false, false, false, false};
    Source own = defaults ? defaults->older : Source{nullptr, "TextAlign", "VertTextAlign"};
    own.owner = &object;
    ApplySource(own, older, look);
    if (object.ClassInfo()->FindProp(u"TextSettings"_s))
        if (const TPersistent* settings = stylepaint::SubOf(object, u"TextSettings"_s))
            ApplySource({settings, "HorzAlign", "VertAlign"}, styled, look);
    return look;
}

} // namespace fmx
