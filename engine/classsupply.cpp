// The class-supply step: a placeholder's object text goes to the plug-in that lists its class,
// and the control it returns is fitted into the placeholder.
#include "engine/classsupply.h"

#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/textencoding.h"
#include "classlib/uihooks.h"
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/eventindex.h"
#include "engine/formtext.h"
#include "engine/formwalk.h"
#include "engine/inheritance.h"
#include "engine/references.h"
#include "engine/tiles.h"

#include <array>
#include <memory>

namespace engine {

namespace {

using classlib::TComponent;
using classlib::TStringList;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

QByteArray BlockBytes(const TStringList& block) {
    QString text;
    for (int i = 0; i < block.Count(); ++i)
        text += block[i] + u"\r\n"_s;
    return classlib::EncodeAnsi(text);
}

// The object whose clicks the viewer receives: what the result's Tag names when that is the result
// or one of the components it owns, else the result itself (a Tag is only trusted as a reference
// to an object the plug-in demonstrably made).
TComponent* ClickTarget(TComponent* result) {
    const qintptr tag = result->Tag();
    std::vector<TComponent*> pending{result};
    while (!pending.empty()) {
        TComponent* c = pending.back();
        pending.pop_back();
        if (reinterpret_cast<qintptr>(c) == tag)
            return c;
        for (int i = 0; i < c->ComponentCount(); ++i)
            pending.push_back(c->Components(i));
    }
    return result;
}

// The placeholder's text property: "Caption" (VCL), "Text" (FMX).
QString TextOf(const Dialect& dialect, const TComponent* c) {
    return c->StrValue(QString(dialect.placeholderTextProperty));
}

// A VCL placeholder no plug-in supplies for a non-visual component would cover the controls as a
// default-sized panel: hidden at run time, a tile at its position at design time. It stays missing.
void ShowUnsuppliedAsComponent(TComponent* placeholder, bool RuntimeView) {
    if (RuntimeView) {
        placeholder->SetValue(u"Visible"_s, TValue::Bool(false));
    } else {
        placeholder->SetValue(u"Width"_s, TValue::Int(32));
        placeholder->SetValue(u"Height"_s, TValue::Int(32));
    }
}

// Sets a number of c, or of the sub-object a dotted path names ("Position.X").
void SetNumber(TComponent* c, QLatin1StringView path, qint64 value) {
    const qsizetype dot = path.indexOf(u'.');
    classlib::TPersistent* target = dot < 0 ? c : c->SubObject(QString(path.left(dot)));
    if (target)
        target->SetValue(QString(dot < 0 ? path : path.mid(dot + 1)), TValue::Int(value));
}

// The component's name beneath its tile, as the tile step puts it beneath the tiles it makes.
void AddTileNameLabel(const Dialect& dialect, TComponent* placeholder, int left, int top) {
    QString name = placeholder->Name();
    if (name.endsWith(dialect.renameSuffix))
        name.chop(dialect.renameSuffix.size());
    const QString text = TileNameLabelText(dialect, name, left, top, FixedWidthText);
    std::unique_ptr<TComponent> label(
        classlib::CreateComponent(TileClassText(text.section(u'\n', 0, 0)), placeholder->Owner()));
    classlib::TReader(classlib::streaming::ObjectTextToBinary(text.toStdString()))
        .ReadRootComponent(label.get());
    label.release()->SetParentComponent(placeholder->GetParentComponent());
}

// What a plug-in answered without a look (its result is not visible): hidden at run time; at design
// time a 32 x 32 tile where the result's Left and Top say, the component's design place, with its
// name beneath.
void ShowSuppliedAsTile(const Dialect& dialect, TComponent* placeholder, const TComponent* result,
                        bool RuntimeView) {
    const int left = int(result->IntValue(u"Left"_s));
    const int top = int(result->IntValue(u"Top"_s));
    SetNumber(placeholder, dialect.placeholderLeft, left);
    SetNumber(placeholder, dialect.placeholderTop, top);
    placeholder->SetValue(u"Width"_s, TValue::Int(32));
    placeholder->SetValue(u"Height"_s, TValue::Int(32));
    if (RuntimeView)
        placeholder->SetValue(u"Visible"_s, TValue::Bool(false));
    else
        AddTileNameLabel(dialect, placeholder, left, top);
}

// Sets every reference of c and of the components it owns that names one of names to the same value
// again, so that a control that looked for a component before a plug-in supplied it finds it now.
void RenewReferences(TComponent* c, const QStringList& names) {
    for (const classlib::TPropInfo* prop : c->ClassInfo()->PublishedProps()) {
        if (!prop->type || prop->type->kind != classlib::TTypeKind::Class || !prop->type->classInfo ||
            prop->type->classInfo->role != classlib::TClassRole::Component)
            continue;
        const TValue* v = c->Value(prop->name);
        if (v && v->type == TValue::Type::Ident && names.contains(v->text.section(u'.', -1).toLower())) {
            const TValue same = *v;
            c->SetValue(*prop, same);
            // what it takes from the component named, as after reading (an action's caption)
            c->ResolveReferences();
            classlib::Refresh(c);
        }
    }
    for (int i = 0; i < c->ComponentCount(); ++i)
        RenewReferences(c->Components(i), names);
}

} // namespace

void TDFMView::RenewSuppliedReferences(TComponent* form) {
    if (form && !supplied_.isEmpty())
        RenewReferences(form, supplied_);
}

TStringList ObjectBlock(const TStringList& org, int first, const QString& className, const Dialect& dialect) {
    TStringList block;
    QString header = org[first];
    if (const qsizetype at = header.indexOf(dialect.placeholderClass); at >= 0)
        header.replace(at, dialect.placeholderClass.size(), className);
    block.AddObject(header, org.Objects(first));
    const int depth = LeadingBlanks(org[first]);
    for (int i = first + 1; i < org.Count(); ++i) {
        block.AddObject(org[i], org.Objects(i));
        if (LeadingBlanks(org[i]) == depth)
            break;
    }
    if (block[block.Count() - 1].trimmed().isEmpty())
        block.Delete(block.Count() - 1);
    for (int pass = 0; pass < 2; ++pass) {
        if (!block[0].startsWith(u"  "_s))
            break;
        for (int i = 0; i < block.Count(); ++i)
            if (block[i].startsWith(u"  "_s))
                block.SetString(i, block[i].mid(2));
    }
    DeleteEventAssignments(block, dialect);
    return block;
}

bool IsPlaceholder(const Dialect& dialect, const TComponent* c) {
    return c->ClassName() == dialect.placeholderClass && TextOf(dialect, c).startsWith(u'@');
}

QString PlaceholderClass(const Dialect& dialect, const TComponent* c) {
    return TextOf(dialect, c).mid(1);
}

void MarkMadePlaceholders(const Dialect& dialect, const TStringList& unknownClasses, TComponent* form) {
    if (!form)
        return;
    ForEachFormMember(form, [&](TComponent* c, TComponent*, FormMember) {
        if (!IsPlaceholder(dialect, c))
            return;
        const QString className = PlaceholderClass(dialect, c);
        for (int i = 0; i < unknownClasses.Count(); ++i)
            if (unknownClasses.Objects(i) == c->Tag() && unknownClasses[i] == className) {
                classlib::MarkPlaceholder(c, className);
                return;
            }
    });
}

bool HasOwnSize(const TStringList& org, qintptr first) {
    if (first <= 0 || first >= org.Count())
        return true; // no object of the text to tell by: taken as one with a look
    const int depth = LeadingBlanks(org[int(first)]);
    const QString indent(qsizetype(depth + 2), u' ');
    static const QLatin1StringView kSizeKeys[] = {"Width = "_L1, "Height = "_L1, "Size.Width = "_L1,
                                                  "Size.Height = "_L1};
    for (int i = int(first) + 1; i < org.Count() && LeadingBlanks(org[i]) > depth; ++i)
        if (org[i].startsWith(indent))
            for (const QLatin1StringView key : kSizeKeys)
                if (QStringView(org[i]).mid(indent.size()).startsWith(key))
                    return true;
    return false;
}

bool HasNestedControls(const TStringList& org, qintptr first) {
    if (first <= 0 || first >= org.Count())
        return false;
    const int depth = LeadingBlanks(org[int(first)]);
    for (int i = int(first) + 1; i < org.Count() && LeadingBlanks(org[i]) > depth; ++i)
        if (IsComponentHeader(org[i]) && HasOwnSize(org, i))
            return true;
    return false;
}

void TDFMView::SupplyClass(TComponent* container, TComponent* placeholder, const QString& className,
                           bool RuntimeView) {
    if (!offered_.insert(placeholder).second)
        return;
    const qintptr line = placeholder->Tag();
    const QString ownName = placeholder->Name();
    placeholder->SetValue(u"Name"_s, TValue::Str(placeholder->Name() + dialect().renameSuffix));
    // Line 0 is the root's and never an object's; a tag outside the text names no object.
    if (line <= 0 || line >= Lists.slOrgDFM.Count())
        return;
    const plugins::TDFMPlugin* plugin = GetPlugInForClass(className);
    // A control holding others that no plug-in knows keeps its children inside what a plug-in that
    // takes any container makes of it (a component without a size of its own is no container, nor
    // is one that holds only such components: a grid's views and levels).
    if (!plugin && HasOwnSize(Lists.slOrgDFM, line) && HasNestedControls(Lists.slOrgDFM, line))
        plugin = GetPlugInForClass(QLatin1String(loupeplugin::kAnyContainer));
    if (!plugin) {
        if (dialect().placeholderClass == "TPanel"_L1 && !HasOwnSize(Lists.slOrgDFM, line))
            ShowUnsuppliedAsComponent(placeholder, RuntimeView);
        return;
    }
    TStringList block = ObjectBlock(Lists.slOrgDFM, int(line), className, dialect());
    Lists.slFoundClasses.Add(className);
    bool hasUnknown = false;
    CheckForUnknownComponents(block, *plugin->slExportedClasses, hasUnknown);

    classlib::TMemoryStream stream(BlockBytes(block));
    std::array<unsigned char, loupeplugin::kShortStringMax + 1> error{};
    std::array<unsigned char, loupeplugin::kShortStringMax + 1> name{};
    loupeplugin::ToShortString(className, name.data(), loupeplugin::kShortStringMax);
    try {
        TComponent* result = nullptr;
        plugins::CallPlugIn(*plugin, u"making a control of class "_s + className, [&] {
            result = plugin->GetWinControlFromClass(name.data(), &stream,
                                                    dialect().plugInGetsContainer ? container : placeholder,
                                                    error.data(), loupeplugin::kShortStringMax);
        });
        if (result) {
            supplied_.append(ownName.toLower());
            dialect().fitSupplied(*this, {container, placeholder, result, RuntimeView, className});
        } else if (error[0] != 0)
            Lists.slMissing.Add(ErrorLine(loupeplugin::FromShortString(error.data())));
    } catch (...) {
        Lists.slMissing.Add(ErrorLine(ExceptionText(std::current_exception())));
    }
    if (hasUnknown)
        SetMissingClassObjects(container, RuntimeView);
}

void TDFMView::SupplyImportedObjects(TComponent* form) {
    for (const FormLists::ImportedObject& object : Lists.ImportedObjects) {
        const plugins::TDFMPlugin* plugin = GetPlugInForClass(object.className);
        if (!plugin || object.lines.isEmpty() || form->FindComponent(object.name))
            continue; // made already, when the walk runs again over the same form
        // The block as a plug-in receives one of the form's own: from column 0, without events.
        const int depth = LeadingBlanks(object.lines.front());
        TStringList block;
        for (QString line : object.lines) {
            if (!ImportedObjectName(line).isEmpty())
                line.replace(line.indexOf("Object "_L1), 7, u"object "_s);
            block.Add(line.mid(std::min(depth, LeadingBlanks(line))));
        }
        DeleteEventAssignments(block, dialect());
        // What the plug-in makes for the object's look goes into a hidden holder (or, in FMX, is a
        // form of its own, freed); the object belongs to the form under its name, as a placeholder's.
        TComponent* holder = nullptr;
        if (!dialect().plugInGetsContainer) {
            holder = classlib::CreateComponent(QString(dialect().placeholderClass), form);
            holder->SetValue(u"Visible"_s, TValue::Bool(false));
            holder->SetParentComponent(form);
        }
        classlib::TMemoryStream stream(BlockBytes(block));
        std::array<unsigned char, loupeplugin::kShortStringMax + 1> error{};
        std::array<unsigned char, loupeplugin::kShortStringMax + 1> name{};
        loupeplugin::ToShortString(object.className, name.data(), loupeplugin::kShortStringMax);
        try {
            TComponent* result = nullptr;
            plugins::CallPlugIn(*plugin, u"making a component of class "_s + object.className, [&] {
                result = plugin->GetWinControlFromClass(name.data(), &stream, holder ? holder : form,
                                                        error.data(), loupeplugin::kShortStringMax);
            });
            if (result) {
                supplied_.append(object.name.toLower());
                Lists.slFoundClasses.Add(object.className);
                if (!holder)
                    delete result;
            } else if (error[0] != 0)
                Lists.slMissing.Add(ErrorLine(loupeplugin::FromShortString(error.data())));
        } catch (...) {
            Lists.slMissing.Add(ErrorLine(ExceptionText(std::current_exception())));
        }
    }
}

void FitControlIntoPanel(TDFMView& view, const SuppliedControl& supplied) {
    TComponent* placeholder = supplied.placeholder;
    TComponent* result = supplied.result;
    const bool visible = result->BoolValue(u"Visible"_s, true);
    if (visible)
        placeholder->SetValue(u"Caption"_s, TValue::Str(QString()));
    else
        ShowSuppliedAsTile(view.dialect(), placeholder, result, supplied.runtimeView);
    try {
        result->SetValue(u"Left"_s, TValue::Int(0));
        result->SetValue(u"Top"_s, TValue::Int(0));
    } catch (const classlib::Exception&) {
        // a control that cannot be moved stays where the plug-in put it
    }
    view.ObjectInspector(ClickTarget(result), u"OnClick"_s);
    if (result->ClassInfo()->FindProp(u"Align"_s))
        placeholder->SetValue(u"Align"_s, TValue::Id(result->IdentValue(u"Align"_s).isEmpty()
                                                         ? u"alNone"_s
                                                         : result->IdentValue(u"Align"_s)));
    // The placeholder follows the form as the control would (its anchors), the control fills it.
    if (const TValue* anchors = result->Value(u"Anchors"_s);
        anchors && anchors->type == TValue::Type::Set && result->ClassInfo()->FindProp(u"Anchors"_s) &&
        placeholder->ClassInfo()->FindProp(u"Anchors"_s)) {
        placeholder->SetValue(u"Anchors"_s, *anchors);
        TValue all = *anchors;
        all.set = QStringList{u"akLeft"_s, u"akTop"_s, u"akRight"_s, u"akBottom"_s};
        result->SetValue(u"Anchors"_s, all);
    }
    view.SetEventHandlerForAllObjects(supplied.container);
    placeholder->SetTag(reinterpret_cast<qintptr>(result));
    if (visible)
        classlib::BringToFront(result);
}

void FitFormIntoLabel(TDFMView& view, const SuppliedControl& supplied) {
    TComponent* placeholder = supplied.placeholder;
    // Only its look stays, in the placeholder where the object was designed; the form goes, also
    // when it cannot be drawn, since nothing else would free a form the plug-in made without owner.
    const std::unique_ptr<TComponent> result(supplied.result);
    TComponent* object = ClickTarget(result.get());
    if (object != result.get() &&
        (!object->ClassInfo()->InheritsFrom(u"TControl"_s) || !object->GetParentComponent())) {
        // An object that is no control acts on the control it sits in (an effect, an animation),
        // which a picture cannot; nor can a control the plug-in placed nowhere, which its parent
        // draws (a grid's column): it goes live into the placeholder's parent, in its place, and
        // belongs to the form as the object in the text would.
        supplied.container->InsertComponent(object);
        object->SetParentComponent(placeholder->GetParentComponent());
        placeholder->SetValue(u"Visible"_s, TValue::Bool(false));
        if (TComponent* parent = placeholder->GetParentComponent())
            classlib::Refresh(parent);
        return;
    }
    if (!result->BoolValue(u"Visible"_s, true)) {
        // A component without a look: its tile, or nothing at run time; no picture.
        ShowSuppliedAsTile(view.dialect(), placeholder, result.get(), supplied.runtimeView);
        view.ObjectInspector(object, u"OnClick"_s);
        return;
    }
    placeholder->SetValue(u"Text"_s, TValue::Str(QString()));
    view.ObjectInspector(object, u"OnClick"_s);
    // A form of no size shows nothing, as its object would in Delphi (an empty text, a shape of no
    // size): the empty placeholder keeps the object's place.
    const bool hasArea =
        result->IntValue(u"ClientWidth"_s, 1) > 0 && result->IntValue(u"ClientHeight"_s, 1) > 0;
    const qintptr line = placeholder->Tag();
    const classlib::TFormPicture picture = classlib::ShowFormPicture(result.get(), placeholder);
    if (!picture.shown && hasArea)
        throw classlib::Exception(supplied.className + u": the form the plug-in returned cannot be drawn"_s);
    // A form larger than a picture may be: its top left part, and the object and line it stands for.
    if (!picture.beyondLimits.isEmpty() && line > 0 && line < view.Lists.slOrgDFM.Count())
        view.Lists.slMissing.Add(ErrorLine(LineInFile(view.Lists, int(line) + 1) + u": "_s +
                                           HeaderName(view.Lists.slOrgDFM[int(line)]) + u": "_s +
                                           picture.beyondLimits));
    // The picture stands where the object would, aligned as it is: a docked pane moves the others aside.
    if (const QString align = object->IdentValue(u"Align"_s);
        !align.isEmpty() && align != "None"_L1 && placeholder->ClassInfo()->FindProp(u"Align"_s))
        placeholder->SetValue(u"Align"_s, TValue::Id(align));
    result->SetValue(u"Visible"_s, TValue::Bool(false));
}

} // namespace engine
