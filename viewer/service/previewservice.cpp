/*
 * Serves form previews over JSON-RPC: it loads a form offscreen, answers with a PNG and a map of
 * its controls, and then resolves points, names and text lines against that map. Run takes
 * messages from the channel, Handle and HandleRequest check them and call the method from a table,
 * and what the method returns or throws becomes the answer. Open and Change store options and text
 * before Render loads the form and rebuilds the outline and the hit map. The query methods only
 * read what the last Render left, so they need an earlier open.
 */
#include "viewer/service/previewservice.h"

#include "classlib/uihooks.h"
#include "classlib/widgets/widgetcontrol.h"
#include "engine/clicktarget.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/formwalk.h"
#include "viewer/cli/commandline.h"
#include "viewer/cli/render.h"
#include "viewer/service/rpcchannel.h"
#include "viewer/window/filekinds.h"
#include "viewer/window/viewersession.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <QWidget>
#include <QtMath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The error codes of JSON-RPC 2.0, and the Language Server Protocol's for a request not served.
enum RpcCode {
    kInvalidRequest = -32600,
    kMethodNotFound = -32601,
    kInvalidParams = -32602,
    kNothingOpen = -32002, // a request about the form before any "open"
    kSuperseded = -32800,  // a later "change" or "open" came while this one waited or rendered
};

// The engine's own objects of the designtime look: a tile stands for the component its text names,
// and the name label beneath it is no control of the form.
constexpr QStringView kTilePrefix = u"Du_";
constexpr QStringView kTileLabelPrefix = u"HL_Label";

// A request's parameters that do not fit: the message of its error.
struct BadParams {
    QString message;
    int code = kInvalidParams;
};

// One control of the shown form as the hit map gives it.
struct HitEntry {
    QString name;
    QString className;
    QRect rect;    // in the form's pixels, before the scale
    int line = -1; // its declaration in the form text, from 0; -1 when the text does not declare it
    int endLine = -1;
    QStringList events; // "OnClick = Button1Click"
    // Becomes null by itself when the widget is destroyed, so HitAt never compares against a dead
    // address.
    QPointer<QWidget> widget;
};

// Position and size are rounded separately. At scale 0.5, x 3 and width 5 become 2 and 3, so the
// right edge can differ by a pixel from the scaled edge.
QJsonObject RectJson(const QRect& rect, double scale) {
    return {{u"x"_s, qRound(rect.x() * scale)},
            {u"y"_s, qRound(rect.y() * scale)},
            {u"width"_s, qRound(rect.width() * scale)},
            {u"height"_s, qRound(rect.height() * scale)}};
}

QJsonValue LineJson(int line) {
    return line < 0 ? QJsonValue() : QJsonValue(line);
}

// "OnClick = Button1Click" as {event, handler}.
QJsonObject EventJson(const QString& item) {
    const qsizetype equals = item.indexOf(u'=');
    return {{u"event"_s, item.left(equals).trimmed()}, {u"handler"_s, item.mid(equals + 1).trimmed()}};
}

// Holds one open file and the state of its last rendering. The constructor's two callbacks tie
// widget_, frame_ and hits_ to the life of the session's form. They capture this, so the object
// must stay where it was built.
class TPreviewService {
public:
    TPreviewService(const engine::Dialect& dialect, int input, int output)
        : dialect_(dialect), extension_(dialect.formExtension), channel_(input, output),
          session_({extension_, dialect.mergesPlatformViews}, dialect) {
        // Reads size_ when the form is placed, not when the callback is set, so a size taken by
        // TakeOptions counts from the next load on.
        session_.PlaceForm = [this](classlib::TComponent* form) {
            widget_ = ShowFormOffscreen(form, size_.width(), size_.height(), frame_);
        };
        // Everything that refers to the form goes with it: the hits hold its widgets, and a null
        // widget_ makes HitAt find nothing and Render leave out the picture.
        session_.FreeForm = [this](classlib::TComponent* form) {
            hits_.clear();
            delete form;
            frame_.reset();
            widget_ = nullptr;
        };
    }

    int Run();

private:
    using Method = QJsonValue (TPreviewService::*)(const QJsonObject& params);
    struct MethodRow {
        QStringView name;
        Method method;
    };
    // The single list of methods: HandleRequest dispatches by it and Initialize reports its names,
    // so a new row is served and announced together.
    static const MethodRow kMethods[];

    void Handle(const RpcIncoming& in);
    void HandleRequest(const QJsonObject& request);

    QJsonValue Initialize(const QJsonObject& params);
    QJsonValue Open(const QJsonObject& params);
    QJsonValue Change(const QJsonObject& params);
    QJsonValue EventsAt(const QJsonObject& params);
    QJsonValue Locate(const QJsonObject& params);
    QJsonValue ObjectAt(const QJsonObject& params);
    QJsonValue Shutdown(const QJsonObject& params);
    QJsonValue Exit(const QJsonObject& params);

    // The options open and change share: look, theme, scale, size.
    void TakeOptions(const QJsonObject& params);
    // Loads the open file (with the edited text, if any) and renders it; null when a later change
    // superseded it.
    std::optional<QJsonObject> Render();
    void BuildHitMap();
    const HitEntry* HitAt(QPoint point) const;
    void RequireOpen() const;

    // Whether a change or open waits behind the request being served.
    bool Superseded();

    // Only a reference: the caller's dialect must outlive the service.
    const engine::Dialect& dialect_;
    // Must stay declared before session_, because members are initialized in the order of their
    // declaration and the session is built from this string.
    const QString extension_; // the session's traits view it
    RpcChannel channel_;
    TViewerSession session_;
    // Set by PlaceForm and nulled by FreeForm, never deleted through this pointer.
    QWidget* widget_ = nullptr;
    std::unique_ptr<QWidget> frame_;
    QSize size_;       // the form's size asked for; empty: its own
    double scale_ = 1; // the picture's scale
    TLook look_ = TLook::Runtime;
    QString theme_;
    bool open_ = false;
    bool edited_ = false; // the text is the editor's, not the file's
    QJsonValue version_;  // the editor's version of the text, echoed
    std::vector<engine::OutlineObject> outline_;
    // The form's own entry is added first; HitAt relies on that for points no child covers.
    // Rectangles here are unscaled and are scaled only when an answer is written.
    std::vector<HitEntry> hits_;
    QStringList messages_; // message boxes the load would have shown
    bool shutdown_ = false;
    bool exit_ = false;
};

const TPreviewService::MethodRow TPreviewService::kMethods[] = {
    {u"initialize", &TPreviewService::Initialize}, {u"open", &TPreviewService::Open},
    {u"change", &TPreviewService::Change},         {u"eventsAt", &TPreviewService::EventsAt},
    {u"locate", &TPreviewService::Locate},         {u"objectAt", &TPreviewService::ObjectAt},
    {u"shutdown", &TPreviewService::Shutdown},     {u"exit", &TPreviewService::Exit},
};

// A missing optional parameter and an empty string both give "", so a caller that must tell them
// apart asks params.contains. An explicit null is an error even for an optional parameter.
QString StringParam(const QJsonObject& params, const QString& key, bool required) {
    const QJsonValue value = params.value(key);
    if (value.isUndefined() && !required)
        return {};
    if (!value.isString())
        throw BadParams{u"params."_s + key + u" must be a string"_s};
    return value.toString();
}

int IntParam(const QJsonObject& params, const QString& key, int low, int high) {
    const QJsonValue value = params.value(key);
    const double number = value.toDouble(-1e300);
    if (!value.isDouble() || number != double(qint64(number)) || number < low || number > high)
        throw BadParams{u"params."_s + key + u" must be a whole number from "_s + QString::number(low) +
                        u" to "_s + QString::number(high)};
    return int(number);
}

int TPreviewService::Run() {
    // An answer to a client that is gone is dropped; its input's end ends the service.
    std::signal(SIGPIPE, SIG_IGN);
    // A message box would wait for a user who is not there. Its text is collected instead, and
    // Render sends what came up during its load.
    classlib::SetShowMessageHandler([this](const QString& text) {
        messages_.append(text);
        std::fprintf(stderr, "%s: %s\n", qPrintable(QString(dialect_.programName)), qPrintable(text));
    });
    while (!exit_) {
        // Between requests the queued work of the last load runs (its relayout, deferred deletes).
        QCoreApplication::processEvents();
        // processEvents does not carry out deferred deletes when no event loop is running, so
        // without this call objects given to deleteLater would pile up for as long as the service
        // runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The wait is bounded so that the loop comes round to the queued events and timers of the
        // form even while the client is silent. An empty result only means that nothing arrived in
        // time.
        const std::optional<RpcIncoming> in = channel_.Take(std::chrono::milliseconds(100));
        if (!in)
            continue;
        if (in->kind == RpcIncoming::Kind::End)
            break;
        Handle(*in);
    }
    // Released here because FreeForm touches hits_ and frame_, which are declared after session_
    // and therefore destroyed before it.
    session_.ReleaseForm();
    // An exit without a preceding shutdown gives 1, as the Language Server Protocol has it. The
    // plain end of the input gives 0, since exit_ is still false then.
    return exit_ && !shutdown_ ? 1 : 0;
}

void TPreviewService::Handle(const RpcIncoming& in) {
    // Text that could not be parsed has no readable id, so the error carries a null one.
    if (in.kind == RpcIncoming::Kind::Malformed) {
        channel_.Send(RpcError(QJsonValue::Null, in.code, in.error));
        return;
    }
    if (!in.message.isObject()) {
        channel_.Send(RpcError(QJsonValue::Null, kInvalidRequest,
                               u"Invalid Request: a request is a JSON object (batches are not taken)"_s));
        return;
    }
    HandleRequest(in.message.toObject());
}

void TPreviewService::HandleRequest(const QJsonObject& request) {
    // Only an absent id makes a notification; "id": null is a request and gets its answer.
    const bool notification = !request.contains(u"id"_s);
    const QJsonValue id = request.value(u"id"_s);
    const QJsonValue method = request.value(u"method"_s);
    // A broken envelope is answered even without an id, under a null id. After this check, errors
    // of a notification are dropped silently.
    if (request.value(u"jsonrpc"_s) != u"2.0"_s || !method.isString() ||
        !(notification || id.isString() || id.isDouble() || id.isNull())) {
        channel_.Send(RpcError(notification ? QJsonValue::Null : id, kInvalidRequest,
                               u"Invalid Request: needs \"jsonrpc\": \"2.0\", a method name and an id "
                               u"that is a number or a string"_s));
        return;
    }
    const QJsonValue params = request.value(u"params"_s);
    if (!params.isUndefined() && !params.isObject()) {
        if (!notification)
            channel_.Send(RpcError(id, kInvalidParams, u"params must be an object"_s));
        return;
    }
    const MethodRow* row = nullptr;
    for (const MethodRow& candidate : kMethods)
        if (candidate.name == method.toString())
            row = &candidate;
    if (!row) {
        // Notifications nobody knows ("$/cancelRequest", ...) are passed over, as JSON-RPC has it.
        if (!notification)
            channel_.Send(RpcError(id, kMethodNotFound, u"Method not found: "_s + method.toString()));
        return;
    }
    QJsonObject answer;
    try {
        // An undefined result is the sign for "superseded". Methods that find nothing return null
        // instead, which goes out as an ordinary result. Absent params arrive as an empty object.
        const QJsonValue result = (this->*row->method)(params.toObject());
        if (result.isUndefined())
            answer = RpcError(id, kSuperseded, u"superseded by a later change"_s);
        else
            answer = RpcResult(id, result);
    } catch (const BadParams& bad) {
        answer = RpcError(id, bad.code, bad.message);
    } catch (const std::exception& e) {
        // Whatever a load raised past the engine's own handling: the service stays.
        answer = RpcError(id, -32603, u"Internal error: "_s + QString::fromLocal8Bit(e.what()));
    }
    // A notification's method has run in full by now, with its effects on the state; only the
    // answer is withheld.
    if (!notification)
        channel_.Send(answer);
}

QJsonValue TPreviewService::Initialize(const QJsonObject&) {
    QJsonArray themes;
    if (!dialect_.mergesPlatformViews) // an FMX form takes the style of its platform
        for (const QString& look : ControlLooks())
            themes.append(look);
    return QJsonObject{
        {u"serverInfo"_s, QJsonObject{{u"name"_s, QString(dialect_.programName)},
                                      {u"version"_s, QStringLiteral(LOUPE_VERSION)}}},
        {u"dialect"_s, dialect_.mergesPlatformViews ? u"FMX"_s : u"VCL"_s},
        {u"formExtension"_s, QString(dialect_.formExtension)},
        {u"looks"_s, QJsonArray{u"runtime"_s, u"designtime"_s}},
        {u"themes"_s, themes},
        {u"methods"_s,
         [] {
             QJsonArray names;
             for (const MethodRow& row : kMethods)
                 names.append(row.name.toString());
             return names;
         }()},
    };
}

// An option that is absent keeps its value, so a change need only send what differs from before.
// Open sets its defaults first and then calls this.
void TPreviewService::TakeOptions(const QJsonObject& params) {
    if (params.contains(u"look"_s)) {
        const QString look = StringParam(params, u"look"_s, true);
        if (look != u"runtime"_s && look != u"designtime"_s)
            throw BadParams{u"params.look must be \"runtime\" or \"designtime\", not \""_s + look + u'"'};
        look_ = look == u"runtime"_s ? TLook::Runtime : TLook::Designtime;
    }
    if (params.contains(u"theme"_s)) {
        const QString theme = StringParam(params, u"theme"_s, true);
        // With a dialect that merges platform views every theme is refused, which matches the
        // empty list Initialize gives for it. Case does not matter, and the name is kept and
        // echoed as the client wrote it.
        if (dialect_.mergesPlatformViews || !ControlLooks().contains(theme, Qt::CaseInsensitive))
            throw BadParams{u"params.theme must be one of the themes initialize names, not \""_s + theme +
                            u'"'};
        theme_ = theme;
    }
    if (params.contains(u"scale"_s)) {
        const QJsonValue scale = params.value(u"scale"_s);
        if (!scale.isDouble() || scale.toDouble() < 0.25 || scale.toDouble() > 4)
            throw BadParams{u"params.scale must be a number from 0.25 to 4"_s};
        scale_ = scale.toDouble();
    }
    // null returns to the form's own size, held as QSize(), which is -1 by -1. Both numbers are
    // read before the assignment, so a bad height leaves the former size in place.
    if (params.contains(u"size"_s)) {
        const QJsonValue size = params.value(u"size"_s);
        if (size.isNull())
            size_ = {};
        else if (!size.isObject())
            throw BadParams{u"params.size must be {\"width\": W, \"height\": H} or null"_s};
        else
            size_ = {IntParam(size.toObject(), u"width"_s, 1, 32767),
                     IntParam(size.toObject(), u"height"_s, 1, 32767)};
    }
    if (params.contains(u"inherit"_s)) {
        if (!params.value(u"inherit"_s).isBool())
            throw BadParams{u"params.inherit must be true or false"_s};
        session_.SetInherit(params.value(u"inherit"_s).toBool());
    }
    // Any JSON value is taken and echoed unread, so the client can match an answer to its text.
    // After a null the answer has no version.
    if (params.contains(u"version"_s)) {
        version_ = params.value(u"version"_s);
    }
}

QJsonValue TPreviewService::Open(const QJsonObject& params) {
    const QString path = StringParam(params, u"path"_s, false);
    const bool hasText = params.contains(u"text"_s);
    const QString text = StringParam(params, u"text"_s, false);
    const QString fileName = StringParam(params, u"fileName"_s, false);
    if (!hasText && path.isEmpty())
        throw BadParams{u"open needs params.path, or params.text with params.fileName"_s};
    if (hasText && !path.isEmpty())
        throw BadParams{u"open takes params.path or params.text, not both"_s};
    if (hasText && !IsFormPath(fileName, dialect_.formExtension.toString()))
        throw BadParams{u"params.fileName must name a form file ("_s + dialect_.formExtension +
                        u") for the folder its text belongs to"_s};
    // Options start afresh for each open, before the request's own are read, so nothing of the
    // previous file's view leaks in. theme_ is the exception: a theme chosen earlier still
    // applies.
    session_.SetInherit(true);
    size_ = {};
    scale_ = 1;
    look_ = TLook::Runtime;
    version_ = QJsonValue();
    TakeOptions(params);
    const QString file = QFileInfo(hasText ? fileName : path).absoluteFilePath();
    session_.Open(file);
    edited_ = hasText;
    // Both are assigned in either case, so that opening by path also drops the text an earlier
    // open or change left in the session.
    session_.DFMView.Lists.EditedFile = hasText ? file : QString();
    session_.DFMView.Lists.EditedText = text;
    open_ = true;
    const std::optional<QJsonObject> rendered = Render();
    // No picture means superseded. HandleRequest recognizes this by the undefined value, which no
    // real result uses.
    return rendered ? QJsonValue(*rendered) : QJsonValue(QJsonValue::Undefined);
}

QJsonValue TPreviewService::Change(const QJsonObject& params) {
    RequireOpen();
    const QJsonValue text = params.value(u"text"_s);
    // Checked before the options are taken, so text of the wrong type changes nothing. Without any
    // text the request is valid and renders the current text again with the new options.
    if (!text.isUndefined() && !text.isString())
        throw BadParams{u"params.text must be a string"_s};
    TakeOptions(params);
    if (text.isString()) {
        if (session_.FormFile().isEmpty())
            throw BadParams{u"the open file has no form whose text could change"_s};
        edited_ = true;
        // The edit is tied to the form's file, which need not be the path that was opened.
        session_.DFMView.Lists.EditedFile = session_.FormFile();
        session_.DFMView.Lists.EditedText = text.toString();
    }
    const std::optional<QJsonObject> rendered = Render();
    return rendered ? QJsonValue(*rendered) : QJsonValue(QJsonValue::Undefined);
}

// Looks at the waiting messages without serving them. Only open and change count, because they
// replace the picture being made; a waiting query does not stop it.
bool TPreviewService::Superseded() {
    return channel_.AnyWaiting([](const RpcIncoming& in) {
        if (in.kind != RpcIncoming::Kind::Message || !in.message.isObject())
            return false;
        const QString method = in.message.toObject().value(u"method"_s).toString();
        return method == u"change"_s || method == u"open"_s;
    });
}

// Giving up loses no input: text and options were stored before this call, so the later change
// builds on them. The check runs before the load and again before the picture, the two costly
// steps.
std::optional<QJsonObject> TPreviewService::Render() {
    if (Superseded())
        return std::nullopt;
    messages_.clear();
    classlib::SetControlLook(theme_);
    // The outline of the text the editor shows, whose lines the hit map names.
    outline_.clear();
    // Built before the load and from the same text the client sees, so that line numbers fit
    // unsaved edits too. If the text cannot be read, the outline stays empty and the controls are
    // sent without lines.
    if (!session_.FormFile().isEmpty()) {
        try {
            classlib::TStringList text;
            if (edited_)
                engine::SetFormText(session_.FormFile(), session_.DFMView.Lists.EditedText, text);
            else
                engine::ReadFormText(session_.FormFile(), text);
            outline_ = engine::BuildFormOutline(text);
        } catch (const std::exception&) { // the load reports it
        }
    }
    const engine::FormLoad load = session_.SwitchLook(look_);
    // Lets the layout and paint work queued by the load run before the widget is measured and
    // grabbed.
    QCoreApplication::processEvents();
    QJsonObject result{
        {u"fileName"_s, session_.FormFile().isEmpty() ? session_.ShownFile() : session_.FormFile()},
        {u"look"_s, look_ == TLook::Runtime ? u"runtime"_s : u"designtime"_s},
        {u"scale"_s, scale_},
        {u"created"_s, load.created}};
    if (!version_.isNull())
        result.insert(u"version"_s, version_);
    if (!theme_.isEmpty())
        result.insert(u"theme"_s, theme_);
    if (!load.failure.isEmpty())
        result.insert(u"failure"_s, load.failure);
    const auto strings = [](const QStringList& list) { return QJsonArray::fromStringList(list); };
    result.insert(u"errors"_s, strings(load.errors));
    result.insert(u"missing"_s, strings(load.missing + load.unresolved + load.undrawn));
    result.insert(u"messages"_s, strings(messages_));
    result.insert(u"unit"_s, session_.UnitFile());
    if (Superseded()) // a later text came while this one loaded: its picture is no longer wanted
        return std::nullopt;
    QJsonArray controls;
    // Without a form the answer still goes out, with failure, errors and messages, an empty
    // controls list and no picture.
    if (widget_ && session_.DFMView.FormDyna) {
        // A form without width or height is given one pixel, since an empty area cannot be
        // grabbed.
        if (widget_->width() < 1 || widget_->height() < 1)
            widget_->resize(std::max(widget_->width(), 1), std::max(widget_->height(), 1));
        const QSize fits = FormImageSize(widget_->size());
        QImage image = widget_->grab(QRect(QPoint(0, 0), fits)).toImage();
        // The finished picture is scaled, not the form, so the layout is the same at every scale.
        // A form 401 wide gives 201 at scale 0.5; a side of one pixel at 0.25 would round to 0,
        // which qMax prevents.
        if (scale_ != 1 && !image.isNull())
            image = image.scaled(qMax(1, qRound(image.width() * scale_)),
                                 qMax(1, qRound(image.height() * scale_)), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        QByteArray png;
        QString error;
        // When encoding fails, png, width and height are absent, but the controls below are still
        // sent.
        if (!image.isNull() && EncodePng(image, png, error)) {
            result.insert(u"png"_s, QString::fromLatin1(png.toBase64()));
            result.insert(u"width"_s, image.width());
            result.insert(u"height"_s, image.height());
        }
        BuildHitMap();
        for (const HitEntry& hit : hits_)
            controls.append(QJsonObject{{u"name"_s, hit.name},
                                        {u"className"_s, hit.className},
                                        {u"rect"_s, RectJson(hit.rect, scale_)},
                                        {u"line"_s, LineJson(hit.line)},
                                        {u"endLine"_s, LineJson(hit.endLine)},
                                        {u"events"_s, [&] {
                                             QJsonArray events;
                                             for (const QString& item : hit.events)
                                                 events.append(EventJson(item));
                                             return events;
                                         }()}});
    }
    result.insert(u"controls"_s, controls);
    return result;
}

// Walks the live form, so it has to run after the load has settled. Each visible control gets the
// name, class and lines under which the form text declares it, even where a tile or placeholder
// stands in for it.
void TPreviewService::BuildHitMap() {
    hits_.clear();
    classlib::TComponent* form = session_.DFMView.FormDyna;
    QHash<QString, int> declared; // lower-case name -> outline index, the first declaration
    // Runs backwards so that the first declaration wins: for a name at indexes 2 and 5, 5 is
    // stored first and then overwritten by 2.
    for (int i = int(outline_.size()) - 1; i >= 0; --i)
        declared[outline_[i].name.toLower()] = i;
    const auto add = [&](classlib::TComponent* component) {
        auto* control = dynamic_cast<widgets::TWidgetControl*>(component);
        QWidget* widget = control ? control->Widget() : nullptr;
        // Components without a widget are left out, and so are controls hidden themselves or
        // inside a hidden parent. The form's own widget is always taken.
        if (!widget || (widget != widget_ && !widget->isVisibleTo(widget_)))
            return;
        const QString& own = component->Name();
        if (own.startsWith(kTileLabelPrefix))
            return;
        const engine::ClickTarget target = engine::ResolveClick(session_.DFMView.Lists, form, component);
        // Later steps override earlier ones. The click target gives the first name, a tile or
        // placeholder replaces it, the root has a rule of its own, and a declaration found under
        // the final name then sets class and lines.
        HitEntry hit;
        hit.name = target.component ? target.component->Name() : own;
        if (own.startsWith(kTilePrefix))
            hit.name = engine::TileComponentName(dialect_, component);
        else if (!control->PlaceholderName().isEmpty())
            hit.name = control->PlaceholderName();
        hit.className = !control->PlaceholderClass().isEmpty() ? control->PlaceholderClass()
                        : target.component                     ? target.component->ClassName()
                                                               : component->ClassName();
        // Without an outline the name is the root class less its first letter: "TForm1" gives
        // "Form1".
        if (component == form) // the engine renames the root it creates; the text's name counts
            hit.name = outline_.empty() ? session_.DFMView.Lists.RootClass.mid(1) : outline_.front().name;
        if (const auto found = declared.constFind(hit.name.toLower()); found != declared.cend()) {
            const engine::OutlineObject& object = outline_[*found];
            hit.className = object.className;
            hit.line = object.firstLine;
            hit.endLine = object.lastLine;
        }
        std::vector<engine::EventMenuItem> events = target.events;
        // A tile whose click opens nothing, or something else than the events menu (a popup
        // menu's): the events the form assigns to the component it stands for.
        if (own.startsWith(kTilePrefix) && events.empty())
            events = session_.DFMView.GetEventsForObject(hit.name, hit.className);
        // Nested controls are mapped up to the form: a button at (8, 8) in a panel at (100, 40) is
        // stored at (108, 48).
        hit.rect = QRect(widget == widget_ ? QPoint() : widget->mapTo(widget_, QPoint()), widget->size());
        for (const engine::EventMenuItem& item : events)
            if (item.kind == engine::EventMenuItem::Kind::Entry)
                hit.events.append(item.caption);
        hit.widget = widget;
        hits_.push_back(std::move(hit));
    };
    // Must come before the members, since HitAt takes the first entry for the form.
    add(form);
    engine::ForEachFormMember(
        form, [&](classlib::TComponent* c, classlib::TComponent*, engine::FormMember) { add(c); });
}

// The pointer refers into hits_ and holds only until the next rendering or release of the form.
const HitEntry* TPreviewService::HitAt(QPoint point) const {
    if (!widget_)
        return nullptr;
    // The topmost widget there, then up its parents to one that shows a control of the form.
    for (QWidget* w = widget_->childAt(point); w; w = w == widget_ ? nullptr : w->parentWidget())
        for (const HitEntry& hit : hits_)
            if (hit.widget == w)
                return &hit;
    // Reached when no child lies at the point, as on the bare form. For a form 300 wide, x 299
    // still belongs to it and x 300 gives null.
    const QRect whole(QPoint(), widget_->size());
    return whole.contains(point) && !hits_.empty() ? &hits_.front() : nullptr;
}

void TPreviewService::RequireOpen() const {
    if (!open_)
        throw BadParams{u"nothing open: send open first"_s, kNothingOpen};
}

QJsonValue TPreviewService::EventsAt(const QJsonObject& params) {
    RequireOpen();
    // Negative and far values are allowed on purpose: a point beside the picture is answered with
    // null, not with an error.
    const int x = IntParam(params, u"x"_s, -1000000, 1000000),
              y = IntParam(params, u"y"_s, -1000000, 1000000);
    // Turns picture pixels back into form pixels. Rounding down matters left of the picture: at
    // scale 2, x -1 becomes -0.5 and then -1, which is outside, where truncation would give 0 and
    // hit the form.
    const HitEntry* hit = HitAt(QPoint(qFloor(x / scale_), qFloor(y / scale_)));
    if (!hit)
        return QJsonValue::Null;
    QJsonArray events;
    for (const QString& item : hit->events) {
        QJsonObject event = EventJson(item);
        // Looked up per request rather than in the hit map, so a rendering does not pay for
        // finding handlers nobody asks about.
        const THandlerTarget target = session_.HandlerTarget(item);
        event.insert(u"file"_s, target.file);
        event.insert(u"line"_s, LineJson(target.line));
        if (!target.info.isEmpty())
            event.insert(u"info"_s, target.info);
        events.append(event);
    }
    return QJsonObject{{u"name"_s, hit->name},
                       {u"className"_s, hit->className},
                       {u"rect"_s, RectJson(hit->rect, scale_)},
                       {u"line"_s, LineJson(hit->line)},
                       {u"events"_s, events}};
}

// Names are compared without case, as Pascal does. Shown controls are tried first because only
// they have a rectangle; a name found in neither list gives null.
QJsonValue TPreviewService::Locate(const QJsonObject& params) {
    RequireOpen();
    const QString name = StringParam(params, u"name"_s, true);
    for (const HitEntry& hit : hits_)
        if (hit.name.compare(name, Qt::CaseInsensitive) == 0)
            return QJsonObject{{u"name"_s, hit.name},
                               {u"className"_s, hit.className},
                               {u"rect"_s, RectJson(hit.rect, scale_)},
                               {u"line"_s, LineJson(hit.line)},
                               {u"endLine"_s, LineJson(hit.endLine)}};
    // Declared but not shown (a non-visual component in the runtime look, a hidden control).
    for (const engine::OutlineObject& object : outline_)
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return QJsonObject{{u"name"_s, object.name},
                               {u"className"_s, object.className},
                               {u"rect"_s, QJsonValue::Null},
                               {u"line"_s, object.firstLine},
                               {u"endLine"_s, object.lastLine}};
    return QJsonValue::Null;
}

// The way from the text to the picture. For a line inside a timer on Form1 that the picture does
// not show, name and rect are those of Form1, while "declared" names the timer. Hits match by
// their first line; undeclared ones hold -1 and cannot match.
QJsonValue TPreviewService::ObjectAt(const QJsonObject& params) {
    RequireOpen();
    const int line = IntParam(params, u"line"_s, 0, 100000000);
    const int index = engine::OutlineObjectAt(outline_, line);
    if (index < 0)
        return QJsonValue::Null;
    // The innermost object there that the picture shows; the object itself when none of its
    // parents is shown either.
    for (int i = index; i >= 0; i = outline_[i].parent)
        for (const HitEntry& hit : hits_)
            if (hit.line == outline_[i].firstLine)
                return QJsonObject{{u"name"_s, hit.name},
                                   {u"className"_s, hit.className},
                                   {u"rect"_s, RectJson(hit.rect, scale_)},
                                   {u"line"_s, hit.line},
                                   {u"endLine"_s, hit.endLine},
                                   {u"declared"_s, outline_[index].name}};
    const engine::OutlineObject& object = outline_[index];
    return QJsonObject{{u"name"_s, object.name},        {u"className"_s, object.className},
                       {u"rect"_s, QJsonValue::Null},   {u"line"_s, object.firstLine},
                       {u"endLine"_s, object.lastLine}, {u"declared"_s, object.name}};
}

// Frees the form but leaves the loop running: the client still has to send exit, which then ends
// the program with 0.
QJsonValue TPreviewService::Shutdown(const QJsonObject&) {
    shutdown_ = true;
    session_.ReleaseForm();
    return QJsonValue::Null;
}

QJsonValue TPreviewService::Exit(const QJsonObject&) {
    // Only sets the flag, so a request's answer is still sent before Run leaves its loop.
    exit_ = true;
    return QJsonValue::Null;
}

} // namespace

// Blocks until exit or the end of the input. The QApplication must exist already, since the
// service creates and paints widgets.
int ServePreview(const engine::Dialect& dialect, int input, int output) {
    TPreviewService service(dialect, input, output);
    return service.Run();
}

int RunPreviewService(const engine::Dialect& dialect) {
    // Only answers reach the client: whatever else writes to standard output goes to standard error.
    std::fflush(stdout);
    // The client's stream is saved under a new descriptor before standard output is redirected; in
    // the other order the copy would point to standard error and the answers would go there.
    const int answers = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    const int result = ServePreview(dialect, STDIN_FILENO, answers);
    ::close(answers);
    return result;
}

} // namespace viewer
