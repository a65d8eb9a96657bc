/*
 * Checks a form file against its unit, its project, an older Delphi version and rules of keyboard
 * use, labelling, placement and contrast. LintSubjectOf gathers the texts, the project's entry and
 * two callbacks that look up ancestors and frames; LintForm builds a Form from this subject,
 * passes it through the checks and returns the findings sorted. The checks share the Form's flat
 * object list, whose parent indexes and child lists give the tree, and append to its findings.
 * Data missing from the subject makes the checks that need it return quietly. The settings file is
 * a separate matter: LintForm filters nothing, LintConfig::Drops tells a caller what to leave out.
 */
#include "engine/lint.h"

#include "classlib/classes.h"
#include "classlib/schema.h"
#include "engine/ancestorfiles.h"
#include "engine/fmxviews.h"
#include "engine/formcreation.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/project.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;
using S = LintSeverity;

// Form::Add takes a finding's severity from this table, so a code used by a check needs a row here
// or it falls back to Warning. F107 is the exception: CheckUnit writes its severity itself, and a
// change has to be made in both places. The titles are only marked for translation, as a constant
// table cannot hold translated text; LintTitle translates them on use.
constexpr std::array kChecks = {
    LintCheck{"F100"_L1, S::Error, true, QT_TRANSLATE_NOOP("Lint", "Klasse fehlt in der Unit")},
    LintCheck{"F101"_L1, S::Error, true, QT_TRANSLATE_NOOP("Lint", "Feld fehlt in der Klasse")},
    LintCheck{"F102"_L1, S::Error, true, QT_TRANSLATE_NOOP("Lint", "Feld nicht im published-Teil")},
    LintCheck{"F103"_L1, S::Error, true,
              QT_TRANSLATE_NOOP("Lint", "Klasse des Felds passt nicht zum Formular")},
    LintCheck{"F104"_L1, S::Error, true, QT_TRANSLATE_NOOP("Lint", "Ereignisbehandlung fehlt in der Klasse")},
    LintCheck{"F105"_L1, S::Error, true,
              QT_TRANSLATE_NOOP("Lint", "Ereignisbehandlung nicht im published-Teil")},
    LintCheck{"F106"_L1, S::Error, true,
              QT_TRANSLATE_NOOP("Lint", "Parameter der Ereignisbehandlung passen nicht zum Ereignis")},
    LintCheck{"F107"_L1, S::Hint, true,
              QT_TRANSLATE_NOOP("Lint", "Ereignisbehandlung von keinem Objekt benutzt")},
    LintCheck{"F108"_L1, S::Error, true, QT_TRANSLATE_NOOP("Lint", "inherited-Objekt fehlt im Vorfahr")},
    LintCheck{"F109"_L1, S::Error, true, QT_TRANSLATE_NOOP("Lint", "Unit des Frames nicht eingebunden")},
    LintCheck{"P301"_L1, S::Error, false, QT_TRANSLATE_NOOP("Lint", "Unit nicht im Projekt")},
    LintCheck{"P302"_L1, S::Error, false, QT_TRANSLATE_NOOP("Lint", "Projekt nennt das Formular anders")},
    LintCheck{"P303"_L1, S::Warning, false,
              QT_TRANSLATE_NOOP("Lint", "Projekt nennt Art oder Designklasse des Formulars anders")},
    LintCheck{"V401"_L1, S::Error, false,
              QT_TRANSLATE_NOOP("Lint", "Eigenschaft im Ziel-Delphi nicht veröffentlicht")},
    LintCheck{"V402"_L1, S::Error, false, QT_TRANSLATE_NOOP("Lint", "Wert im Ziel-Delphi unbekannt")},
    LintCheck{"V403"_L1, S::Error, false,
              QT_TRANSLATE_NOOP("Lint", "PixelsPerInch eines Datenmoduls oder Frames")},
    LintCheck{"A501"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Lücke in der Tab-Reihenfolge")},
    LintCheck{"A502"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "TabOrder doppelt")},
    LintCheck{"A503"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Per Tastatur nicht erreichbar")},
    LintCheck{"A504"_L1, S::Warning, false,
              QT_TRANSLATE_NOOP("Lint", "Tastenkürzel eines Labels ohne FocusControl")},
    LintCheck{"A505"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Eingabefeld ohne Beschriftung")},
    LintCheck{"A506"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Tastenkürzel doppelt")},
    LintCheck{"A507"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Geschwister überlappen sich")},
    LintCheck{"A508"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Außerhalb des Client-Bereichs")},
    LintCheck{"A509"_L1, S::Warning, false, QT_TRANSLATE_NOOP("Lint", "Kontrast unter 4,5:1")},
};

// Siblings are compared in pairs: a parent of more children than this (a generated form) is left
// out of the checks of places, which would take too long.
constexpr size_t kMaxPlacedSiblings = 5000;

// ---- the form's objects as the checks see them ------------------------------------------------

struct Rect {
    // Position and size as the form text stores them, relative to the parent. Right and Bottom are
    // the first coordinates outside: left 8 and width 75 give 83, so a neighbour at 83 touches
    // without overlapping.
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// The names of position and size of either dialect.
struct GeometryNames {
    // The Form constructor picks one set by the subject's fmx flag and turns the stored values
    // into a Rect, so the placement checks need not know the dialect.
    QLatin1StringView left, top, width, height, text;
};
constexpr GeometryNames kVclGeometry{"Left"_L1, "Top"_L1, "Width"_L1, "Height"_L1, "Caption"_L1};
constexpr GeometryNames kFmxGeometry{"Position.X"_L1, "Position.Y"_L1, "Size.Width"_L1, "Size.Height"_L1,
                                     "Text"_L1};

// One object of the form with the answers the checks ask for most often, worked out once by the
// Form constructor.
struct Object {
    // Points into Form::outline_, which must therefore not change once the objects are built.
    const OutlineObject* outline;
    const classlib::TClassInfo* cls; // null for a class the schema does not know
    std::optional<Rect> rect;        // none for a non-visual component or an unsized one
    bool inFrame = false;            // inside an inline frame: the frame's class declares it
    bool hidden = false;             // Visible = False
    bool disabled = false;           // Enabled = False

    // Pascal names ignore letter case, so the comparison does too. The first property of that name
    // counts, and null means the text does not store it, which for Delphi means the default value.
    const OutlineProperty* Prop(QLatin1StringView name) const {
        for (const OutlineProperty& p : outline->properties)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return &p;
        return nullptr;
    }
    // A property that is not stored gives the same empty string as one stored empty. Checks that
    // must tell the two apart have to ask Prop.
    QString Value(QLatin1StringView name) const {
        const OutlineProperty* p = Prop(name);
        return p ? p->value : QString();
    }
    // False for a class the schema does not know. A negated test is therefore true for unknown
    // classes, and callers that need certainty test cls first.
    bool Is(QLatin1StringView className) const { return cls && cls->InheritsFrom(className); }
    bool IsAny(std::initializer_list<QLatin1StringView> names) const {
        return std::any_of(names.begin(), names.end(), [&](QLatin1StringView n) { return Is(n); });
    }
    // The outline counts lines from 0, findings from 1.
    int Line() const { return outline->firstLine + 1; }
    const QString& Name() const { return outline->name; }
};

// A Pascal string value as its text: 'a''b'#13'c' -> a'b\rc.
QString StringValue(const QString& value) {
    // For 'a''b'#13'c' the first quote opens a run, the doubled quote adds one quote and the run
    // goes on to b. The next quote closes it, #13 adds the character with code 13, and 'c' is a
    // second run. What stands outside quotes and codes, such as a joining "+", is skipped, and a
    // run without a closing quote ends with the value.
    QString out;
    for (qsizetype i = 0; i < value.size();) {
        if (value[i] == u'\'') {
            qsizetype j = i + 1;
            for (; j < value.size(); ++j) {
                if (value[j] == u'\'') {
                    if (j + 1 < value.size() && value[j + 1] == u'\'') {
                        out += u'\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                out += value[j];
            }
            // j stands on the closing quote or at the end of the value; either way the next round
            // starts behind it.
            i = j + 1;
        } else if (value[i] == u'#') {
            qsizetype j = i + 1;
            while (j < value.size() && value[j].isDigit())
                ++j;
            out += QChar(value.mid(i + 1, j - i - 1).toInt());
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

std::optional<double> Number(const QString& value) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// An empty value is neither true nor false here. A check therefore reacts to what the form states,
// and a default counts as nothing said.
bool IsFalse(const QString& value) {
    return value.compare(u"False"_s, Qt::CaseInsensitive) == 0;
}
bool IsTrue(const QString& value) {
    return value.compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

// Non-visual components have a place in the designer and some a size (an image list's pictures, a
// dialog's window): a control of the schema is a TControl; of a class it does not know, one with
// what only controls store.
bool LooksLikeControl(const Object& o) {
    // For a class of the schema its ancestry decides alone. Otherwise the names below are tried as
    // prefixes, so that "Font." covers Font.Name as well as Font.Color.
    if (o.cls)
        return o.cls->InheritsFrom("TControl"_L1);
    for (const OutlineProperty& p : o.outline->properties)
        for (QLatin1StringView key :
             {"TabOrder"_L1, "Align"_L1, "Anchors"_L1, "Caption"_L1, "Text"_L1, "Font."_L1, "ParentFont"_L1,
              "ParentColor"_L1, "TabStop"_L1, "Visible"_L1})
            if (p.name.startsWith(key, Qt::CaseInsensitive))
                return true;
    return false;
}

// Holds the object tree and the findings for one run. children_ points into objects_, and objects_
// into outline_, so neither vector may grow after construction, and a copy would still point into
// the original. The subject is kept by reference and has to outlive the Form.
class Form {
public:
    Form(const LintSubject& subject) : subject_(subject), outline_(BuildFormOutline(subject.text)) {
        const GeometryNames& g = subject.fmx ? kFmxGeometry : kVclGeometry;
        objects_.reserve(outline_.size());
        for (const OutlineObject& o : outline_) {
            // The parent is looked up in objects_ while that is being filled, which relies on the
            // outline listing a parent before its children.
            Object object{&o, classlib::Schema().FindClass(o.className), {}};
            if (o.parent >= 0) {
                const Object& parent = objects_[size_t(o.parent)];
                // The inline object itself is not inFrame, as the form's class declares it. Its
                // children are, and deeper objects take the flag from their parent.
                object.inFrame = parent.inFrame || parent.outline->keyword == u"inline"_s;
            }
            // A Rect needs both width and height; a missing left or top counts as 0. The root gets
            // none, and several checks rely on this: an object with a Rect has a parent.
            const auto width = Number(object.Value(g.width)), height = Number(object.Value(g.height));
            if (o.parent >= 0 && width && height && LooksLikeControl(object))
                object.rect = Rect{Number(object.Value(g.left)).value_or(0),
                                   Number(object.Value(g.top)).value_or(0), *width, *height};
            object.hidden = IsFalse(object.Value("Visible"_L1));
            object.disabled = IsFalse(object.Value("Enabled"_L1));
            objects_.push_back(object);
        }
        // A second pass, once objects_ has its final size, so that the pointers stored here stay
        // valid.
        children_.resize(objects_.size());
        for (const Object& o : objects_)
            if (o.outline->parent >= 0)
                children_[size_t(o.outline->parent)].push_back(&o);
    }
    const LintSubject& subject_;
    std::vector<OutlineObject> outline_;
    std::vector<Object> objects_;
    std::vector<LintFinding> findings;

private:
    std::vector<std::vector<const Object*>> children_;

public:
    // Null for the root object.
    const Object* Parent(const Object& o) const {
        return o.outline->parent < 0 ? nullptr : &objects_[size_t(o.outline->parent)];
    }
    const std::vector<const Object*>& Children(int parent) const { return children_[size_t(parent)]; }
    // Files the finding under the form file, with line counted from 1. A finding that belongs to
    // another file, such as F107 in the unit, has to be pushed into findings directly.
    void Add(QLatin1StringView code, int line, const QString& object, const QString& text) {
        const LintCheck* check = FindLintCheck(code);
        findings.push_back(
            {subject_.formFile, line, object, code, text, check ? check->severity : S::Warning});
    }
};

// ---- form against unit --------------------------------------------------------------------------

QString PartText(MemberPart part) {
    // The Pascal keywords for the messages, the same in any language of the program.
    switch (part) {
    case MemberPart::Published:
        return u"published"_s;
    case MemberPart::Public:
        return u"public"_s;
    case MemberPart::Protected:
        return u"protected"_s;
    case MemberPart::Private:
        return u"private"_s;
    }
    return {};
}

// The types of events as Delphi declares them, by the class that publishes the event (and its
// descendants); the schema names events only. An event not listed is checked for its handler's
// existence, not its parameters.
struct EventTypeRow {
    QLatin1StringView dialect; // "vcl", "fmx" or "" for both
    QLatin1StringView baseClass;
    QLatin1StringView events; // blank-separated
    QLatin1StringView type;
    QLatin1StringView parameters; // as Delphi declares them
};
// The first matching row wins, so special classes stand before general ones. OnExecute of an
// action list has to meet the TCustomActionList row: the TComponent row below lists OnExecute as
// well, with the one Sender parameter a plain action has.
constexpr std::array kEventTypes = {
    EventTypeRow{""_L1, "TCustomActionList"_L1, "OnExecute OnUpdate"_L1, "TActionEvent"_L1,
                 "Action: TBasicAction; var Handled: Boolean"_L1},
    EventTypeRow{""_L1, "TComponent"_L1,
                 "OnClick OnDblClick OnEnter OnExit OnCreate OnDestroy OnShow OnHide OnActivate OnDeactivate "
                 "OnResize OnTimer OnExecute OnUpdate OnMouseEnter OnMouseLeave OnPopup"_L1,
                 "TNotifyEvent"_L1, "Sender: TObject"_L1},
    // FireMonkey paints with a canvas: TOnPaintEvent.
    EventTypeRow{"vcl"_L1, "TControl"_L1, "OnPaint"_L1, "TNotifyEvent"_L1, "Sender: TObject"_L1},
    EventTypeRow{"vcl"_L1, "TCustomEdit"_L1, "OnChange"_L1, "TNotifyEvent"_L1, "Sender: TObject"_L1},
    EventTypeRow{"vcl"_L1, "TCustomComboBox"_L1, "OnChange OnSelect OnDropDown OnCloseUp"_L1,
                 "TNotifyEvent"_L1, "Sender: TObject"_L1},
    EventTypeRow{"vcl"_L1, "TWinControl"_L1, "OnKeyDown OnKeyUp"_L1, "TKeyEvent"_L1,
                 "Sender: TObject; var Key: Word; Shift: TShiftState"_L1},
    EventTypeRow{"vcl"_L1, "TWinControl"_L1, "OnKeyPress"_L1, "TKeyPressEvent"_L1,
                 "Sender: TObject; var Key: Char"_L1},
    EventTypeRow{"vcl"_L1, "TCustomForm"_L1, "OnKeyDown OnKeyUp"_L1, "TKeyEvent"_L1,
                 "Sender: TObject; var Key: Word; Shift: TShiftState"_L1},
    EventTypeRow{"vcl"_L1, "TControl"_L1, "OnMouseDown OnMouseUp"_L1, "TMouseEvent"_L1,
                 "Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer"_L1},
    EventTypeRow{"vcl"_L1, "TControl"_L1, "OnMouseMove"_L1, "TMouseMoveEvent"_L1,
                 "Sender: TObject; Shift: TShiftState; X, Y: Integer"_L1},
    EventTypeRow{"vcl"_L1, "TCustomForm"_L1, "OnClose"_L1, "TCloseEvent"_L1,
                 "Sender: TObject; var Action: TCloseAction"_L1},
    EventTypeRow{""_L1, "TCommonCustomForm"_L1, "OnClose"_L1, "TCloseEvent"_L1,
                 "Sender: TObject; var Action: TCloseAction"_L1},
    EventTypeRow{"vcl"_L1, "TCustomForm"_L1, "OnCloseQuery"_L1, "TCloseQueryEvent"_L1,
                 "Sender: TObject; var CanClose: Boolean"_L1},
    EventTypeRow{""_L1, "TCommonCustomForm"_L1, "OnCloseQuery"_L1, "TCloseQueryEvent"_L1,
                 "Sender: TObject; var CanClose: Boolean"_L1},
    EventTypeRow{"fmx"_L1, "TControl"_L1, "OnKeyDown OnKeyUp"_L1, "TKeyEvent"_L1,
                 "Sender: TObject; var Key: Word; var KeyChar: WideChar; Shift: TShiftState"_L1},
    EventTypeRow{"fmx"_L1, "TCommonCustomForm"_L1, "OnKeyDown OnKeyUp"_L1, "TKeyEvent"_L1,
                 "Sender: TObject; var Key: Word; var KeyChar: WideChar; Shift: TShiftState"_L1},
    EventTypeRow{"fmx"_L1, "TControl"_L1, "OnMouseDown OnMouseUp"_L1, "TMouseEvent"_L1,
                 "Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Single"_L1},
    EventTypeRow{"fmx"_L1, "TControl"_L1, "OnMouseMove"_L1, "TMouseMoveEvent"_L1,
                 "Sender: TObject; Shift: TShiftState; X, Y: Single"_L1},
};

// Null when no row fits, which is so for any class the schema does not know; CheckUnit then leaves
// the parameters alone.
const EventTypeRow* EventTypeOf(const Object& o, const QString& event, bool fmx) {
    for (const EventTypeRow& row : kEventTypes) {
        // A row with a dialect applies if it is "fmx" exactly when the form is a FireMonkey one;
        // rows with an empty dialect apply to both.
        if (!row.dialect.isEmpty() && (row.dialect == "fmx"_L1) != fmx)
            continue;
        if (!o.Is(row.baseClass))
            continue;
        if (QString(row.events).split(u' ').contains(event, Qt::CaseInsensitive))
            return &row;
    }
    return nullptr;
}

// Whether a property assigns a handler: an event of the class, or for a class the schema does not
// know, a name that starts with "On" given an identifier.
bool IsEventAssignment(const Object& o, const OutlineProperty& p, QString& event) {
    // Quoted strings, numbers and sets fail the identifier pattern. True and False pass it, and so
    // are sorted out by name.
    static const QRegularExpression identifier(u"^[A-Za-z_]\\w*$"_s);
    if (!identifier.match(p.value).hasMatch() || IsTrue(p.value) || IsFalse(p.value))
        return false;
    // Set for the caller before the kind is decided: of a dotted name the last part is the event.
    event = p.name.section(u'.', -1);
    // The schema has the last word where it knows the property. A dotted name, or a property the
    // schema's class lacks, falls through to the naming rule: "OnClick" is taken for an event,
    // "Online" is not because its third letter is small.
    if (o.cls && !p.name.contains(u'.')) {
        const classlib::TPropInfo* prop = o.cls->FindProp(p.name);
        if (prop)
            return prop->type && prop->type->kind == classlib::TTypeKind::Method;
    }
    return event.startsWith(u"On"_s) && event.size() > 2 && event[2].isUpper();
}

// Counts whole words without regard to case. The text is not parsed, so mentions in comments and
// strings count as well.
int CountWord(const QString& text, const QString& word) {
    const QRegularExpression re(u"\\b"_s + QRegularExpression::escape(word) + u"\\b"_s,
                                QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (auto it = re.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// Runs from the class down: is it declared, do its fields match the objects, do its methods match
// the assigned events, which published methods are left over, then inherited objects and frames.
// When the class itself is missing, F100 stands alone, as the other tests would have no members to
// look at.
void CheckUnit(Form& form) {
    const LintSubject& s = form.subject_;
    if (s.declarations.isEmpty() || form.objects_.empty())
        return;
    const Object& root = form.objects_.front();
    const QString rootClass = root.outline->className;
    const std::optional<ClassMembers> members = DeclaredMembers(s.language, s.declarations, rootClass);
    const QString unitName = QFileInfo(s.declarationsFile).fileName();
    if (!members) {
        form.Add("F100"_L1, root.Line(), root.Name(),
                 QCoreApplication::translate("Lint", "Die Unit %1 deklariert die Klasse %2 nicht")
                     .arg(unitName, rootClass));
        return;
    }
    // With no ancestor named, or one the schema does not know, libraryAncestor is false and a
    // missing handler is not reported.
    const QString ancestor = AncestorClassIn(s.language, s.declarations, rootClass);
    // Handlers and fields of a class of the project's own may be in the ancestor's unit.
    const bool libraryAncestor = !ancestor.isEmpty() && classlib::Schema().FindClass(ancestor);
    // Handler names in lower case, including those the class lacks. The search for unused methods
    // further down depends on this loop over the objects having run.
    QSet<QString> assigned;
    // By folded name; of overloads the published one.
    QHash<QString, const ClassField*> fields;
    // The maps hold pointers into members, which stays alive until the function returns.
    for (const ClassField& field : members->fields)
        fields.insert(field.name.toLower(), &field);
    QHash<QString, const ClassMethod*> methods;
    for (const ClassMethod& method : members->methods) {
        // The slot starts as null and takes the first overload. A later one replaces it if it is
        // published, so a private Run followed by a published Run ends with the published one.
        const ClassMethod*& known = methods[method.name.toLower()];
        if (!known || method.part == MemberPart::Published)
            known = &method;
    }
    for (const Object& o : form.objects_) {
        // The objects this class must declare itself: not the root, not what an inline frame
        // brings along, not what an ancestor declared, and nothing without a name. The inline
        // frame object is among them.
        const bool own = o.outline->parent >= 0 && !o.inFrame && o.outline->keyword != u"inherited"_s &&
                         !o.Name().isEmpty();
        if (own) {
            const ClassField* field = fields.value(o.Name().toLower());
            if (!field) {
                form.Add("F101"_L1, o.Line(), o.Name(),
                         QCoreApplication::translate("Lint", "Feld %1: %2 fehlt in der Klasse %3")
                             .arg(o.Name(), o.outline->className, rootClass));
            } else if (field->part != MemberPart::Published) {
                form.Add("F102"_L1, o.Line(), o.Name(),
                         QCoreApplication::translate("Lint", "Feld %1 steht im %2-Teil von %3; Delphi findet "
                                                             "es beim Laden nicht, die IDE verschiebt es")
                             .arg(o.Name(), PartText(field->part), rootClass));
            } else if (field->type.compare(o.outline->className, Qt::CaseInsensitive) != 0) {
                // Names differ, but a field may be declared as an ancestor of what the form
                // creates: a TCustomEdit field can hold a TEdit. F103 needs both classes in the
                // schema, since otherwise the relation is not known.
                const classlib::TClassInfo* fieldClass = classlib::Schema().FindClass(field->type);
                if (fieldClass && o.cls && !o.cls->InheritsFrom(field->type))
                    form.Add("F103"_L1, o.Line(), o.Name(),
                             QCoreApplication::translate(
                                 "Lint", "Feld %1 ist als %2 deklariert, das Formular erzeugt %3")
                                 .arg(o.Name(), field->type, o.outline->className));
            }
        }
        // Runs for all objects, the root and those inside frames too, because handlers set on them
        // in this text also have to be found by name.
        for (const OutlineProperty& p : o.outline->properties) {
            QString event;
            if (!IsEventAssignment(o, p, event))
                continue;
            assigned.insert(p.value.toLower());
            const ClassMethod* method = methods.value(p.value.toLower());
            const QString where = o.Name().isEmpty() ? rootClass : o.Name();
            if (!method) {
                if (libraryAncestor)
                    form.Add(
                        "F104"_L1, p.line + 1, where,
                        u"Ereignisbehandlung %1 (%2.%3) fehlt in der Klasse %4; beim Laden: \"Error reading %2.%3\""_s
                            .arg(p.value, where, p.name, rootClass));
                continue;
            }
            // One finding per assignment: a handler in the wrong section is not compared with the
            // event's parameters as well.
            if (method->part != MemberPart::Published) {
                form.Add("F105"_L1, p.line + 1, where,
                         QCoreApplication::translate("Lint", "Ereignisbehandlung %1 (%2.%3) steht im %4-Teil "
                                                             "von %5; Delphi findet sie beim Laden nicht")
                             .arg(p.value, where, p.name, PartText(method->part), rootClass));
                continue;
            }
            if (const EventTypeRow* type = EventTypeOf(o, event, s.fmx)) {
                // Parsed parameter lists are compared rather than their text, with the table's
                // declaration going through PascalParameters. For OnKeyPress the class has to take
                // "Sender: TObject; var Key: Char".
                if (method->parameters != PascalParameters(QString(type->parameters)))
                    form.Add(
                        "F106"_L1, p.line + 1, where,
                        QCoreApplication::translate(
                            "Lint", "Ereignisbehandlung %1 passt nicht zu %2.%3 (%4): erwartet (%5)")
                            .arg(p.value, where, p.name, QString(type->type), QString(type->parameters)));
            }
        }
    }
    // Published methods taking a Sender that nothing in the form assigns, nor the code names.
    const QString code = s.sourceFile == s.declarationsFile ? s.declarations : s.declarations + s.source;
    // Candidates look like event handlers: published, with a first parameter of type TObject
    // passed by value. Methods the form assigns are already in assigned.
    for (const ClassMethod& method : members->methods) {
        if (method.part != MemberPart::Published || assigned.contains(method.name.toLower()) ||
            method.parameters.empty() || method.parameters.front().type != u"tobject"_s ||
            method.parameters.front().byReference)
            continue;
        // A method is normally named twice, in its declaration and in its body. A third mention,
        // such as Button1.OnClick := DoClick, is taken as a use in code and keeps the method off
        // the list.
        if (CountWord(code, method.name) > 2)
            continue;
        // Pushed directly because the place to show is the method's line in the unit, not a line
        // of the form.
        form.findings.push_back(
            {s.declarationsFile, method.line + 1, method.name, u"F107"_s,
             QCoreApplication::translate(
                 "Lint", "Ereignisbehandlung %1 ist published, aber kein Objekt des Formulars benutzt sie")
                 .arg(method.name),
             S::Hint});
    }
    // inherited objects the ancestor's form does not declare.
    if (root.outline->keyword == u"inherited"_s && s.ancestorObjects) {
        // No set means the chain of ancestors could not be read to its end. The check is then
        // dropped, as any inherited object might be declared in the part not read. The names in
        // the set are lower case.
        if (const std::optional<QSet<QString>> inAncestor = s.ancestorObjects(ancestor)) {
            for (const Object& o : form.objects_)
                if (o.outline->parent >= 0 && !o.inFrame && o.outline->keyword == u"inherited"_s &&
                    !inAncestor->contains(o.Name().toLower()))
                    form.Add("F108"_L1, o.Line(), o.Name(),
                             QCoreApplication::translate(
                                 "Lint", "inherited %1: der Vorfahr %2 hat kein Objekt dieses Namens")
                                 .arg(o.Name(), ancestor.isEmpty()
                                                    ? QCoreApplication::translate("Lint", "des Formulars")
                                                    : ancestor));
        }
    }
    // inline frames whose class neither this unit declares nor a unit it uses.
    if (s.frameUnit) {
        // An entry goes in twice, since a unit may be named with a folder and suffix or with dots.
        // "sub/Frame1.h" gives "frame1" and "sub/frame1.h"; "My.Frame" gives "my" and "my.frame",
        // of which the second is the unit's name.
        QStringList used;
        for (const QString& u : UsedUnits(
                 s.language, s.language == UnitLanguage::Cpp ? s.declarations + s.source : s.declarations))
            used.append(QFileInfo(u).completeBaseName().toLower()), used.append(u.toLower());
        for (const Object& o : form.objects_) {
            // A frame inside another frame is left to the unit of that outer frame, and a frame
            // class declared in this very unit needs no other unit.
            if (o.outline->keyword != u"inline"_s || o.inFrame ||
                DeclaresClass(s.language, s.declarations, o.outline->className))
                continue;
            const QString frameUnit = s.frameUnit(o.outline->className);
            // An empty name means the frame's form file was not found, and nothing can be said
            // about its unit.
            if (!frameUnit.isEmpty() && !used.contains(frameUnit.toLower()))
                form.Add("F109"_L1, o.Line(), o.Name(),
                         QCoreApplication::translate(
                             "Lint", "Frame %1: die Unit %2, die %3 deklariert, fehlt in %4 von %5")
                             .arg(o.Name(), frameUnit, o.outline->className,
                                  s.language == UnitLanguage::Cpp
                                      ? QCoreApplication::translate("Lint", "den #include")
                                      : QCoreApplication::translate("Lint", "der uses-Klausel"),
                                  unitName));
        }
    }
}

// ---- form against project ----------------------------------------------------------------------

void CheckProject(Form& form) {
    // Needs a project file. If the project has no entry for the unit, P301 is the one finding,
    // because the name, type and design class are read from that entry.
    const LintSubject& s = form.subject_;
    if (s.projectFile.isEmpty() || form.objects_.empty())
        return;
    const Object& root = form.objects_.front();
    const QString project = QFileInfo(s.projectFile).fileName();
    if (!s.projectUnit) {
        // The unit goes by the name of its source file, or of the form file when no source is
        // known.
        const QString unit = QFileInfo(s.sourceFile.isEmpty() ? s.formFile : s.sourceFile).completeBaseName();
        form.Add(
            "P301"_L1, root.Line(), root.Name(),
            QCoreApplication::translate("Lint", "Die Unit %1 steht nicht im Projekt %2").arg(unit, project));
        return;
    }
    const ProjectUnit& unit = *s.projectUnit;
    const QString& named = unit.formName;
    // A project entry without a form name is passed over, and letter case does not count.
    if (!named.isEmpty() && named.compare(root.Name(), Qt::CaseInsensitive) != 0)
        form.Add("P302"_L1, root.Line(), root.Name(),
                 QCoreApplication::translate(
                     "Lint", "Das Projekt %1 nennt das Formular der Unit %2 %3, die Formulardatei %4")
                     .arg(project, unit.name, named, root.Name()));
    // FormType names the form file's kind: "dfm" also for a FireMonkey data module, which is one.
    // A unit with a form of either kind beside it (one for each framework) is the project's by the
    // one FormType names.
    const QString extension = QFileInfo(s.formFile).suffix().toLower();
    const bool otherFormNamed = !unit.formFile.isEmpty() && QFileInfo(unit.formFile).absoluteFilePath() !=
                                                                QFileInfo(s.formFile).absoluteFilePath();
    if (!unit.formType.isEmpty() && !extension.isEmpty() && !otherFormNamed &&
        unit.formType.compare(extension, Qt::CaseInsensitive) != 0)
        form.Add("P303"_L1, root.Line(), root.Name(),
                 QCoreApplication::translate(
                     "Lint",
                     "Das Projekt %1 nennt für die Unit %2 FormType %3, die Formulardatei ist eine .%4-Datei")
                     .arg(project, unit.name, unit.formType, extension));
    // DesignClass names the designer of a data module or frame (none for a form), as the class's
    // ancestor in the unit says; an ancestor of the project's own is not followed.
    const QString ancestor = s.declarations.isEmpty()
                                 ? QString()
                                 : AncestorClassIn(s.language, s.declarations, root.outline->className);
    // For an ancestor outside the schema base is null, and the design class is not checked at all.
    const classlib::TClassInfo* base = ancestor.isEmpty() ? nullptr : classlib::Schema().FindClass(ancestor);
    if (!base)
        return;
    // Stays empty for a plain form, where a missing DesignClass is right.
    QString wanted;
    for (QLatin1StringView designer : {"TDataModule"_L1, "TFrame"_L1})
        if (base->InheritsFrom(designer))
            wanted = designer;
    // Two cases give P303: no design class although the ancestor is a data module or frame, and a
    // known design class the ancestor does not descend from. A design class the schema does not
    // know is accepted as it stands.
    const QString& design = unit.designClass;
    if (design.isEmpty() && !wanted.isEmpty())
        form.Add(
            "P303"_L1, root.Line(), root.Name(),
            QCoreApplication::translate(
                "Lint", "Das Projekt %1 nennt für %2 keine Designklasse; %3 stammt von %4 ab, erwartet: %5")
                .arg(project, root.Name(), root.outline->className, ancestor, wanted));
    else if (!design.isEmpty() && classlib::Schema().FindClass(design) && !base->InheritsFrom(design))
        form.Add("P303"_L1, root.Line(), root.Name(),
                 QCoreApplication::translate(
                     "Lint", "Das Projekt %1 nennt für %2 die Designklasse %3; %4 stammt aber von %5 ab")
                     .arg(project, root.Name(), design, root.outline->className, ancestor));
}

// ---- against an older Delphi --------------------------------------------------------------------

double VersionNumber(const QString& version) {
    // Versions are compared as numbers, since as text "9" would come after "10.4". Text that is no
    // number gives 0, and as a property's first version that is not above a target.
    return version.toDouble();
}

// The identifiers of an enumeration's or set's value that the target does not know yet:
// "tbsWholeDropDown", "[seFont, seClient]".
void CheckValueVersions(Form& form, const Object& o, const OutlineProperty& p,
                        const classlib::TTypeInfo& type, double wanted) {
    // A set is checked through its element type. Types without any recorded versions are left
    // early, so most properties cost no splitting.
    const classlib::TTypeInfo* enumeration = type.kind == classlib::TTypeKind::Set ? type.elementType : &type;
    if (!enumeration || enumeration->kind != classlib::TTypeKind::Enumeration ||
        enumeration->identSince.isEmpty())
        return;
    // "[seFont, seClient]" loses its brackets and splits into two identifiers; a plain enumeration
    // value comes through as a list of one. An identifier without a recorded version passes.
    QString value = p.value;
    if (type.kind == classlib::TTypeKind::Set)
        value.remove(u'[').remove(u']');
    for (const QString& raw : value.split(u',')) {
        const QString ident = raw.trimmed();
        const QString since = enumeration->IdentSince(ident);
        if (!since.isEmpty() && VersionNumber(since) > wanted)
            form.Add(
                "V402"_L1, p.line + 1, o.Name(),
                QCoreApplication::translate(
                    "Lint", "%1 = %2: %3 kennt %2 erst ab Delphi %4; Delphi %5 kann das Formular nicht lesen")
                    .arg(p.name, ident, enumeration->name, since, form.subject_.target));
    }
}

// What the designer of a root or inline object is: "Datenmodul", "Frame", or empty for a form. The
// unit's ancestor says it, else the class; of a class of the project's own without its unit, what
// the text stores: a frame its TabOrder, a form its client size, a data module neither.
QString DesignerKind(const Form& form, const Object& o) {
    // An empty result means "nothing to report" for CheckDpiScheme: a form, or an object that is
    // neither the root nor an inline frame.
    if (o.outline->keyword == u"inline"_s)
        return u"Frame"_s;
    if (o.outline->parent >= 0)
        return {};
    const LintSubject& s = form.subject_;
    const classlib::TClassInfo* cls = o.cls;
    // The ancestor named in the unit is asked for when the schema does not know the root's own
    // class, as is usual for a project's TForm1.
    if (!cls && !s.declarations.isEmpty())
        cls = classlib::Schema().FindClass(AncestorClassIn(s.language, s.declarations, o.outline->className));
    if (cls)
        return cls->InheritsFrom("TDataModule"_L1)                                      ? u"Datenmodul"_s
               : cls->InheritsFrom("TCustomFrame"_L1) || cls->InheritsFrom("TFrame"_L1) ? u"Frame"_s
                                                                                        : QString();
    // TabOrder is tested first, so a root that stores it along with a client size counts as a
    // frame.
    if (o.Prop("TabOrder"_L1))
        return u"Frame"_s;
    for (QLatin1StringView formOnly : {"ClientWidth"_L1, "ClientHeight"_L1, "TextHeight"_L1, "Caption"_L1})
        if (o.Prop(formOnly))
            return {};
    return u"Datenmodul"_s;
}

// Delphi 11's designer scales data modules and frames to its monitor and stores the PixelsPerInch
// they were designed at; before, only forms had the property, and Delphi 10.4 stops reading them.
void CheckDpiScheme(Form& form, double wanted) {
    // From target 11 on the property can be read on data modules and frames, so there is nothing
    // to look for.
    if (wanted >= 11)
        return;
    for (const Object& o : form.objects_) {
        const OutlineProperty* ppi = o.Prop("PixelsPerInch"_L1);
        if (!ppi)
            continue;
        // The kind serves both as the test and as the word in the message.
        if (const QString kind = DesignerKind(form, o); !kind.isEmpty())
            form.Add("V403"_L1, ppi->line + 1, o.Name(),
                     QCoreApplication::translate(
                         "Lint", "%1 %2 speichert PixelsPerInch wie ab Delphi 11; Delphi %3 kann es nicht "
                                 "lesen (\"Property PixelsPerInch does not exist\")")
                         .arg(kind, o.Name(), form.subject_.target));
    }
}

// Without a target version there is nothing to compare with. CheckDpiScheme has its own loop
// because it also judges objects whose class the schema lacks, which the loop here skips.
void CheckTarget(Form& form) {
    const QString& target = form.subject_.target;
    if (target.isEmpty())
        return;
    const double wanted = VersionNumber(target);
    CheckDpiScheme(form, wanted);
    for (const Object& o : form.objects_) {
        if (!o.cls)
            continue;
        for (const OutlineProperty& p : o.outline->properties) {
            const classlib::TClassInfo* cls = o.cls;
            const classlib::TPropInfo* prop = nullptr;
            // Follows a dotted name through the schema: for "Font.Color" it finds Font on the
            // object's class, moves to the class of that property's type and finds Color there. A
            // part that is not found ends the walk with prop null, and then the value is not
            // judged either.
            for (const QString& part : p.name.split(u'.')) {
                prop = cls ? cls->FindProp(part) : nullptr;
                if (!prop)
                    break;
                // With target 11, a property recorded as since 12 is reported, one since 11 is
                // not. In a dotted name the message gives the class that holds the newer part, not
                // the object's class.
                if (!prop->since.isEmpty() && VersionNumber(prop->since) > wanted) {
                    form.Add(
                        "V401"_L1, p.line + 1, o.Name(),
                        QCoreApplication::translate(
                            "Lint",
                            "%1 veröffentlicht %2 erst ab Delphi %3; Delphi %4 kann das Formular nicht lesen")
                            .arg(cls->name, p.name, prop->since, target));
                    // Cleared so that the value of a property already reported does not raise V402
                    // on the same line.
                    prop = nullptr;
                    break;
                }
                // A type that is no class leaves cls null, and a further part of the name then
                // finds nothing.
                cls = prop->type ? prop->type->classInfo : nullptr;
            }
            if (prop && prop->type)
                CheckValueVersions(form, o, p, *prop->type, wanted);
        }
    }
}

// ---- accessibility ------------------------------------------------------------------------------

bool IsLabel(const Object& o) {
    // TLabel is asked for separately because FireMonkey's does not descend from TCustomLabel. An
    // unknown class counts by its ending, so TMyLabel is a label.
    if (o.cls)
        return o.IsAny({"TCustomLabel"_L1, "TCustomStaticText"_L1}) || (o.cls->InheritsFrom("TLabel"_L1));
    return o.outline->className.endsWith(u"Label"_s, Qt::CaseInsensitive);
}

// Controls a user types into or chooses in, which want a label that names them.
bool WantsLabel(const Object& o) {
    // The second list takes out descendants of the first: memos and rich edits are mostly headed
    // in other ways, and a labelled edit brings its own label. Unknown classes want none.
    return o.IsAny({"TCustomEdit"_L1, "TCustomComboBox"_L1, "TComboBox"_L1, "TComboEdit"_L1}) &&
           !o.IsAny({"TCustomMemo"_L1, "TCustomLabeledEdit"_L1, "TMemo"_L1, "TCustomRichEdit"_L1});
}

// Controls that take the keyboard's focus.
bool IsFocusable(const Object& o) {
    // Radio buttons descend from TButtonControl but are left out, since the arrow keys move
    // through a group of them.
    return o.IsAny({"TCustomEdit"_L1, "TCustomComboBox"_L1, "TCustomListBox"_L1, "TButtonControl"_L1,
                    "TCustomTreeView"_L1, "TCustomListView"_L1, "TTrackBar"_L1, "TCustomGrid"_L1}) &&
           !o.Is("TRadioButton"_L1);
}

// The accelerator of a caption: the character after a single "&", upper case; none without one
// ("&&" is an ampersand, "& " no accelerator).
QChar Accelerator(const QString& caption) {
    // In "Save && &Close" the pair is skipped as one ampersand and the next "&" gives C. An "&"
    // before a blank ends the search without a key, and one at the very end is not looked at,
    // having no character after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].isLetterOrNumber() ? caption[i + 1].toUpper() : QChar();
    }
    return {};
}

QChar AcceleratorOf(const Object& o, const Form& form) {
    // Menu items and actions: Delphi's AutoHotkeys gives their captions keys of their own at run
    // time. Only a placed control's caption is an accelerator of the form.
    if (form.subject_.fmx || !(o.rect || o.Is("TControl"_L1)) || IsFalse(o.Value("ShowAccelChar"_L1)))
        return {};
    // The stored value is a Pascal literal, so it is decoded first; otherwise quotes and character
    // codes would be taken for part of the caption.
    return Accelerator(StringValue(o.Value("Caption"_L1)));
}

// Parents whose children are placed by the parent, or scrolled, or shown one at a time.
bool ArrangesChildren(const Object& o) {
    // CheckTabOrder, IsLabelled and CheckPlacement leave the children of such parents alone,
    // because stored positions or orders say little about what the user sees. A known class counts
    // with its descendants, an unknown one by exact name.
    static const QStringList kArranging = {
        u"TScrollBox"_s,     u"TFlowPanel"_s,       u"TGridPanel"_s,       u"TToolBar"_s,
        u"TStatusBar"_s,     u"TControlBar"_s,      u"TCoolBar"_s,         u"TPageControl"_s,
        u"TTabControl"_s,    u"TNotebook"_s,        u"TCardPanel"_s,       u"TCategoryPanelGroup"_s,
        u"TFlowLayout"_s,    u"TGridLayout"_s,      u"TGridPanelLayout"_s, u"TVertScrollBox"_s,
        u"THorzScrollBox"_s, u"TFramedScrollBox"_s, u"TListBox"_s,         u"TMultiView"_s,
        u"TScaledLayout"_s,  u"TRelativePanel"_s,   u"TStackPanel"_s,
    };
    for (const QString& name : kArranging)
        if (o.cls ? o.cls->InheritsFrom(name) : o.outline->className == name)
            return true;
    // With AutoScroll on, a control beyond the edge can still be scrolled into view.
    return IsTrue(o.Value("AutoScroll"_L1));
}

// The VCL writes alNone and FireMonkey None. A property that is not stored counts as not aligned.
bool IsAligned(const Object& o) {
    const QString align = o.Value("Align"_L1);
    return !align.isEmpty() && align != u"alNone"_s && align != u"None"_s;
}

// Pictures and shapes drawn under or over other controls on purpose.
bool IsDecoration(const Object& o) {
    // For an unknown class a part of the name is enough, so both TMyImage and TImageEx count as
    // pictures.
    if (!o.cls) {
        static const QRegularExpression pictureLike(u"Bevel|Shape|Image|Shadow|PaintBox|Picture"_s,
                                                    QRegularExpression::CaseInsensitiveOption);
        return pictureLike.match(o.outline->className).hasMatch();
    }
    return o.IsAny({"TBevel"_L1, "TShape"_L1, "TImage"_L1, "TPaintBox"_L1, "TLine"_L1, "TRectangle"_L1,
                    "TEllipse"_L1, "TCircle"_L1, "TRoundRect"_L1, "TSplitter"_L1});
}

// Goes through the parents and compares the TabOrder values of their direct children. Equal values
// are wrong in any case, but gaps are reported just where the text is known to show all siblings.
void CheckTabOrder(Form& form) {
    const bool inheritedForm =
        !form.objects_.empty() && form.objects_.front().outline->keyword == u"inherited"_s;
    for (int parent = 0; parent < int(form.objects_.size()); ++parent) {
        const Object& p = form.objects_[size_t(parent)];
        if (p.inFrame || ArrangesChildren(p))
            continue;
        // The flag partial below says that some sibling's number may stand elsewhere, in an
        // ancestor's form or in a control that does not store its own. A gap could then be filled
        // by it.
        std::vector<std::pair<int, const Object*>> orders;
        // A class the schema does not know may create windowed children of its own (scroll bars).
        bool partial =
            inheritedForm || p.outline->keyword != u"object"_s || (!p.cls && p.outline->parent >= 0);
        for (const Object* child : form.Children(parent)) {
            if (child->outline->keyword == u"inherited"_s)
                partial = true; // the ancestor's siblings stand in its own form
            if (const std::optional<double> order = Number(child->Value("TabOrder"_L1)))
                orders.emplace_back(int(*order), child);
            else if (child->Is("TWinControl"_L1) || (!child->cls && child->Prop("Width"_L1)))
                partial = true; // a windowed control whose class does not publish TabOrder holds a place
        }
        if (orders.empty())
            continue;
        // The stable sort keeps equal numbers in text order, so the finding falls on the later
        // object and names the earlier one as its partner.
        std::stable_sort(orders.begin(), orders.end(), [](auto& a, auto& b) { return a.first < b.first; });
        const QString parentName = p.Name().isEmpty() ? p.outline->className : p.Name();
        // Sorted, equal numbers are neighbours, so comparing pairs side by side is enough. Three
        // objects with TabOrder 2 give two findings.
        for (size_t i = 1; i < orders.size(); ++i)
            if (orders[i].first == orders[i - 1].first)
                form.Add("A502"_L1, orders[i].second->Line(), orders[i].second->Name(),
                         QCoreApplication::translate("Lint", "TabOrder %1 doppelt in %2: %3 und %4")
                             .arg(QString::number(orders[i].first), parentName, orders[i - 1].second->Name(),
                                  orders[i].second->Name()));
        // FireMonkey sorts by TabOrder whatever the numbers; only the VCL designer keeps them 0..n-1.
        if (partial || form.subject_.fmx)
            continue;
        // For the orders 0, 1, 4 expected is 2 when 4 comes up, and "2" and "3" are noted. At most
        // five numbers are named, which keeps a single huge TabOrder from filling the message.
        QStringList gaps;
        int expected = 0;
        for (const auto& [order, child] : orders) {
            for (; expected < order && gaps.size() < 5; ++expected)
                gaps.append(QString::number(expected));
            // The maximum keeps expected from falling back when a number occurs twice.
            expected = std::max(expected, order + 1);
        }
        if (!gaps.isEmpty())
            form.Add(
                "A501"_L1, orders.front().second->Line(), parentName,
                QCoreApplication::translate("Lint", "Lücke in der Tab-Reihenfolge von %1: TabOrder %2 fehlt")
                    .arg(parentName, gaps.join(u", "_s)));
    }
}

void CheckKeyboard(Form& form) {
    QSet<QString> focused; // names labels' FocusControl point at
    // The target may be written with its owner in front: "Frame1.Edit1" is noted as "edit1", in
    // lower case for the comparisons below.
    for (const Object& o : form.objects_)
        if (const QString target = o.Value("FocusControl"_L1); !target.isEmpty())
            focused.insert(target.section(u'.', -1).toLower());
    for (const Object& o : form.objects_) {
        // What is hidden or disabled cannot take the focus anyway, and a frame's controls belong
        // to the frame's own form.
        if (o.hidden || o.disabled || o.inFrame)
            continue;
        // TabStop = False alone is no finding. The control must also lack a key of its own and a
        // label leading to it, and a read-only field is allowed to be out of reach.
        if (IsFocusable(o) && IsFalse(o.Value("TabStop"_L1)) && !IsTrue(o.Value("ReadOnly"_L1)) &&
            AcceleratorOf(o, form).isNull() && !focused.contains(o.Name().toLower()))
            form.Add("A503"_L1, o.Line(), o.Name(),
                     QCoreApplication::translate(
                         "Lint", "%1 hat TabStop = False und ist per Tastatur nicht erreichbar")
                         .arg(o.Name()));
        if (IsLabel(o) && o.Value("FocusControl"_L1).isEmpty()) {
            if (const QChar key = AcceleratorOf(o, form); !key.isNull())
                form.Add("A504"_L1, o.Line(), o.Name(),
                         QCoreApplication::translate(
                             "Lint",
                             "%1 hat das Tastenkürzel Alt+%2, aber kein FocusControl: es führt nirgends hin")
                             .arg(o.Name(), key));
        }
    }
    // One accelerator twice among the controls of one parent.
    for (int parent = 0; parent < int(form.objects_.size()); ++parent) {
        // Started afresh for each parent, so the same key on two different panels is not reported.
        QHash<QChar, const Object*> seen;
        for (const Object* child : form.Children(parent)) {
            if (child->hidden || child->inFrame)
                continue;
            const QChar key = AcceleratorOf(*child, form);
            if (key.isNull())
                continue;
            // The first holder stays in the map. A third control with the key is therefore
            // reported against the first one, not the second.
            if (const Object* first = seen.value(key))
                form.Add("A506"_L1, child->Line(), child->Name(),
                         QCoreApplication::translate("Lint", "Tastenkürzel Alt+%1 doppelt in %2: %3 und %4")
                             .arg(key, form.objects_[size_t(parent)].Name(), first->Name(), child->Name()));
            else
                seen.insert(key, child);
        }
    }
}

// An edit or combo box is named by a label whose FocusControl is it, or one just left of it or above.
bool IsLabelled(const Form& form, const Object& edit, const QSet<QString>& focused) {
    // edit has to be an element of form.objects_, because its children are found through its
    // index, which is worked out from its address.
    if (focused.contains(edit.Name().toLower()))
        return true;
    // FireMonkey's designer gives an edit its label as a child of the edit, beside or above it.
    for (const Object* child : form.Children(int(&edit - form.objects_.data())))
        if (IsLabel(*child) && !child->hidden)
            return true;
    // The order of these tests matters: an object with a Rect is not the root, so its parent can
    // be used without a null test after the first one.
    if (!edit.rect || IsAligned(edit) || ArrangesChildren(*form.Parent(edit)) ||
        form.Children(edit.outline->parent).size() > kMaxPlacedSiblings)
        return true; // placed by its parent: where a label stands cannot be told
    // An edit at left 100, top 20, height 21 is named by a label at left 16, width 60, top 23:
    // their rows overlap and the gap is 100 - 76 = 24, within 48. A label above it with its bottom
    // at 17 leaves 3, within 24. A label that reaches under the edit has a negative gap and counts
    // as well.
    const Rect& e = *edit.rect;
    for (const Object* sibling : form.Children(edit.outline->parent)) {
        if (!IsLabel(*sibling) || sibling->hidden || !sibling->rect)
            continue;
        const Rect& l = *sibling->rect;
        const bool sameRow = l.top < e.Bottom() && l.Bottom() > e.top;
        const bool left = sameRow && l.left < e.left && e.left - l.Right() <= 48;
        const bool sameColumn = l.left < e.Right() && l.Right() > e.left;
        const bool above = sameColumn && l.top < e.top && e.top - l.Bottom() <= 24;
        if (left || above)
            return true;
    }
    return false;
}

// Targets are collected from the whole form first, since a label may stand after its edit in the
// text. Unlike CheckKeyboard this also looks at disabled fields, which a user still has to be able
// to recognise.
void CheckLabels(Form& form) {
    QSet<QString> focused;
    for (const Object& o : form.objects_)
        if (const QString target = o.Value("FocusControl"_L1); !target.isEmpty())
            focused.insert(target.section(u'.', -1).toLower());
    for (const Object& o : form.objects_)
        if (WantsLabel(o) && !o.hidden && !o.inFrame && !IsLabelled(form, o, focused))
            form.Add("A505"_L1, o.Line(), o.Name(),
                     QCoreApplication::translate("Lint",
                                                 "%1 hat keine Beschriftung: kein Label mit FocusControl "
                                                 "= %1, keines links daneben oder darüber")
                         .arg(o.Name()));
}

// For each parent, collects the children whose stored place can be trusted to be their real one,
// compares them in pairs (A507), then holds them against the parent's client area (A508).
void CheckPlacement(Form& form) {
    for (int parent = 0; parent < int(form.objects_.size()); ++parent) {
        const Object& p = form.objects_[size_t(parent)];
        // The number of pairs grows with the square: 5000 children already make about 12.5 million
        // comparisons.
        if (p.inFrame || ArrangesChildren(p) || form.Children(parent).size() > kMaxPlacedSiblings)
            continue;
        // An inherited object (of an inherited form, of a platform view) is where its ancestor puts it:
        // the values it restates say neither its place nor its alignment.
        std::vector<const Object*> placed;
        // Aligned children get their place from the parent at run time, and hidden ones do not
        // cover anything.
        for (const Object* child : form.Children(parent))
            if (child->rect && !child->hidden && !IsAligned(*child) && !child->inFrame &&
                child->outline->keyword != u"inherited"_s)
                placed.push_back(child);
        for (size_t i = 0; i < placed.size(); ++i) {
            if (IsDecoration(*placed[i]))
                continue;
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (IsDecoration(*placed[j]))
                    continue;
                const Rect& a = *placed[i]->rect;
                const Rect& b = *placed[j]->rect;
                // The overlap is the smaller right edge less the larger left one: 8 to 108 against
                // 100 to 200 gives 8. Controls that stand apart give a negative number. Both
                // directions have to exceed 4, so edges that overlap slightly are let pass.
                const double w = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
                const double h = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
                // Alternatives of one place (pages, panels shown one at a time) lie exactly on each other.
                const bool samePlace =
                    a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
                if (w > 4 && h > 4 && !samePlace)
                    form.Add("A507"_L1, placed[j]->Line(), placed[j]->Name(),
                             QCoreApplication::translate("Lint", "%1 überlappt %2 (%3 x %4 Pixel)")
                                 .arg(placed[j]->Name(), placed[i]->Name(), QString::number(w),
                                      QString::number(h)));
            }
        }
        // The parent's client area: a form's ClientWidth/ClientHeight, a control's size.
        std::optional<double> width, height;
        // The root has no Rect, so its area comes from the stored client size. If that is not
        // stored, width or height stays empty and the edge check is left out for this parent.
        if (p.outline->parent < 0) {
            width = Number(p.Value("ClientWidth"_L1));
            height = Number(p.Value("ClientHeight"_L1));
        } else if (p.rect && !p.Is("TTabItem"_L1)) { // a tab item's size is its tab's
            width = p.rect->width;
            height = p.rect->height;
        }
        // A FireMonkey control draws its children beyond its edges unless it clips them (a label
        // above its edit); only the form's window cuts them off.
        const bool clips = !form.subject_.fmx || p.outline->parent < 0 || IsTrue(p.Value("ClipChildren"_L1));
        if (!width || !height || !clips)
            continue;
        // A few pixels over the edge are a frame hidden on purpose or a rounding; a quarter of the
        // control outside is cut off for the user.
        for (const Object* child : placed) {
            const Rect& r = *child->rect;
            if (IsDecoration(*child))
                continue;
            // In a parent 200 wide, a control at left 180 and width 80 ends at 260: 60 lie
            // outside, more than a quarter (20), so it is reported. At left 130 only 10 lie
            // outside and it passes. One direction over its quarter is enough.
            const double outX = std::max(0.0, -r.left) + std::max(0.0, r.Right() - *width);
            const double outY = std::max(0.0, -r.top) + std::max(0.0, r.Bottom() - *height);
            if (outX > r.width / 4 || outY > r.height / 4)
                form.Add("A508"_L1, child->Line(), child->Name(),
                         QCoreApplication::translate(
                             "Lint", "%1 (%2, %3, %4 x %5) ragt aus dem Client-Bereich von %6 (%7 x %8)")
                             .arg(child->Name(), QString::number(r.left), QString::number(r.top),
                                  QString::number(r.width), QString::number(r.height), p.Name(),
                                  QString::number(*width), QString::number(*height)));
        }
    }
}

// Windows' default system colours (Windows 10), by their index in clSystemColor values.
constexpr std::array<quint32, 31> kSystemColours = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};
// What FontColour and Background assume when no object on the way up states a colour. As in the
// table above, red is in the high byte.
constexpr quint32 kWindow = 0xFFFFFF, kBtnFace = 0xF0F0F0, kWindowText = 0x000000;

// A TColor value as RGB; none for clNone, clDefault or what cannot be read.
std::optional<quint32> Rgb(const QString& value) {
    // The value must not be empty, as its first character is read; FontColour and Background test
    // that. A colour is written in hex after "$", as a decimal number, which may be negative, or
    // as a constant's name that the schema resolves.
    qint64 v = 0;
    const classlib::TTypeInfo* type = classlib::Schema().FindType(u"TColor"_s);
    bool ok = false;
    if (value.startsWith(u'$'))
        v = value.mid(1).toLongLong(&ok, 16);
    else if (value.front().isDigit() || value.front() == u'-')
        v = value.toLongLong(&ok);
    else
        ok = type && type->ConstantValue(value, v);
    if (!ok)
        return std::nullopt;
    // The cast turns a negative number into its bit pattern: -16777211 becomes 0xFF000005.
    const quint32 u = quint32(v);
    // A high byte of FF marks a system colour, with its index in the low byte. An index outside
    // the table gives no colour rather than a wrong one.
    if ((u & 0xFF000000) == 0xFF000000)
        return (u & 0xFF) < kSystemColours.size() ? std::optional(kSystemColours[u & 0xFF]) : std::nullopt;
    if (u & 0xFF000000)
        return std::nullopt; // clNone, clDefault
    // TColor keeps red in the low byte, so red and blue change places: 0x0000FF, which is red,
    // becomes 0xFF0000.
    return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

// The relative luminance of the WCAG, from 0 for black to 1 for white. The channels are made
// linear first, then weighted by how bright the eye finds them.
double Luminance(quint32 rgb) {
    const auto channel = [](quint32 c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, two equal colours 1.
double Contrast(quint32 a, quint32 b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The name goes with the colour for the message. An empty rgb makes CheckContrast pass over the
// object.
struct Colour {
    std::optional<quint32> rgb; // none: not known (clDefault, a value not read)
    QString name;
    bool stated = false; // some object's text sets it
};

// Climbs to the parent as long as no Font.Color is stored and ParentFont is not switched off. A
// label without a colour on a panel with clRed gets clRed, marked as stated. The climb ends at the
// root with the default.
Colour FontColour(const Form& form, const Object& o) {
    if (const QString v = o.Value("Font.Color"_L1); !v.isEmpty())
        return {Rgb(v), v, true};
    const Object* parent = form.Parent(o);
    if (!parent || IsFalse(o.Value("ParentFont"_L1)))
        return {kWindowText, u"clWindowText"_s, false};
    return FontColour(form, *parent);
}

// Controls that fill themselves with the window colour instead of showing their parent's.
bool OwnsBackground(const Object& o) {
    return o.IsAny({"TCustomEdit"_L1, "TCustomComboBox"_L1, "TCustomListBox"_L1, "TCustomTreeView"_L1,
                    "TCustomListView"_L1, "TCustomGrid"_L1});
}

// A transparent control's own Color is ignored, as it is not painted. Entry fields come next and
// stop at clWindow unless ParentColor is stored as True; other controls take the background of
// their parent, up to the root's clBtnFace.
Colour Background(const Form& form, const Object& o) {
    const Object* parent = form.Parent(o);
    const bool transparent = IsTrue(o.Value("Transparent"_L1));
    if (const QString v = o.Value("Color"_L1); !v.isEmpty() && !transparent)
        return {Rgb(v), v, true};
    if (OwnsBackground(o) && !IsTrue(o.Value("ParentColor"_L1)))
        return {kWindow, u"clWindow"_s, false};
    if (!parent)
        return {kBtnFace, u"clBtnFace"_s, false};
    return Background(form, *parent);
}

// Whether a control without a background of its own lies on a picture or shape of its parent.
bool OverPicture(const Form& form, const Object& o) {
    // Only transparent controls and graphic controls such as labels let what lies beneath show
    // through. Having a Rect also ensures a parent index for the siblings.
    if (!o.rect || OwnsBackground(o) || (!IsTrue(o.Value("Transparent"_L1)) && !o.Is("TGraphicControl"_L1)))
        return false;
    for (const Object* sibling : form.Children(o.outline->parent)) {
        if (sibling == &o || !sibling->rect || !IsDecoration(*sibling))
            continue;
        const Rect& a = *o.rect;
        const Rect& b = *sibling->rect;
        // Strict comparisons: a picture that merely touches the control's edge does not count.
        if (a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom())
            return true;
    }
    return false;
}

void CheckContrast(Form& form) {
    if (form.subject_.fmx)
        return; // FireMonkey's colours come from its style
    for (const Object& o : form.objects_) {
        if (!o.cls || o.hidden || o.disabled || o.Is("TButtonControl"_L1) || !o.Is("TControl"_L1))
            continue; // themed buttons, check boxes and radio buttons write black whatever the font says
        // The decoded text is trimmed, so a caption of blanks has nothing to read and is skipped.
        const bool hasText = !StringValue(o.Value("Caption"_L1)).trimmed().isEmpty() ||
                             !StringValue(o.Value("Text"_L1)).trimmed().isEmpty();
        if (!hasText)
            continue;
        const Colour text = FontColour(form, o);
        const Colour back = Background(form, o);
        // Two assumed defaults are not judged: at least one of the colours has to be set by the
        // form itself, and both have to be known.
        if (!text.rgb || !back.rgb || (!text.stated && !back.stated))
            continue;
        if (OverPicture(form, o))
            continue; // the text stands on a picture, whose colours are not known
        const double ratio = Contrast(*text.rgb, *back.rgb);
        // The ratio is rounded down for display. 4.496 is printed as 4,49 and not as 4,50, which
        // would contradict the message that it lies below the limit.
        if (ratio < 4.5)
            form.Add(
                "A509"_L1, o.Line(), o.Name(),
                QCoreApplication::translate("Lint", "Kontrast %1:1 von Schrift %2 auf %3 liegt unter 4,5:1")
                    .arg(QLocale(QLocale::German).toString(std::floor(ratio * 100) / 100, 'f', 2), text.name,
                         back.name));
    }
}

} // namespace

// Refers to the constant table, so the span and the pointers from FindLintCheck stay valid for the
// life of the process.
std::span<const LintCheck> LintChecks() {
    return kChecks;
}

// Letter case does not matter, so "a501" finds A501. An unknown code gives null, and callers have
// to test for it.
const LintCheck* FindLintCheck(const QString& code) {
    for (const LintCheck& check : kChecks)
        if (code.compare(check.code, Qt::CaseInsensitive) == 0)
            return &check;
    return nullptr;
}

QString LintTitle(const LintCheck& check) {
    return QCoreApplication::translate("Lint", check.title);
}

namespace {

// The words of the JSON and SARIF reports, which scripts read, and the source of SeverityName.
const char* SeverityWord(LintSeverity severity) {
    switch (severity) {
    case S::Error:
        return QT_TRANSLATE_NOOP("Lint", "Fehler");
    case S::Warning:
        return QT_TRANSLATE_NOOP("Lint", "Warnung");
    case S::Hint:
        return QT_TRANSLATE_NOOP("Lint", "Hinweis");
    }
    return "";
}

} // namespace

// The untranslated word, so that a script reading the reports sees the same one whatever language
// the program runs in.
QString SeverityText(LintSeverity severity) {
    return QString::fromUtf8(SeverityWord(severity));
}

// The same word, translated for display.
QString SeverityName(LintSeverity severity) {
    return QCoreApplication::translate("Lint", SeverityWord(severity));
}

// Exact spellings, so "11.0" is refused although CheckTarget would read it as the same number.
bool IsLintTarget(const QString& version) {
    return version == u"10.4"_s || version == u"11"_s || version == u"12"_s;
}

// One of three reasons is enough: the code is off, the object is ignored for all codes, or it is
// ignored for this one. Objects are compared in lower case and codes in upper case, as
// ReadLintConfig stores them.
bool LintConfig::Drops(const LintFinding& finding) const {
    const QString object = finding.object.toLower();
    return off.contains(finding.code) || objects.contains(object) ||
           perCode.value(finding.code).contains(object);
}

LintConfig ReadLintConfig(const QString& iniFile) {
    LintConfig config;
    // No file gives a config that drops nothing, its file member left empty.
    if (iniFile.isEmpty() || !QFileInfo(iniFile).isFile())
        return config;
    config.file = iniFile;
    QSettings ini(iniFile, QSettings::IniFormat);
    // Reads a key of the group that is open at the time of the call, so it has to be used between
    // beginGroup and the end of that group. "a,,b" gives two items, as empty ones are removed.
    const auto list = [&](const QString& key) {
        // QSettings reads "a, b" as a list and "a" as a string.
        const QVariant v = ini.value(key);
        QStringList items =
            v.typeId() == QMetaType::QStringList ? v.toStringList() : v.toString().split(u',');
        for (QString& item : items)
            item = item.trimmed();
        items.removeAll(QString());
        return items;
    };
    ini.beginGroup(u"Pruefungen"_s);
    // Only these words switch a check off: "F107=aus" does, while any other value leaves it on.
    static const QStringList kOff = {u"aus"_s, u"0"_s, u"false"_s, u"off"_s, u"nein"_s};
    for (const QString& code : ini.childKeys())
        if (kOff.contains(ini.value(code).toString().trimmed(), Qt::CaseInsensitive))
            config.off.insert(code.toUpper());
    // Groups nest in QSettings. Without this the next one would be sought inside Pruefungen.
    ini.endGroup();
    ini.beginGroup(u"Ignorieren"_s);
    // Codes and Objekte apply in general; any other key is taken for a check's code with the
    // objects it should ignore. "A505=Edit1, Edit2" puts edit1 and edit2 under A505.
    for (const QString& key : ini.childKeys()) {
        if (key.compare(u"Codes"_s, Qt::CaseInsensitive) == 0) {
            for (const QString& code : list(key))
                config.off.insert(code.toUpper());
        } else if (key.compare(u"Objekte"_s, Qt::CaseInsensitive) == 0) {
            for (const QString& object : list(key))
                config.objects.insert(object.toLower());
        } else {
            for (const QString& object : list(key))
                config.perCode[key.toUpper()].insert(object.toLower());
        }
    }
    return config;
}

// Tries the nearest owner first: for a project file its own folder and nothing else, for another
// file the folder of its project, then the folders upwards.
QString LintConfigFileFor(const QString& file) {
    const QString kName = u".loupelint"_s;
    const QFileInfo info(file);
    if (IsProjectFile(file))
        return QFileInfo::exists(info.absolutePath() + u'/' + kName) ? info.absolutePath() + u'/' + kName
                                                                     : QString();
    if (const std::optional<Project> project = FindProject(info.absoluteFilePath())) {
        const QString beside = QFileInfo(project->file).absolutePath() + u'/' + kName;
        if (QFileInfo::exists(beside))
            return beside;
    }
    QDir folder = info.isDir() ? QDir(info.absoluteFilePath()) : info.absoluteDir();
    // Looks in the starting folder and up to three above it: for /a/b/c/d/Main.dfm in d, c, b and
    // a. At the root of the drive cdUp fails and ends the search.
    for (int level = 0; level <= 3; ++level) {
        if (folder.exists(kName))
            return folder.absoluteFilePath(kName);
        if (!folder.cdUp())
            break;
    }
    return {};
}

// The checks do not depend on each other's findings, so their order shows only where file, line
// and code are all equal.
std::vector<LintFinding> LintForm(const LintSubject& subject) {
    Form form(subject);
    CheckUnit(form);
    CheckProject(form);
    CheckTarget(form);
    CheckTabOrder(form);
    CheckKeyboard(form);
    CheckLabels(form);
    CheckPlacement(form);
    CheckContrast(form);
    // Stable, so that such equal findings keep the order in which they were found and a report
    // comes out the same on each run. F107 carries the unit's path and is sorted apart from the
    // form's own findings.
    std::stable_sort(form.findings.begin(), form.findings.end(),
                     [](const LintFinding& a, const LintFinding& b) {
                         return std::tie(a.file, a.line, a.code) < std::tie(b.file, b.line, b.code);
                     });
    return form.findings;
}

// Fills the subject step by step: form text, unit, project, then the callbacks. What cannot be
// found stays empty, and the checks concerned stay silent. An exception from reading the form
// passes to the caller.
LintSubject LintSubjectOf(const QString& formFile, const QString& formExtension, const QString& target) {
    LintSubject subject;
    subject.formFile = formFile;
    // The extension has to come with its dot and in lower case.
    subject.fmx = formExtension == u".fmx"_s;
    subject.target = target;
    TStringList text;
    ReadFormText(formFile, text);
    for (int i = 0; i < text.Count(); ++i)
        subject.text.append(text[i]);
    // A non-form counts unreadable rather than clean.
    RefuseNonForm(text);
    const std::vector<OutlineObject> outline = BuildFormOutline(subject.text);
    const QString rootClass = outline.empty() ? QString() : outline.front().className;
    // A platform view holds only what differs on its platform: its master has the unit and the
    // project's entry, and is checked against them itself.
    if (subject.fmx && !SelectPlatform(formFile).viewName.isEmpty())
        return subject;
    // The root's class goes along with the path, and stays empty for a form without objects.
    const SourceUnit unit = UnitOfForm(formFile, rootClass);
    subject.language = unit.language;
    // Without a declarations file the text stays empty, which makes CheckUnit return at once.
    subject.declarationsFile = unit.Declarations();
    subject.declarations =
        subject.declarationsFile.isEmpty() ? QString() : ReadUnitText(subject.declarationsFile);
    subject.sourceFile = unit.source;
    subject.source = unit.source.isEmpty() ? QString() : ReadUnitText(unit.source);
    // The project beside the form, if any, says whether it names the form's unit.
    if (const QStringList projects = ProjectFilesAround(QFileInfo(formFile).absolutePath(), 0);
        !projects.isEmpty()) {
        // Only the first project found in the form's folder is read.
        const Project project = ReadProject(projects.front());
        subject.projectFile = project.file;
        // Sought by the source file first, then by the form file, in case the project's entry is
        // found by that alone.
        const ProjectUnit* named = project.UnitOfFile(unit.source.isEmpty() ? formFile : unit.source);
        if (!named)
            named = project.UnitOfFile(formFile);
        // With a project but no entry, projectFile stays set and projectUnit empty, which is what
        // CheckProject reports as P301. Clearing the file for a group prevents that.
        if (named)
            subject.projectUnit = *named;
        else if (project.kind == ProjectKind::Group)
            subject.projectFile.clear(); // a group names projects, not units
    }
    // Shared by both callbacks, which are stored in the subject and outlive this function. One
    // finder serves them both.
    auto files = std::make_shared<AncestorFiles>(formExtension, QStringList{}, formFile);
    QStringList changed, all;
    // The names of all objects below the root, and of those marked inherited, are passed along
    // when the ancestor's file is sought.
    for (const OutlineObject& o : outline)
        if (o.parent >= 0) {
            all.append(o.name);
            if (o.keyword == u"inherited"_s)
                changed.append(o.name);
        }
    // The class name passed in is not used: the search starts from the form's own file and root
    // class. It climbs the chain of ancestors and gathers their object names in lower case. The
    // set is returned once a form is reached whose root is not inherited, since just then the
    // names are complete.
    subject.ancestorObjects = [files, formFile, rootClass, changed,
                               all](const QString&) -> std::optional<QSet<QString>> {
        QSet<QString> names;
        PartFile part = files->Ancestor(formFile, rootClass, changed, all);
        // The limit of 16 ends the climb when ancestors refer to each other in a circle. The
        // result is then none, as for an ancestor that was not found.
        for (int level = 0; level < 16 && !part.file.isEmpty(); ++level) {
            const classlib::TStringList* partText = files->Text(part.file);
            if (!partText)
                return std::nullopt;
            const std::vector<OutlineObject> objects = BuildFormOutline(*partText);
            for (const OutlineObject& o : objects)
                if (o.parent >= 0)
                    names.insert(o.name.toLower());
            if (objects.empty() || objects.front().keyword != u"inherited"_s)
                return names;
            // The next step up asks on behalf of this ancestor, so it needs this form's names,
            // file and root class instead of those of the form being checked.
            QStringList c, a;
            for (const OutlineObject& o : objects)
                if (o.parent >= 0) {
                    a.append(o.name);
                    if (o.keyword == u"inherited"_s)
                        c.append(o.name);
                }
            const QString file = part.file;
            part = files->Ancestor(file, objects.front().className, c, a);
        }
        return std::nullopt; // an ancestor not found: what it declares is not known
    };
    // The unit is taken to have the base name of the frame's form file. An empty name tells
    // CheckUnit that the frame was not found.
    subject.frameUnit = [files, formFile](const QString& frameClass) {
        const PartFile part = files->Frame(formFile, frameClass);
        return part.file.isEmpty() ? QString() : QFileInfo(part.file).completeBaseName();
    };
    return subject;
}

} // namespace engine
