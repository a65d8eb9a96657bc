/*
 * Turns form files into pictures and JSON descriptions for the gallery. The loop at the end takes
 * one form per input line, has it rendered and writes its JSON; an exception from one form becomes
 * that form's error entry and the loop goes on. Each form is loaded twice, in separate views, once
 * in its designtime and once in its run-time look, and either load yields a picture with the
 * rectangles of its controls. The outline built from the run-time view's text is then joined to
 * those rectangles by lower-case object name.
 */
#include "viewer/gallery/galleryworker.h"

#include "classlib/errors.h"
#include "classlib/modal.h"
#include "classlib/widgets/widgetcontrol.h"
#include "engine/clicktarget.h"
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/eventindex.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/formwalk.h"
#include "engine/inheritance.h"
#include "engine/lint.h"
#include "engine/sourceunit.h"
#include "viewer/cli/lintcommand.h"
#include "viewer/cli/render.h"
#include "viewer/gallery/galleryfiles.h"
#include "viewer/window/proclist.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QWidget>
#include <map>
#include <memory>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The largest picture side the gallery shows; a larger form shows its top left.
constexpr int kMaxSide = 4096;

// The image stays null and the map empty when the form was not created or has no widget; callers
// test the image for null before they use it. Rectangles are relative to the form's top left and
// clipped to the part shown.
struct Look {
    QImage image;
    std::map<QString, QRect> rects; // the object's name (lower case) to its rectangle in the image
};

QJsonArray RectJson(const QRect& r) {
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// The name a control of the shown form stands for: a tile's component, a placeholder's object,
// else its own.
QString NameShown(const engine::Dialect& dialect, classlib::TComponent* c) {
    if (auto* control = dynamic_cast<widgets::TWidgetControl*>(c);
        control && !control->PlaceholderName().isEmpty())
        return control->PlaceholderName();
    // An empty tile name means that c stands for no tile, so the component's own name is used.
    const QString tile = engine::TileComponentName(dialect, c);
    return tile.isEmpty() ? c->Name() : tile;
}

// Loads file in one look and takes its picture and the rectangles of its controls.
Look Render(engine::TDFMView& view, const QString& file, bool runtime, engine::FormLoad& load) {
    Look look;
    QWidget* widget = nullptr;
    // The callback gets the form while LoadForm runs. A form that is no IModalForm, or has no
    // widget, leaves widget null, and the look comes back empty.
    load = view.LoadForm(file, runtime, [&](classlib::TComponent* form) {
        auto* modal = dynamic_cast<classlib::IModalForm*>(form);
        widget = modal ? modal->FormWidget() : nullptr;
        if (!widget)
            return;
        // A side of 0 becomes 1, so that there is an area to grab.
        widget->resize(std::max(widget->width(), 1), std::max(widget->height(), 1));
        // Set before show(): the widget then counts as shown and is laid out, but does not appear
        // on the desktop.
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        widget->show();
    });
    // Takes the form out of the view and clears the view's pointer, so that this function alone
    // owns it. The form is deleted on each way out, including the early return below.
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    view.FormDyna = nullptr;
    if (!load.created || !widget)
        return look;
    // Lets pending layout and paint events run before the size is read and the picture taken.
    QApplication::processEvents();
    const QRect shown(0, 0, std::clamp(widget->width(), 1, kMaxSide),
                      std::clamp(widget->height(), 1, kMaxSide));
    look.image = widget->grab(shown).toImage();
    // Entered before the walk: emplace below keeps an existing entry, so the root, and after it
    // the first control of a name, wins over a later one of the same name.
    look.rects[form->Name().toLower()] = shown;
    engine::ForEachFormMember(
        form.get(), [&](classlib::TComponent* c, classlib::TComponent*, engine::FormMember) {
            auto* control = dynamic_cast<widgets::TWidgetControl*>(c);
            QWidget* w = control ? control->Widget() : nullptr;
            // A control hidden inside the form, or under a hidden parent, gets no rectangle. mapTo
            // needs the form's widget to be an ancestor of w, hence the last test.
            if (!w || !w->isVisibleTo(widget) || !widget->isAncestorOf(w))
                return;
            // Clips to the picture: in a form 5000 wide, a control at x 4000 with width 200 keeps
            // x 4000 and width 96, as the picture ends at 4096. One wholly outside is left out.
            const QRect r = QRect(w->mapTo(widget, QPoint(0, 0)), w->size()).intersected(shown);
            if (!r.isEmpty())
                look.rects.emplace(NameShown(view.dialect(), c).toLower(), r);
        });
    // Delivers the events posted so far while the form still exists; it is deleted on return.
    QCoreApplication::sendPostedEvents();
    return look;
}

// "'Bestellung'" as Bestellung; any other value as it is.
QString Unquoted(const QString& value) {
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one. Doubled quotes inside become one: 'It''s' gives It's.
    if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
        return value.mid(1, value.size() - 2).replace(u"''"_s, u"'"_s);
    return value;
}

// Where a handler's method begins: the unit file and its line (from 1); line 0 when not found.
struct HandlerPlace {
    QString unit;
    int line = 0;
};

// Finds the places of one form's event handlers. It keeps a reference to the view, which must
// outlive it, and the procedure list of each unit it has read, so that several events in one unit
// parse that unit once.
class HandlerFinder {
public:
    explicit HandlerFinder(const engine::TDFMView& view) : view_(view) {}
    HandlerPlace Find(const QString& itemText) {
        std::vector<engine::HandlerSource> sources = engine::HandlerSources(view_.Lists, itemText);
        HandlerPlace fallback;
        for (const engine::HandlerSource& source : sources) {
            const engine::SourceUnit unit = engine::UnitOfForm(source.formFile, source.rootClass);
            if (unit.source.isEmpty())
                continue;
            if (fallback.unit.isEmpty())
                fallback.unit = unit.source;
            const std::vector<ProcEntry>& procs = Procs(unit);
            if (const ProcEntry* entry = FindHandlerEntry(procs, itemText, source.rootClass))
                return {unit.source, entry->line + 1};
        }
        return fallback;
    }

private:
    const std::vector<ProcEntry>& Procs(const engine::SourceUnit& unit) {
        auto it = procs_.find(unit.source);
        // A file that cannot be opened gives a list built from no lines; that is stored too, so
        // the file is not tried again for the next event.
        if (it == procs_.end()) {
            QFile file(unit.source);
            QStringList lines;
            // Latin-1 maps each byte to one character, so no byte sequence can fail to decode.
            if (file.open(QIODevice::ReadOnly))
                lines = QString::fromLatin1(file.readAll()).split(u'\n');
            // Splitting at the line feed leaves the carriage return of CR LF files at the end of
            // each line.
            for (QString& line : lines)
                if (line.endsWith(u'\r'))
                    line.chop(1);
            it = procs_.emplace(unit.source, BuildProcList(lines, unit.language)).first;
        }
        // Inserting into a std::map does not move its other elements, so references handed out
        // earlier stay valid.
        return it->second;
    }
    const engine::TDFMView& view_;
    std::map<QString, std::vector<ProcEntry>> procs_;
};

QJsonArray Strings(const QStringList& list) {
    return QJsonArray::fromStringList(list);
}

// Builds the JSON object of one form and writes its pictures on the way. The designtime load gives
// a picture and rectangles only; errors, lists and text come from the run-time load. Exceptions
// pass to the caller.
QJsonObject RenderOne(const QString& file, bool inherit, const engine::Dialect& dialect,
                      const GalleryFolder& out, const QString& name) {
    QJsonObject result{{u"file"_s, file}, {u"program"_s, dialect.programName}};
    engine::TDFMView designView(dialect);
    designView.Lenient = true;
    designView.Lists.Inherit = inherit;
    engine::FormLoad designLoad;
    const Look design = Render(designView, file, false, designLoad);
    engine::TDFMView view(dialect);
    view.Lenient = true;
    view.Lists.Inherit = inherit;
    engine::FormLoad load;
    const Look run = Render(view, file, true, load);
    QStringList errors = load.errors;
    // A failure of the load as a whole goes ahead of the single errors.
    if (!load.failure.isEmpty())
        errors.prepend(load.failure);
    result[u"errors"_s] = Strings(errors);
    result[u"missing"_s] = Strings(load.missing);
    result[u"supplied"_s] = Strings(load.supplied);
    result[u"inherited"_s] = Strings(load.inheritedPlaceholders);
    result[u"unresolved"_s] = Strings(load.unresolved);
    // The project check's findings of the form, as --lint reports them (its .loupelint heeded).
    QJsonArray findings;
    // A finding reads like "CODE SEVERITY, Zeile 12 (Edit1): TEXT". The line part is dropped when
    // the line is not above 0, the brackets when no object is named.
    for (const engine::LintFinding& finding : LintPaths({file}, {}, dialect).findings)
        findings.append(finding.code + u' ' + engine::SeverityName(finding.severity) +
                        (finding.line > 0
                             ? QCoreApplication::translate("Gallery", ", Zeile %1").arg(finding.line)
                             : QString()) +
                        (finding.object.isEmpty() ? QString() : u" ("_s + finding.object + u')') + u": "_s +
                        finding.text);
    result[u"findings"_s] = findings;
    // The form diff's page of it against another version goes beside it ("changes", a link from
    // the form's page) once the gallery is given one.
    result[u"rootClass"_s] = view.Lists.RootClass;
    result[u"project"_s] = view.Lists.ProjectTitle;
    QJsonArray sources;
    for (const engine::FormLists::FormSource& source : view.Lists.FormSources)
        sources.append(QJsonObject{{u"file"_s, source.file}, {u"rootClass"_s, source.rootClass}});
    result[u"sources"_s] = sources;
    const engine::SourceUnit unit = engine::UnitOfForm(file, view.Lists.RootClass);
    result[u"unit"_s] = unit.source;
    result[u"header"_s] = unit.header;
    result[u"language"_s] = engine::LanguageName(unit.language);

    // The objects as the text declares them (merged with its ancestors and frames).
    QStringList text;
    // The outline is built from this copy, and the line numbers of its objects and properties
    // index it from 0.
    for (int i = 0; i < view.Lists.slOrgDFM.Count(); ++i)
        text.append(view.Lists.slOrgDFM[i]);
    const std::vector<engine::OutlineObject> outline = engine::BuildFormOutline(text);
    HandlerFinder handlers(view);
    QJsonArray objects;
    int inheritedParts = 0;
    for (const engine::OutlineObject& object : outline) {
        QJsonObject item{{u"name"_s, object.name},       {u"class"_s, object.className},
                         {u"keyword"_s, object.keyword}, {u"parent"_s, object.parent},
                         {u"depth"_s, object.depth},     {u"line"_s, object.firstLine + 1}};
        QJsonArray properties, events;
        for (const engine::OutlineProperty& property : object.properties) {
            const QString line = property.line < text.size() ? text[property.line] : QString();
            if (engine::IsEventLine(line)) {
                // The finder takes the event in the form "OnClick = Button1Click", so it is put
                // together again here.
                const QString itemText = property.name + u" = "_s + property.value;
                const HandlerPlace place = handlers.Find(itemText);
                events.append(QJsonObject{{u"event"_s, property.name},
                                          {u"handler"_s, property.value},
                                          {u"unit"_s, place.unit},
                                          {u"line"_s, place.line}});
                continue;
            }
            QString value = property.value;
            // A value over several lines is shortened: with five further lines, the first three
            // are joined by spaces and an ellipsis follows. The whole is then cut to 300
            // characters.
            if (!property.more.isEmpty())
                value += u' ' + property.more.mid(0, 3).join(u' ') +
                         (property.more.size() > 3 ? u" …"_s : QString());
            properties.append(QJsonArray{property.name, value.left(300)});
            if (object.parent < 0 && property.name == u"Caption"_s)
                result[u"caption"_s] = Unquoted(property.value);
        }
        item[u"properties"_s] = properties;
        item[u"events"_s] = events;
        const QString key = object.name.toLower();
        // Unnamed objects would all share the empty key, so they get no rectangle.
        if (const auto it = run.rects.find(key); !object.name.isEmpty() && it != run.rects.end())
            item[u"rt"_s] = RectJson(it->second);
        if (const auto it = design.rects.find(key); !object.name.isEmpty() && it != design.rects.end())
            item[u"dt"_s] = RectJson(it->second);
        if (object.parent < 0) {
            // The load renames the root; the pages name it as its file does.
            classlib::TStringList own;
            engine::ReadFormText(file, own);
            // The header is the first line of the form's own text; an empty text gives an empty
            // header, and the names then fall back to those of the outline.
            const QString header = own.Count() > 0 ? own[0] : QString();
            const QString formName = engine::HeaderName(header);
            const QString formClass =
                view.Lists.RootClass.isEmpty() ? engine::HeaderClassText(header) : view.Lists.RootClass;
            item[u"name"_s] = formName.isEmpty() ? object.name : formName;
            item[u"class"_s] = formClass.isEmpty() ? object.className : formClass;
            result[u"formName"_s] = item[u"name"_s];
            result[u"formClass"_s] = item[u"class"_s];
        }
        // An object an ancestor or a frame gave: the file its header line came from.
        if (object.firstLine < int(view.Lists.LineOrigins.size())) {
            const int source = view.Lists.LineOrigins[std::size_t(object.firstLine)].source;
            // Source 0, or an index outside the list, adds no "from" and is not counted as
            // inherited.
            if (source > 0 && source < int(view.Lists.FormSources.size())) {
                item[u"from"_s] = view.Lists.FormSources[std::size_t(source)].file;
                ++inheritedParts;
            }
        }
        objects.append(item);
    }
    result[u"objects"_s] = objects;
    result[u"inheritedParts"_s] = inheritedParts;
    // The root does not count as a control: 8 objects give 7. An empty outline gives 0, not -1.
    result[u"controls"_s] = std::max<int>(0, int(outline.size()) - 1);

    const auto png = [](const QImage& image) {
        QByteArray bytes;
        QString error;
        // The exception ends this form's rendering and becomes its error entry in
        // RunGalleryWorker.
        if (!EncodePng(image, bytes, error))
            throw classlib::EFOpenError("Cannot make the image: " + error.toStdString());
        return bytes;
    };
    const auto picture = [&](const Look& look, const QString& kind) {
        if (look.image.isNull())
            return;
        out.Write(u"forms/"_s + name + kind, png(look.image), file);
        // The two letters after the dot name the key: ".rt.png" gives "rtSize".
        result[kind.mid(1, 2) + u"Size"_s] = QJsonArray{look.image.width(), look.image.height()};
    };
    picture(run, u".rt.png"_s);
    picture(design, u".dt.png"_s);
    // The run-time picture is preferred; the designtime one stands in when there is none. With
    // neither, no thumbnail is written and "thumbnail" is false.
    const Look& thumb = run.image.isNull() ? design : run;
    if (!thumb.image.isNull())
        out.Write(u"forms/"_s + name + u".thumb.png"_s, png(FitThumbnail(thumb.image, kGalleryThumbnail)),
                  file);
    result[u"thumbnail"_s] = !thumb.image.isNull();
    return result;
}

} // namespace

int RunGalleryWorker(const QString& outDir, bool inherit, const engine::Dialect& dialect, QTextStream& in,
                     QTextStream& out) {
    const GalleryFolder folder(outDir);
    QString line;
    while (in.readLineInto(&line)) {
        const qsizetype tab = line.indexOf(u'\t');
        // Skips a line without a tab (-1) or with nothing before it (0); such a line gets neither
        // START nor DONE.
        if (tab <= 0)
            continue;
        const QString name = line.left(tab);
        const QString file = line.mid(tab + 1);
        // Flushed before the rendering starts, so that the reader knows which form was in work if
        // the process ends during it.
        out << "START " << name << '\n' << Qt::flush;
        QJsonObject result;
        try {
            result = RenderOne(file, inherit, dialect, folder, name);
        } catch (...) {
            // Replaces whatever was gathered, so the JSON holds only these three entries. Pictures
            // written before the exception stay in the folder.
            result = QJsonObject{{u"file"_s, file},
                                 {u"program"_s, dialect.programName},
                                 {u"errors"_s, QJsonArray{engine::ExceptionText(std::current_exception())}}};
        }
        folder.Write(u"forms/"_s + name + u".json"_s, QJsonDocument(result).toJson(QJsonDocument::Compact),
                     file);
        out << "DONE " << name << '\n' << Qt::flush;
    }
    return 0;
}

} // namespace viewer
