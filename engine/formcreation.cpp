#include "engine/formcreation.h"

#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/modal.h"
#include "classlib/reader.h"
#include "classlib/schema.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/uihooks.h"
#include "classlib/undrawnparts.h"
#include "engine/classsupply.h"
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/formwalk.h"
#include "engine/inheritance.h"
#include "engine/knownclasses.h"
#include "engine/pipeline.h"
#include "engine/valuelines.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace engine {

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

// Each entry becomes one line, the last one included, so the parser's line n is entry n - 1. The
// line numbers in errors and marks depend on this.
QByteArray JoinLines(const classlib::TStringList& text) {
    QString joined;
    for (int i = 0; i < text.Count(); ++i)
        joined += text[i] + u"\r\n"_s;
    return joined.toUtf8(); // the parser reads UTF-8, so every character of the text survives
}

// Sets a property the class publishes; a class without it is left alone.
void SetIfPublished(TComponent* c, const QString& name, const TValue& value) {
    if (c->ClassInfo()->FindProp(name))
        c->SetValue(name, value);
}

// Settings the main scan deletes from the working text, taken from the text as read instead.
constexpr std::array kSettingsAsRead = {"ShowCaption"_L1, "DrawingStyle"_L1};

// Signs of FireMonkey in a form text: classes VCL does not have, and properties of FMX controls.
constexpr std::array kFireMonkeyClasses = {
    "TLayout"_L1,        "TRectangle"_L1,      "TStyleBook"_L1,      "TText"_L1,         "TCircle"_L1,
    "TEllipse"_L1,       "TRoundRect"_L1,      "TGlyph"_L1,          "TScaledLayout"_L1, "TVertScrollBox"_L1,
    "THorzScrollBox"_L1, "TFloatAnimation"_L1, "TColorAnimation"_L1, "TShadowEffect"_L1, "TGlowEffect"_L1,
    "TMultiView"_L1,     "TTabItem"_L1,        "TListBoxItem"_L1,    "TExpander"_L1,     "TCornerButton"_L1,
    "TArcDial"_L1,       "TAniIndicator"_L1,   "TCalloutPanel"_L1,   "TSwitch"_L1,       "TComboEdit"_L1,
};
constexpr std::array kFireMonkeyProperties = {
    "Position.X"_L1,           "Position.Y"_L1,       "Size.Width"_L1,          "Size.Height"_L1,
    "Size.PlatformDefault"_L1, "StyledSettings"_L1,   "StyleLookup"_L1,         "TextSettings.Font.Size"_L1,
    "MultiResBitmap"_L1,       "FormFactor.Width"_L1, "DesignerMasterStyle"_L1,
};
// An FMX image list's collections; a VCL action names its destination control with the same key.
constexpr std::array kFireMonkeyCollections = {"Source"_L1, "Destination"_L1};

// The match is exact and case-sensitive, and a dotted key such as "Size.Width" must agree as a
// whole.
template <std::size_t N> bool IsOneOf(const QString& text, const std::array<QLatin1StringView, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](QLatin1StringView name) { return text == name; });
}

// The component that the text names name: the form's own, or one of the frame it carries.
TComponent* FindNamed(TComponent* form, const QString& name) {
    // The form's own component wins over one of the same name in a frame, and among several frames
    // the first in component order wins.
    if (TComponent* found = form->FindComponent(name))
        return found;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (TComponent* c = form->Components(i); c->ClassName() == "TFrame"_L1)
            if (TComponent* found = c->FindComponent(name))
                return found;
    return nullptr;
}

// The value of "Name = value" as the property's type takes it; nothing when it does not fit.
std::optional<TValue> SettingValue(const classlib::TPropInfo& prop, const QString& text) {
    // Boolean and enumeration properties are the kinds handled. An identifier that the enumeration
    // does not list is refused here instead of reaching SetValue.
    const TValue value = classlib::ParseSchemaValue(text);
    switch (prop.type->kind) {
    case classlib::TTypeKind::Boolean:
        return value.type == TValue::Type::Boolean ? std::optional(value) : std::nullopt;
    case classlib::TTypeKind::Enumeration:
        return value.type == TValue::Type::Ident && prop.type->IdentOrdinal(value.text) >= 0
                   ? std::optional(value)
                   : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

void ApplySettingsAsRead(TComponent* form, const classlib::TStringList& org) {
    // One enclosing object. An unnamed object has an empty name and class, and its settings are
    // passed over.
    struct Open {
        int indent;
        QString name, className;
    };
    std::vector<Open> objects; // the headers enclosing the current line
    // Starts below the root's header, so the root is never on the stack and its own settings are
    // not applied here.
    for (int i = 1; i < org.Count(); ++i) {
        const QString& line = org[i];
        const int indent = LeadingBlanks(line);
        // A line at or left of the innermost header's indent ends that object. An end line closes
        // exactly the object at its own indent; another line closes every object whose end is
        // missing. Blank lines close nothing, as their indent says nothing about nesting.
        while (!objects.empty() && indent <= objects.back().indent && !IsBlankLine(line)) {
            if (IsEndLine(line) && indent == objects.back().indent) {
                objects.pop_back();
                break;
            }
            objects.pop_back(); // an object without its end line
        }
        if (IsComponentHeader(line)) {
            const QString name = HeaderName(line);
            objects.push_back({indent, name, name.isEmpty() ? QString() : HeaderClassText(line)});
            continue;
        }
        // An object's own properties stand exactly two blanks deeper than its header: under a
        // header at indent 2 a key at indent 4 counts, while one at indent 8 inside a collection
        // item does not.
        if (objects.empty() || indent != objects.back().indent + 2 || !IsPropertyLine(line))
            continue;
        const QString key = PropertyKey(line);
        if (!IsOneOf(key, kSettingsAsRead) || objects.back().name.isEmpty())
            continue;
        TComponent* c = FindNamed(form, objects.back().name);
        // The component found by name may be of another class than the text says, for instance one
        // of the same name elsewhere; the setting is not meant for it.
        if (!c || c->ClassName().compare(objects.back().className, Qt::CaseInsensitive) != 0)
            continue;
        const classlib::TPropInfo* prop = c->ClassInfo()->FindProp(key);
        if (!prop)
            continue;
        if (const std::optional<TValue> value =
                SettingValue(*prop, line.mid(line.indexOf(u'=') + 1).trimmed()))
            c->SetValue(*prop, *value);
    }
}

QString FireMonkeySign(const classlib::TStringList& org) {
    for (int i = 0; i < org.Count(); ++i) {
        const QString& line = org[i];
        // The first line counts as a header as soon as it has a colon, whatever word it begins
        // with.
        if (IsObjectLine(line) || (i == 0 && line.contains(u':'))) {
            const QString cls = HeaderClassText(line);
            if (IsOneOf(cls, kFireMonkeyClasses))
                return u"Line "_s + QString::number(i + 1) + u": "_s + cls;
        } else if (IsPropertyLine(line)) {
            const QString key = PropertyKey(line);
            if (IsOneOf(key, kFireMonkeyProperties) ||
                (IsOneOf(key, kFireMonkeyCollections) && line.contains(u'<')))
                return u"Line "_s + QString::number(i + 1) + u": "_s + key;
        }
    }
    return {};
}

QByteArray FormTextToBinary(const classlib::TStringList& text) {
    // The joined bytes are a temporary that lives until the end of this full expression, so they
    // outlast the conversion that reads them.
    return QByteArray::fromStdString(
        classlib::streaming::ObjectTextToBinary(classlib::StdView(JoinLines(text))));
}

// Converts like the overload above and also fills marks, which ReadErrorAsRead needs to turn a
// stream offset into a line.
QByteArray FormTextToBinary(const classlib::TStringList& text,
                            std::vector<classlib::streaming::StreamLineMark>& marks) {
    return QByteArray::fromStdString(
        classlib::streaming::ObjectTextToBinary(classlib::StdView(JoinLines(text)), marks));
}

void RefuseNonForm(const classlib::TStringList& text) {
    if (BuildFormOutline(text).empty())
        FormTextToBinary(text);
}

std::vector<classlib::TSkippedItem> CreateFormFromStream(const QByteArray& stream, bool isFrame,
                                                         const Dialect& dialect, TComponent*& formDyna,
                                                         qsizetype* itemOffset,
                                                         std::vector<classlib::TSkippedItem>* skipped,
                                                         QStringList* standIns) {
    classlib::TReader reader(stream);
    reader.SetSkipUnreadable(skipped != nullptr);
    const auto done = [&] {
        if (skipped)
            *skipped = reader.Skipped();
        if (standIns)
            *standIns = reader.StandIns();
        return reader.LimitNotices();
    };
    try {
        formDyna = classlib::CreateComponent(QString(dialect.formClass),
                                             dialect.formOwnedByMainForm ? classlib::MainForm() : nullptr);
        if (!isFrame) {
            reader.ReadRootComponent(formDyna);
            return done();
        }
        TComponent* frame = classlib::CreateComponent(u"TFrame"_s, formDyna);
        reader.ReadRootComponent(frame);
        frame->SetParentComponent(formDyna);
        frame->SetValue(u"Visible"_s, TValue::Bool(true));
        formDyna->Loaded(); // the carrier was not read from the stream
        return done();
    } catch (...) {
        if (itemOffset)
            *itemOffset = reader.ItemOffset();
        if (skipped)
            *skipped = reader.Skipped();
        if (standIns)
            *standIns = reader.StandIns();
        throw;
    }
}

// Measures how far the root's direct children reach to the right and down. Gives nothing when the
// root states a size itself, and 0 by 0 when no child has an extent. A child with Left 16, Top 8,
// Width 120 and Height 25 gives 136 by 33.
std::optional<QSize> UnsizedRootReach(const classlib::TStringList& org) {
    // A line "  Name = value" at indent of the object begun on the line before it.
    const auto value = [](const QString& line, int indent, QLatin1StringView key) -> std::optional<double> {
        // The key must be followed directly by " = ", so "Left" does not match a longer key that
        // begins with it.
        if (LeadingBlanks(line) != indent || !QStringView(line).mid(indent).startsWith(key) ||
            !QStringView(line).mid(indent + key.size()).startsWith(u" = "))
            return std::nullopt;
        // A value that is not a number counts as absent.
        bool ok = false;
        const double number = line.mid(indent + key.size() + 3).trimmed().toDouble(&ok);
        return ok ? std::optional<double>(number) : std::nullopt;
    };
    static constexpr QLatin1StringView kRootSizes[] = {"ClientWidth"_L1, "ClientHeight"_L1, "Width"_L1,
                                                       "Height"_L1};
    static constexpr QLatin1StringView kXs[] = {"Left"_L1, "Position.X"_L1};
    static constexpr QLatin1StringView kYs[] = {"Top"_L1, "Position.Y"_L1};
    static constexpr QLatin1StringView kWidths[] = {"Width"_L1, "Size.Width"_L1};
    static constexpr QLatin1StringView kHeights[] = {"Height"_L1, "Size.Height"_L1};
    const auto first = [&](const QString& line, int indent, std::span<const QLatin1StringView> keys) {
        for (const QLatin1StringView key : keys)
            if (const auto v = value(line, indent, key))
                return v;
        return std::optional<double>();
    };
    double right = 0, bottom = 0;
    double x = 0, y = 0, w = 0, h = 0;
    bool inChild = false;
    for (int i = 1; i < org.Count(); ++i) {
        const QString& line = org[i];
        const int indent = LeadingBlanks(line);
        // One size property of the root is enough to stop, even if it covers a single direction.
        if (indent == 2 && !inChild && first(line, 2, kRootSizes))
            return std::nullopt;
        if (indent == 2 && IsComponentHeader(line)) {
            inChild = true;
            // Reset for each child, so a child without a position or size counts as 0 there and
            // does not inherit its sibling's numbers.
            x = y = w = h = 0;
        } else if (indent == 2 && inChild && QStringView(line).trimmed() == u"end") {
            // The child's extent counts once its end line is reached, when all four values are
            // known whatever their order.
            inChild = false;
            right = std::max(right, x + w);
            bottom = std::max(bottom, y + h);
        } else if (inChild && indent == 4) {
            // Each pair of names covers both libraries' spelling, such as "Left" and "Position.X".
            // Indent 4 keeps out grandchildren, whose properties stand deeper.
            const std::pair<std::span<const QLatin1StringView>, double*> fields[] = {
                {kXs, &x}, {kYs, &y}, {kWidths, &w}, {kHeights, &h}};
            for (const auto& [keys, target] : fields)
                if (const auto v = first(line, 4, keys)) {
                    *target = *v;
                    break;
                }
        }
    }
    // Limited before the conversion, because a double outside the range of int must not be cast.
    // Fractions round up, so 135.5 becomes 136 and nothing is cut off.
    return QSize(int(std::ceil(std::clamp(right, 0.0, 100000.0))),
                 int(std::ceil(std::clamp(bottom, 0.0, 100000.0))));
}

void SizeUnsizedRoot(TComponent* form, const classlib::TStringList& org) {
    const std::optional<QSize> reach = UnsizedRootReach(org);
    // QSize is empty when either side is 0 or less, so a reach in one direction alone changes
    // nothing.
    if (!reach || reach->isEmpty())
        return;
    constexpr int kMargin = 8;
    // The form is enlarged, never shrunk: a reach of 136 asks for 144, and a client width of 144
    // or more stays.
    for (const auto& [property, extent] :
         {std::pair{u"ClientWidth"_s, reach->width()}, std::pair{u"ClientHeight"_s, reach->height()}})
        if (form->ClassInfo()->FindProp(property) && form->IntValue(property) < extent + kMargin)
            form->SetValue(property, TValue::Int(extent + kMargin));
}

void FinishForm(TComponent* form, const RewriteResult& rewrite, const QString& fileName,
                const Dialect& dialect) {
    form->SetValue(u"Caption"_s, TValue::Str((rewrite.isFrame ? u"Frame : "_s : u"Form : "_s) +
                                             rewrite.rootClass + u" in "_s + QFileInfo(fileName).fileName()));
    SetIfPublished(form, u"BorderStyle"_s, TValue::Id(u"bsSizeable"_s));
    SetIfPublished(form, u"BorderIcons"_s, TValue::SetOf({u"biSystemMenu"_s}));
    SetIfPublished(form, u"Position"_s, TValue::Id(QString(dialect.designedPosition)));

    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* c = form->Components(i);
        if (dialect.bitBtnKindCustom && c->ClassName() == "TBitBtn"_L1)
            c->SetValue(u"Kind"_s, TValue::Id(u"bkCustom"_s));
        const bool listLike = std::any_of(dialect.emptyListClasses.begin(), dialect.emptyListClasses.end(),
                                          [&](QLatin1StringView cls) { return c->ClassName() == cls; });
        if (listLike)
            if (auto* items = dynamic_cast<classlib::TStrings*>(c->SubObject(u"Items"_s));
                items && items->Lines().IsEmpty())
                items->Lines().Add(u" "_s);
    }

    if (form->IntValue(u"Height"_s) == 0) {
        form->SetValue(u"Height"_s, TValue::Int(600));
        form->SetValue(u"Width"_s, TValue::Int(800));
    }
    // A form keeps its client size: it is drawn without a window frame, so nothing is added for one.
    if (rewrite.isFrame && dialect.frameCarrierAutoSize)
        form->SetValue(u"AutoSize"_s, TValue::Bool(true));
}

bool IsUndrawnPartLine(const QString& entry) {
    return entry.startsWith(kUndrawnPartPrefix);
}

QStringList UndrawnPartLines(TComponent* form) {
    QStringList lines, classes;
    ForEachFormMember(form, [&](TComponent* c, TComponent*, FormMember) {
        if (const auto* parts = dynamic_cast<const classlib::IUndrawnParts*>(c))
            for (const QString& cls : parts->Undrawn())
                if (!classes.contains(cls, Qt::CaseInsensitive)) {
                    classes.append(cls);
                    lines.append(kUndrawnPartPrefix + cls + u" ("_s + c->Name() + u") nicht gezeichnet"_s);
                }
    });
    return lines;
}

namespace {

// The programs register the reader's classes when they install the class library; a caller that
// installed the library itself (a test, a benchmark) has them registered with its first form.
void PrepareClasses(const Dialect& dialect) {
    // Runs before every load, so both registrations have to cope with being repeated.
    RegisterKnownClasses(dialect);
    RegisterReaderClasses(dialect);
}

} // namespace

// On success the form stays in FormDyna and belongs to the caller.
bool TDFMView::GetDynaForm(const QString& Filename, bool RunTimeView) {
    PrepareClasses(dialect());
    return ShowDynaFormModalPrim(Filename, RunTimeView);
}

bool TDFMView::ShowDynaFormModal(const QString& Filename, bool RuntimeView) {
    PrepareClasses(dialect());
    const bool loaded = ShowDynaFormModalPrim(Filename, RuntimeView);
    // The form lives just for this call: one that cannot run modally is deleted without being
    // shown, and FormDyna is reset so that no dangling pointer remains. After a failed load
    // FormDyna stays as the load left it.
    if (loaded) {
        if (auto* modal = dynamic_cast<classlib::IModalForm*>(FormDyna))
            modal->ShowModal();
        delete FormDyna;
        FormDyna = nullptr;
    }
    return loaded;
}

bool TDFMView::ShowDynaFormModalPrim(const QString& Filename, bool RuntimeView) {
    offered_.clear(); // the lists of the last load are cleared by PrepareFormText
    supplied_.clear();
    FormDyna = nullptr; // the caller frees the previous form
    classlib::SetDesigning(!RuntimeView);
    // A damaged binary form shows what it holds around the damage; the missing list names each place.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{Lists.SalvageDamaged, std::exchange(Lists.SalvageDamaged, true)};
    const PreparedForm prepared = PrepareFormText(Lists, Filename, RewriteOptions{RuntimeView, TextWidth});
    Lists.RootClass = prepared.result.rootClass;
    for (const QString& damage : Lists.StreamDamage)
        Lists.slMissing.Add(ErrorLine(damage));
    // Errors name the lines and objects of the file, not those of the rewritten text.
    std::vector<classlib::streaming::StreamLineMark> marks;
    QByteArray stream;
    try {
        stream = FormTextToBinary(prepared.text, marks);
    } catch (const classlib::EParserError& e) {
        // A parse error reaches the caller, naming the file an ancestor's or frame's line came from.
        const classlib::EParserError asRead = ParserErrorAsRead(e, prepared.text);
        if (Lists.LineOrigins.empty())
            throw asRead;
        throw classlib::EParserError(LinesInFiles(Lists, asRead.message()), asRead.line());
    }
    qsizetype itemOffset = -1;
    std::vector<classlib::TSkippedItem> skipped;
    const NamesAsRead names{prepared.text, Lists.slOrgDFM, prepared.result.rootName};
    const auto listSkipped = [&] {
        for (const classlib::TSkippedItem& item : skipped) {
            SkippedItems.append(
                ErrorLine(LinesInFiles(Lists, ReadErrorAsRead(item.message, item.offset, marks, names))));
            Lists.slMissing.Add(SkippedItems.back());
        }
    };
    // A form of another program's library: the message says which program shows it.
    // A lenient load names it among what it left out.
    const auto nameFireMonkey = [&](bool leftOut) {
        if (!dialect().namesFireMonkeyContent)
            return;
        if (const QString sign = FireMonkeySign(Lists.slOrgDFM); !sign.isEmpty()) {
            const QString line = ErrorLine(u"The form holds FireMonkey components ("_s + sign +
                                           u"); fmxloupe shows FireMonkey forms"_s);
            Lists.slMissing.Add(line);
            if (leftOut)
                SkippedItems.append(line);
        }
    };
    SkippedItems.clear();
    QStringList standIns;
    // An action of another library, read as a plain action, is a class this program lacks.
    const auto listStandIns = [&] {
        for (const QString& cls : standIns)
            Lists.slMissing.Add(cls);
    };
    try {
        // A form cut at a limit still shows what fits; the missing list says what was cut.
        for (const classlib::TSkippedItem& notice :
             CreateFormFromStream(stream, prepared.result.isFrame, dialect(), FormDyna, &itemOffset,
                                  Lenient ? &skipped : nullptr, &standIns))
            Lists.slMissing.Add(
                ErrorLine(LinesInFiles(Lists, ReadErrorAsRead(notice.message, notice.offset, marks, names))));
    } catch (const classlib::Exception& e) {
        MarkMadePlaceholders(dialect(), Lists.slUnknownClassesOffset, FormDyna);
        listStandIns();
        listSkipped();
        Lists.slMissing.Add(
            ErrorLine(LinesInFiles(Lists, ReadErrorAsRead(e.message(), itemOffset, marks, names))));
        nameFireMonkey(false);
        return false;
    }
    MarkMadePlaceholders(dialect(), Lists.slUnknownClassesOffset, FormDyna);
    listStandIns();
    listSkipped();
    if (!skipped.empty())
        nameFireMonkey(true);
    {
        // The form's settings change one by one; its controls are placed once, after the last.
        classlib::TLoadedBatch batch(true);
        ApplySettingsAsRead(FormDyna, Lists.slOrgDFM);
        if (!prepared.result.isFrame)
            SizeUnsizedRoot(FormDyna, Lists.slOrgDFM);
        FinishForm(FormDyna, prepared.result, Filename, dialect());
        batch.Run();
    }
    // What the form's look uses and nothing here draws is named, the form drawn without it.
    Lists.UndrawnParts = UndrawnPartLines(FormDyna);
    for (const QString& line : Lists.UndrawnParts)
        Lists.slMissing.Add(line);
    // Every component reports its clicks; image-list tiles also their double clicks.
    SetEventHandlerForAllObjects(FormDyna);
    SetFakeEventHandlerForObjects(FormDyna, u"TImageList"_s, u"OnDblClick"_s);
    return true;
}

} // namespace engine
