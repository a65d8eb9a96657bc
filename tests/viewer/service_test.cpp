// The preview service (--serve) driven through the real programs by a client of the test's own, as
// an editor drives it: every method, the bad inputs a client may send (each followed by a request
// that works), a change that a later one supersedes, a long session's memory, and the round trip of
// a change on a large corpus form beside that form's --render.

#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using namespace Qt::Literals::StringLiterals;

// Bounds one answer in ServiceClient::Read() and also the wait for a --render process in the
// corpus test.
constexpr int kAnswerTimeout = 120000; // ms; a load of a large form under a sanitizer takes long

// The length is taken from the encoded body, so it counts UTF-8 bytes and not characters; a
// caption with an umlaut would otherwise be cut short.
QByteArray Frame(const QJsonObject& message) {
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A body framed as it is, JSON or not.
QByteArray Raw(const QByteArray& body) {
    // The length is right even when the body is nonsense, so a case built with this tests the body
    // alone. Faulty headers are written out by hand in the bad-input test.
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// params is sent even when empty, as an empty object. Leaving out the id makes a notification,
// which the tests build by hand.
QJsonObject Call(int id, const QString& method, const QJsonObject& params = {}) {
    return {{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, id}, {u"method"_s, method}, {u"params"_s, params}};
}

// A client as an editor's: frames requests, reads framed answers.
class ServiceClient {
public:
    // Only standard output carries answers. The error channel is forwarded to the test's own, so
    // that messages of the service show up in the log and never mix with the frames.
    explicit ServiceClient(const QString& program) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, {u"--serve"_s});
        // Kept for Started(), because gtest's fatal assertions can't be used in a constructor;
        // each test asserts it before its first request.
        started_ = process_.waitForStarted();
    }
    // Closing the input is the polite way to end the service; it gets ten seconds before it is
    // killed. The last wait collects a killed process, so that QProcess is not destroyed while its
    // child still runs.
    ~ServiceClient() {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(10000))
                process_.kill();
            process_.waitForFinished();
        }
    }
    bool Started() const { return started_; }

    // The tests run no event loop, and QProcess would keep the bytes in its own buffer without
    // one; the wait pushes them out.
    void SendRaw(const QByteArray& bytes) {
        process_.write(bytes);
        process_.waitForBytesWritten();
    }
    // The next answer; an empty object when none came in time or the process ended.
    QJsonObject Read() {
        QElapsedTimer timer;
        timer.start();
        // The buffer is looked at before any waiting, because one read may have brought two
        // answers: the second call then returns without touching the process.
        for (;;) {
            const qsizetype end = buffer_.indexOf("\r\n\r\n");
            if (end >= 0) {
                const QByteArray header = buffer_.left(end);
                const qsizetype colon = header.indexOf(':');
                // Takes what follows the first colon, so it relies on Content-Length being the
                // first header line. For "Content-Length: 5" the blank line is found at 17, the
                // body starts at 21 and the frame is complete once 26 bytes are there.
                const qsizetype length = header.mid(colon + 1).trimmed().toLongLong();
                if (buffer_.size() >= end + 4 + length) {
                    const QByteArray body = buffer_.mid(end + 4, length);
                    // Removes just this frame; bytes of the next answer stay for the next call.
                    buffer_.remove(0, end + 4 + length);
                    return QJsonDocument::fromJson(body).object();
                }
            }
            // Comes after the buffer was tried, so an answer already received is still returned
            // when the process has ended since.
            if (timer.elapsed() > kAnswerTimeout || process_.state() == QProcess::NotRunning)
                return {};
            // Waits in slices of at most a second, so that the time limit and the end of the
            // process are noticed in between.
            if (process_.waitForReadyRead(1000))
                buffer_ += process_.readAllStandardOutput();
        }
    }
    // Sends a request and returns its answer's result (or error object, under "error").
    QJsonObject Request(const QString& method, const QJsonObject& params = {}) {
        // Ids start at 1. An empty answer from Read() has id 0, so a timeout or an ended service
        // fails the id check. So does an answer left over from an earlier request, which makes
        // every call a check that requests and answers are still in step. The full answer is
        // returned, and callers take "result" or "error" out of it.
        const int id = ++lastId_;
        SendRaw(Frame(Call(id, method, params)));
        QJsonObject answer = Read();
        EXPECT_EQ(answer.value(u"id"_s).toInt(), id) << method.toStdString();
        return answer;
    }
    // For tests that frame requests themselves: they draw from the same counter as Request(), so
    // ids don't repeat within a session.
    int NextId() { return ++lastId_; }
    // Resident memory of the service in kB, from /proc.
    qint64 ResidentKb() const {
        QFile status(u"/proc/"_s + QString::number(process_.processId()) + u"/status"_s);
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        // A line such as "VmRSS:   51200 kB" loses its first six characters and the blanks around
        // the rest, and the part before the next blank, 51200, is the result. Without such a line,
        // or without /proc, the result is -1, which the caller has to tell from a size.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').front().toLongLong();
        return -1;
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
    // Bytes received but not yet returned. Between calls of Read() it is empty or starts at the
    // header of the next frame, because whole frames are taken off its front.
    QByteArray buffer_;
    bool started_ = false;
    int lastId_ = 0;
};

// The folder comes from the environment, so the test drives the built programs and links none of
// them. Without the variable the path becomes "/bin/bin/" less its first part, that is "/bin/" and
// the name.
QString Program(const char* name) {
    return qEnvironmentVariable("LOUPE_BIN_DIR") + u"/bin/"_s + QString::fromLatin1(name);
}

// A form with a panel holding a button, and a timer, written so that the lines are known (from 0):
// Panel1 at 7, Button1 at 12 to 20, its Caption at 17, Timer1 at 22, PopupMenu1 at 25.
QString FormText(int buttonLeft = 16, const QString& caption = u"OK"_s) {
    return uR"(object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Preview'
  ClientHeight = 200
  ClientWidth = 300
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    object Button1: TButton
      Left = %1
      Top = 16
      Width = 75
      Height = 25
      Caption = '%2'
      TabOrder = 0
      OnClick = Button1Click
    end
  end
  object Timer1: TTimer
    OnTimer = Timer1Timer
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
  end
end
)"_s.arg(buttonLeft)
        .arg(caption);
}

// Lines count from 0 here too: the handler is declared at 8 and implemented at 13, and the
// eventsAt test expects the second. Of the handlers that FormText() names, only Button1Click
// exists in this unit.
constexpr char kUnit[] = R"(unit Unit1;

interface

uses Forms, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    procedure Button1Click(Sender: TObject);
  end;

implementation

procedure TForm1.Button1Click(Sender: TObject);
begin
end;

end.
)";

// Finds the first entry of the hit map with exactly this name, case included. A control that is
// not there gives an empty object, which tests use both to prove absence and to fail on the values
// they read from it.
QJsonObject Control(const QJsonObject& result, const QString& name) {
    for (const QJsonValue& control : result.value(u"controls"_s).toArray())
        if (control.toObject().value(u"name"_s).toString() == name)
            return control.toObject();
    return {};
}

// Each test gets a service process and a folder of its own, so an open form, a look or a scale set
// in one test can't reach another.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit does lie on disk, beside the path the form claims to have; that is how the
        // service can find the handlers of a text that was never saved.
        unit_ = files_.Write(u"Unit1.pas"_s, kUnit);
        form_ = files_.Path(u"Unit1.dfm"_s); // never written: the editor holds its text
        client_ = std::make_unique<ServiceClient>(Program("vclloupe"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use client_
        // without checking it.
        ASSERT_TRUE(client_->Started());
    }
    // Members of more are added to the request and replace a default of the same name. Only the
    // result is returned: an error answer gives an empty object, in which "created" reads as
    // false.
    QJsonObject OpenText(const QJsonObject& more = {}) {
        QJsonObject params{{u"text"_s, FormText()}, {u"fileName"_s, form_}};
        for (auto it = more.begin(); it != more.end(); ++it)
            params.insert(it.key(), it.value());
        return client_->Request(u"open"_s, params).value(u"result"_s).toObject();
    }

    testsupport::TempFiles files_;
    QString unit_, form_;
    // Declared after files_ and so destroyed before it: the service has ended by the time its
    // folder is removed.
    std::unique_ptr<ServiceClient> client_;
};

TEST_F(ServiceTest, InitializeNamesTheDialectAndItsLooks) {
    const QJsonObject result =
        client_->Request(u"initialize"_s, {{u"clientInfo"_s, QJsonObject{{u"name"_s, u"test"_s}}}})
            .value(u"result"_s)
            .toObject();
    EXPECT_EQ(result.value(u"dialect"_s).toString(), u"VCL"_s);
    EXPECT_EQ(result.value(u"serverInfo"_s).toObject().value(u"name"_s).toString(), u"vclloupe"_s);
    // The looks are compared as a whole, order included, while the themes need only contain one
    // name. The extra parentheses keep the macro from splitting its argument at the commas inside
    // the braces.
    EXPECT_EQ(result.value(u"looks"_s).toArray(), (QJsonArray{u"runtime"_s, u"designtime"_s}));
    EXPECT_TRUE(result.value(u"themes"_s).toArray().contains(u"Windows11"_s));
}

TEST_F(ServiceTest, OpenGivesThePictureAndTheHitMapOfTheEditorsText) {
    const QJsonObject result = OpenText();
    ASSERT_TRUE(result.value(u"created"_s).toBool()) << QJsonDocument(result).toJson().toStdString();
    // The picture travels inside the JSON as base64 text and is decoded back, so the test checks a
    // picture that can be loaded and not just a filled member.
    const QImage picture =
        QImage::fromData(QByteArray::fromBase64(result.value(u"png"_s).toString().toLatin1()));
    ASSERT_FALSE(picture.isNull());
    // Without a size or scale in the request the picture has the form's client area: ClientWidth
    // 300 by ClientHeight 200.
    EXPECT_EQ(picture.size(), QSize(300, 200));
    EXPECT_EQ(result.value(u"width"_s).toInt(), 300);
    EXPECT_FALSE(QFileInfo::exists(form_)) << "the text stays the editor's";

    const QJsonObject root = Control(result, u"Form1"_s);
    EXPECT_EQ(root.value(u"className"_s).toString(), u"TForm1"_s);
    // The default of -1 is needed because 0 is the right answer: a missing line would otherwise
    // pass as the first one.
    EXPECT_EQ(root.value(u"line"_s).toInt(-1), 0);
    const QJsonObject button = Control(result, u"Button1"_s);
    EXPECT_EQ(button.value(u"className"_s).toString(), u"TButton"_s);
    EXPECT_EQ(button.value(u"line"_s).toInt(), 12);
    EXPECT_EQ(button.value(u"endLine"_s).toInt(), 20);
    const QJsonObject rect = button.value(u"rect"_s).toObject();
    EXPECT_EQ(rect.value(u"width"_s).toInt(), 75);
    EXPECT_EQ(rect.value(u"height"_s).toInt(), 25);
    // Coordinates are the picture's, not the parent's: Panel1 at 8 plus the button at 16 inside it
    // gives 24, and a panel border may take it up to 28.
    const int x = rect.value(u"x"_s).toInt();
    EXPECT_GE(x, 8 + 16);
    EXPECT_LE(x, 8 + 16 + 4); // inside the panel, at most its border further
    EXPECT_EQ(button.value(u"events"_s).toArray(),
              (QJsonArray{QJsonObject{{u"event"_s, u"OnClick"_s}, {u"handler"_s, u"Button1Click"_s}}}));
    EXPECT_TRUE(Control(result, u"Timer1"_s).isEmpty()) << "a timer shows no control at run time";
    // Found from the form's name alone: Unit1.dfm leads to the Unit1.pas beside it, though the
    // .dfm does not exist.
    EXPECT_EQ(result.value(u"unit"_s).toString(), unit_);
}

TEST_F(ServiceTest, ChangeRendersTheNewTextWithItsOptions) {
    const QJsonObject first = OpenText();
    const int x = Control(first, u"Button1"_s).value(u"rect"_s).toObject().value(u"x"_s).toInt();
    // The request names no file; the one given with open stays in force. The version is the
    // client's own number and comes back unchanged, which lets an editor match a picture to a
    // state of its text.
    const QJsonObject moved = client_->Request(u"change"_s, {{u"text"_s, FormText(116)}, {u"version"_s, 7}})
                                  .value(u"result"_s)
                                  .toObject();
    // Compared with the first picture, so that the panel's border drops out: Left goes from 16 to
    // 116, and x has to grow by exactly 100.
    EXPECT_EQ(Control(moved, u"Button1"_s).value(u"rect"_s).toObject().value(u"x"_s).toInt(), x + 100);
    EXPECT_EQ(moved.value(u"version"_s).toInt(), 7);

    // The designtime look shows the timer as a tile, named as the text names it; scale and size.
    const QJsonObject design =
        client_
            ->Request(u"change"_s, {{u"look"_s, u"designtime"_s},
                                    {u"scale"_s, 2},
                                    {u"size"_s, QJsonObject{{u"width"_s, 400}, {u"height"_s, 250}}}})
            .value(u"result"_s)
            .toObject();
    // This change carried options but no text, so the service renders the text of the change
    // before it; the lines checked below are still those of FormText().
    EXPECT_EQ(design.value(u"look"_s).toString(), u"designtime"_s);
    const QJsonObject timer = Control(design, u"Timer1"_s);
    ASSERT_FALSE(timer.isEmpty());
    EXPECT_EQ(timer.value(u"line"_s).toInt(), 22);
    EXPECT_EQ(timer.value(u"events"_s).toArray().size(), 1);
    const QJsonObject popup = Control(design, u"PopupMenu1"_s);
    EXPECT_EQ(popup.value(u"className"_s).toString(), u"TPopupMenu"_s);
    EXPECT_EQ(popup.value(u"line"_s).toInt(), 25);
    EXPECT_EQ(popup.value(u"events"_s).toArray().size(), 1);
    // The tiles' name labels are the engine's, no controls of the form: every control is declared.
    for (const QJsonValue& control : design.value(u"controls"_s).toArray())
        EXPECT_FALSE(control.toObject().value(u"line"_s).isNull())
            << control.toObject().value(u"name"_s).toString().toStdString();
    // The size is in unscaled units and the scale comes on top: 400 by 250 at scale 2 gives 800 by
    // 500. The hit map is scaled along, so the button's width of 75 becomes 150.
    EXPECT_EQ(design.value(u"width"_s).toInt(), 800);
    EXPECT_EQ(design.value(u"height"_s).toInt(), 500);
    EXPECT_EQ(Control(design, u"Button1"_s).value(u"rect"_s).toObject().value(u"width"_s).toInt(), 150);
}

TEST_F(ServiceTest, EventsAtLocateAndObjectAtAnswerAboutTheShownForm) {
    const QJsonObject result = OpenText({{u"scale"_s, 2}});
    const QJsonObject rect = Control(result, u"Button1"_s).value(u"rect"_s).toObject();
    // The centre in pixels of the scaled picture, the units in which the service both reports and
    // accepts positions. At scale 2 the button is 150 wide, so cx lies 75 right of its edge.
    const int cx = rect.value(u"x"_s).toInt() + rect.value(u"width"_s).toInt() / 2;
    const int cy = rect.value(u"y"_s).toInt() + rect.value(u"height"_s).toInt() / 2;

    const QJsonObject events =
        client_->Request(u"eventsAt"_s, {{u"x"_s, cx}, {u"y"_s, cy}}).value(u"result"_s).toObject();
    EXPECT_EQ(events.value(u"name"_s).toString(), u"Button1"_s);
    const QJsonObject handler = events.value(u"events"_s).toArray().at(0).toObject();
    EXPECT_EQ(handler.value(u"handler"_s).toString(), u"Button1Click"_s);
    EXPECT_EQ(handler.value(u"file"_s).toString(), unit_);
    // An event leads to the implementation of its handler at 13, not to the declaration in the
    // class at 8.
    EXPECT_EQ(handler.value(u"line"_s).toInt(), 13); // "procedure TForm1.Button1Click", from 0

    // On the panel beside the button: the panel, without handlers.
    const QJsonObject panel =
        client_->Request(u"eventsAt"_s, {{u"x"_s, 20}, {u"y"_s, 200}}).value(u"result"_s).toObject();
    // The point (20, 200) is (10, 100) on the unscaled form: inside the panel, which spans 8 to
    // 208 across and 8 to 128 down, and left of the button, which starts at 24 or later.
    EXPECT_EQ(panel.value(u"name"_s).toString(), u"Panel1"_s);
    EXPECT_TRUE(panel.value(u"events"_s).toArray().isEmpty());
    // A point outside the 600 pixels of the picture is no error. The result is a real null; an
    // error answer would have no result, and isNull() is false for a missing value.
    EXPECT_TRUE(client_->Request(u"eventsAt"_s, {{u"x"_s, 5000}, {u"y"_s, 5}}).value(u"result"_s).isNull());

    const QJsonObject located =
        client_->Request(u"locate"_s, {{u"name"_s, u"button1"_s}}).value(u"result"_s).toObject();
    // The name was asked for in lower case: locate ignores case, as Pascal does, and gives the
    // same rectangle as the hit map.
    EXPECT_EQ(located.value(u"rect"_s).toObject(), rect);
    EXPECT_EQ(located.value(u"line"_s).toInt(), 12);
    const QJsonObject timer =
        client_->Request(u"locate"_s, {{u"name"_s, u"Timer1"_s}}).value(u"result"_s).toObject();
    // The runtime look draws no timer, so there is no rectangle to give, but the object is still
    // known by its line and an editor can jump to it.
    EXPECT_TRUE(timer.value(u"rect"_s).isNull());
    EXPECT_EQ(timer.value(u"line"_s).toInt(), 22);
    EXPECT_TRUE(client_->Request(u"locate"_s, {{u"name"_s, u"Nobody"_s}}).value(u"result"_s).isNull());

    // The caret on the button's caption, on the panel's own lines, before the first object.
    const QJsonObject caption =
        client_->Request(u"objectAt"_s, {{u"line"_s, 17}}).value(u"result"_s).toObject();
    EXPECT_EQ(caption.value(u"name"_s).toString(), u"Button1"_s);
    EXPECT_EQ(caption.value(u"rect"_s).toObject(), rect);
    EXPECT_EQ(
        client_->Request(u"objectAt"_s, {{u"line"_s, 9}}).value(u"result"_s).toObject().value(u"name"_s),
        u"Panel1"_s);
    EXPECT_EQ(
        client_->Request(u"objectAt"_s, {{u"line"_s, 2}}).value(u"result"_s).toObject().value(u"name"_s),
        u"Form1"_s);
    EXPECT_TRUE(client_->Request(u"objectAt"_s, {{u"line"_s, 400}}).value(u"result"_s).isNull());
}

TEST_F(ServiceTest, OpenByPathReadsTheFileAndShutdownExitEndsTheService) {
    // Here the file does exist, unlike the form of the fixture, and the request carries a path in
    // place of text and fileName.
    const QString path = files_.Write(u"Unit2.dfm"_s, FormText(16, u"Disk"_s).toUtf8());
    const QJsonObject result = client_->Request(u"open"_s, {{u"path"_s, path}}).value(u"result"_s).toObject();
    EXPECT_TRUE(result.value(u"created"_s).toBool());
    EXPECT_FALSE(Control(result, u"Button1"_s).isEmpty());
    EXPECT_TRUE(client_->Request(u"shutdown"_s).value(u"result"_s).isNull());
    // Sent as a notification, without an id, so there is no answer to read; the end of the process
    // is what the test waits for. The shutdown before it is what makes the exit code 0.
    client_->SendRaw(Frame({{u"jsonrpc"_s, u"2.0"_s}, {u"method"_s, u"exit"_s}}));
    ASSERT_TRUE(client_->Process().waitForFinished(30000));
    EXPECT_EQ(client_->Process().exitCode(), 0);
}

TEST_F(ServiceTest, ExitWithoutShutdownEndsWithExitCode1) {
    OpenText();
    // The same method sent with an id is a request: it is answered with null first, and then the
    // process ends. Without a shutdown before it the exit code is 1.
    EXPECT_TRUE(client_->Request(u"exit"_s).value(u"result"_s).isNull());
    ASSERT_TRUE(client_->Process().waitForFinished(30000));
    EXPECT_EQ(client_->Process().exitCode(), 1);
}

TEST_F(ServiceTest, TheServiceEndsWhenItsInputCloses) {
    OpenText();
    // Neither shutdown nor exit is sent, as when an editor dies. The end of the input counts as a
    // normal end with code 0, unlike an exit without shutdown.
    client_->Process().closeWriteChannel();
    ASSERT_TRUE(client_->Process().waitForFinished(30000));
    // Checked first, because the exit code means nothing after a crash.
    EXPECT_EQ(client_->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client_->Process().exitCode(), 0);
}

TEST_F(ServiceTest, EveryBadInputIsAnsweredAndTheNextRequestWorks) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int code; // 0: an answer with a result that names the form's errors
    };
    // The id is fixed, and the loop does not compare it, since some of the inputs have no id that
    // the service could read and send back.
    const auto call = [](const char* method, const QJsonObject& params) {
        return Frame(Call(900, QString::fromLatin1(method), params));
    };
    const QByteArray form = FormText().toUtf8();
    // The first case must stay first: the loop opens a form after each case, so only the first one
    // meets a service without a form. Bad framing or broken JSON gives -32700, JSON that is no
    // request -32600, an unknown method -32601 and wrong parameters -32602. A form that can't be
    // loaded is no protocol error: those cases have code 0 and are answered with a result that
    // tells what is wrong.
    const Case cases[] = {
        {"a request before any open", call("eventsAt", {{u"x"_s, 1}, {u"y"_s, 1}}), -32002},
        {"a header without Content-Length", "Content-Type: application/json\r\n\r\n{}", -32700},
        {"a Content-Length that is no number", "Content-Length: many\r\n\r\n", -32700},
        {"a Content-Length beyond the limit", "Content-Length: 99999999999\r\n\r\n", -32700},
        {"bytes without any header", QByteArray(9000, 'x'), -32700},
        {"a body that is no JSON", Raw("{bad json"), -32700},
        {"a body of two values", Raw("{} {}"), -32700},
        {"JSON that is no object", Raw("42"), -32600},
        {"a batch", Raw("[]"), -32600},
        {"no jsonrpc member", Raw("{\"id\":900,\"method\":\"open\"}"), -32600},
        {"an id that is an object", Raw("{\"jsonrpc\":\"2.0\",\"id\":{},\"method\":\"open\"}"), -32600},
        {"an unknown method", call("render", {}), -32601},
        {"params that are no object",
         Raw("{\"jsonrpc\":\"2.0\",\"id\":900,\"method\":\"open\",\"params\":[1]}"), -32602},
        {"open without a file", call("open", {}), -32602},
        {"open with path and text", call("open", {{u"path"_s, u"a.dfm"_s}, {u"text"_s, u""_s}}), -32602},
        {"text named after no form file", call("open", {{u"text"_s, u""_s}, {u"fileName"_s, u"a.txt"_s}}),
         -32602},
        {"a look that does not exist", call("open", {{u"path"_s, u"a.dfm"_s}, {u"look"_s, u"sideways"_s}}),
         -32602},
        {"a scale that is no number", call("open", {{u"path"_s, u"a.dfm"_s}, {u"scale"_s, u"big"_s}}),
         -32602},
        {"a size without height",
         call("open", {{u"path"_s, u"a.dfm"_s}, {u"size"_s, QJsonObject{{u"width"_s, 5}}}}), -32602},
        {"a form file that does not exist", call("open", {{u"path"_s, u"/nonexistent/Unit9.dfm"_s}}), 0},
        {"a text that is no form",
         call("open", {{u"text"_s, u"hello\n"_s}, {u"fileName"_s, u"/tmp/x/Unit9.dfm"_s}}), 0},
        {"a form with a value that does not fit",
         call("open", {{u"text"_s,
                        u"object Form1: TForm1\n  object Button1: TButton\n    Left = 'abc'\n  end\nend\n"_s},
                       {u"fileName"_s, u"/tmp/x/Unit9.dfm"_s}}),
         0},
        {"binary garbage named a form",
         call("open", {{u"text"_s, QString::fromLatin1("TPF0\xff\x01\x02", 7)},
                       {u"fileName"_s, u"/tmp/x/Unit9.dfm"_s}}),
         0},
        {"eventsAt with a string for x", call("eventsAt", {{u"x"_s, u"1"_s}, {u"y"_s, 1}}), -32602},
        {"objectAt with a negative line", call("objectAt", {{u"line"_s, -3}}), -32602},
        {"change with a number for text", call("change", {{u"text"_s, 5}}), -32602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes go out as they are and Read() takes one answer, so Request() with its id check
        // is passed by for the bad input alone.
        client_->SendRaw(c.bytes);
        const QJsonObject answer = client_->Read();
        // Stops the whole test, since the cases share one service and none of the later ones could
        // be answered once it has ended.
        ASSERT_FALSE(answer.isEmpty()) << "no answer: the service ended";
        if (c.code != 0) {
            EXPECT_EQ(answer.value(u"error"_s).toObject().value(u"code"_s).toInt(), c.code)
                << QJsonDocument(answer).toJson().toStdString();
        } else {
            const QJsonObject result = answer.value(u"result"_s).toObject();
            // The default of true makes a missing "created" fail instead of passing as false.
            EXPECT_FALSE(result.value(u"created"_s).toBool(true));
            // One of the two has to say something: a failure text for the form as a whole, or
            // entries in the list of errors.
            EXPECT_FALSE(result.value(u"failure"_s).toString().isEmpty() &&
                         result.value(u"errors"_s).toArray().isEmpty())
                << QJsonDocument(answer).toJson().toStdString();
        }
        // A notification of no known method gets no answer: the next answer is the request's.
        client_->SendRaw(Frame({{u"jsonrpc"_s, u"2.0"_s}, {u"method"_s, u"$/cancelRequest"_s}}));
        // Also proves that the service is back in step. Had the rest of a bad input, such as the
        // "{}" after a header without a length, drawn an answer of its own, this request would
        // read that one and fail on its id.
        const QJsonObject works = OpenText();
        EXPECT_TRUE(works.value(u"created"_s).toBool()) << "the next request works";
    }
}

TEST_F(ServiceTest, AChangeWaitingBehindAnotherSupersedesIt) {
    OpenText();
    // The ids are drawn in the order in which the requests are written, so first is the change
    // that gets superseded.
    const int first = client_->NextId(), second = client_->NextId();
    // One write, so that both wait when the service takes the first.
    client_->SendRaw(Frame(Call(first, u"change"_s, {{u"text"_s, FormText(20, u"first"_s)}})) +
                     Frame(Call(second, u"change"_s, {{u"text"_s, FormText(40, u"second"_s)}})));
    const QJsonObject a = client_->Read();
    const QJsonObject b = client_->Read();
    // The superseded change is answered too, and in its turn, so a client waiting for its id is
    // not left hanging. It gets the error for a cancelled request, -32800, in place of a picture.
    EXPECT_EQ(a.value(u"id"_s).toInt(), first);
    EXPECT_EQ(a.value(u"error"_s).toObject().value(u"code"_s).toInt(), -32800);
    EXPECT_EQ(b.value(u"id"_s).toInt(), second);
    EXPECT_TRUE(b.value(u"result"_s).toObject().value(u"created"_s).toBool());
}

TEST_F(ServiceTest, AThousandChangesKeepMemoryBounded) {
    OpenText();
    qint64 afterWarmUp = 0;
    constexpr int kChanges = 1000, kWarmUp = 100;
    // Position and caption differ from one change to the next (Left runs from 0 to 49 and starts
    // over, the caption holds the number), so each request brings a text the service has not seen.
    for (int i = 1; i <= kChanges; ++i) {
        const QJsonObject answer =
            client_->Request(u"change"_s, {{u"text"_s, FormText(i % 50, u"Change "_s + QString::number(i))}});
        ASSERT_TRUE(answer.value(u"result"_s).toObject().value(u"created"_s).toBool()) << "change " << i;
        // The first 100 changes may still fill caches and let the heap grow; the measurement
        // starts after them.
        if (i == kWarmUp)
            afterWarmUp = client_->ResidentKb();
    }
    const qint64 atEnd = client_->ResidentKb();
    std::cout << "resident memory of the service: " << afterWarmUp << " kB after " << kWarmUp << " changes, "
              << atEnd << " kB after " << kChanges << '\n';
    RecordProperty("rss_kb_after_warmup", int(afterWarmUp));
    RecordProperty("rss_kb_at_end", int(atEnd));
    // ResidentKb() gives -1 where it can't read the value, and a comparison with that would say
    // nothing about growth.
    ASSERT_GT(afterWarmUp, 0);
    // Each change frees the last form: 900 more changes may not keep what they made.
    EXPECT_LT(atEnd - afterWarmUp, 16 * 1024);
}

// Stands outside the fixture, which starts the other program. The requests are the same, only the
// dialect and the format of the form differ.
TEST(ServiceFmxTest, FmxloupeServesFireMonkeyForms) {
    testsupport::TempFiles files;
    ServiceClient client(Program("fmxloupe"));
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Request(u"initialize"_s).value(u"result"_s).toObject().value(u"dialect"_s).toString(),
              u"FMX"_s);
    const QString text = uR"(object Form1: TForm1
  Left = 0
  Top = 0
  ClientHeight = 180
  ClientWidth = 240
  object Button1: TButton
    Position.X = 24.000000000000000000
    Position.Y = 32.000000000000000000
    Size.Width = 80.000000000000000000
    Size.Height = 22.000000000000000000
    Text = 'Go'
    OnClick = Button1Click
  end
end
)"_s;
    const QJsonObject result =
        client.Request(u"open"_s, {{u"text"_s, text}, {u"fileName"_s, files.Path(u"Unit1.fmx"_s)}})
            .value(u"result"_s)
            .toObject();
    ASSERT_TRUE(result.value(u"created"_s).toBool()) << QJsonDocument(result).toJson().toStdString();
    const QJsonObject button = Control(result, u"Button1"_s);
    // Counted from 0 as for the VCL: the form's line and its four properties come before the
    // button.
    EXPECT_EQ(button.value(u"line"_s).toInt(), 5);
    // The rectangle can be compared exactly, because the button lies directly on the form and no
    // parent's border or offset is added to its position.
    EXPECT_EQ(button.value(u"rect"_s).toObject(),
              (QJsonObject{{u"x"_s, 24}, {u"y"_s, 32}, {u"width"_s, 80}, {u"height"_s, 22}}));
    EXPECT_EQ(client.Request(u"objectAt"_s, {{u"line"_s, 10}}).value(u"result"_s).toObject().value(u"name"_s),
              u"Button1"_s);
    const QJsonObject at =
        client.Request(u"eventsAt"_s, {{u"x"_s, 30}, {u"y"_s, 40}}).value(u"result"_s).toObject();
    EXPECT_EQ(at.value(u"name"_s).toString(), u"Button1"_s);
    EXPECT_EQ(at.value(u"events"_s).toArray().at(0).toObject().value(u"handler"_s).toString(),
              u"Button1Click"_s);
}

// A platform view as the editor holds it, merged into its master from the disk; the lines are the
// view's.
TEST(ServiceFmxTest, APlatformViewsTextIsMergedIntoItsMaster) {
    const QString view = testsupport::SourceDir() + u"/examples/fmx/Project/MainForm.Macintosh.fmx"_s;
    QFile file(view);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(u'\n');
    // The checks below rest on this line number, so a changed example stops the test here with a
    // clear message.
    ASSERT_TRUE(lines.value(9).contains(u"inherited ButtonAdd: TButton"_s)) << "the example changed";
    // The search text runs on to the start of ButtonDelete, so that only the size directly before
    // it, that of ButtonAdd, is changed. The view on disk keeps 88, which lets 120 in the answer
    // prove that the editor's text was used.
    text.replace(
        u"      Size.Width = 88.000000000000000000\n      Size.Height = 28.000000000000000000\n    end\n    inherited ButtonDelete"_s,
        u"      Size.Width = 120.000000000000000000\n      Size.Height = 28.000000000000000000\n    end\n    inherited ButtonDelete"_s);
    // The test works on the real example folder, not on a copy, as the view needs its master
    // beside it. The state taken here is compared at the end to show that the service wrote
    // nothing there.
    const auto before = testsupport::Snapshot(QFileInfo(view).path());
    ServiceClient client(Program("fmxloupe"));
    ASSERT_TRUE(client.Started());
    const QJsonObject result =
        client.Request(u"open"_s, {{u"text"_s, text}, {u"fileName"_s, view}}).value(u"result"_s).toObject();
    ASSERT_TRUE(result.value(u"created"_s).toBool()) << QJsonDocument(result).toJson().toStdString();
    const QJsonObject add = Control(result, u"ButtonAdd"_s);
    EXPECT_EQ(add.value(u"line"_s).toInt(), 9);
    EXPECT_EQ(add.value(u"rect"_s).toObject().value(u"width"_s).toInt(), 120);
    EXPECT_EQ(result.value(u"height"_s).toInt(), 420); // the view's own size
    // The control must be present for this to pass: a missing one would give an undefined line,
    // which is not null. So the check shows both that the master was merged in and that its
    // controls claim no line in the view.
    EXPECT_TRUE(Control(result, u"EditTitle"_s).value(u"line"_s).isNull()) << "declared by the master only";
    EXPECT_EQ(testsupport::Snapshot(QFileInfo(view).path()), before);
}

// The round trip of a change on a large corpus form, beside the same form's --render as a process.
TEST(ServiceCorpusTest, ChangeRoundTripBesideRender) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    std::vector<testsupport::CorpusFile> forms = testsupport::CorpusFiles(u"dfm-text"_s);
    // Largest first, so that the loop measures the largest form it can use and returns after that
    // one.
    std::sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) {
        return QFileInfo(a.path).size() > QFileInfo(b.path).size();
    });
    QTemporaryDir out;
    for (const testsupport::CorpusFile& form : forms) {
        if (testsupport::IsDamaged(form))
            continue;
        QProcess render;
        render.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        // Started before the process, so the time of --render includes starting the program and
        // loading the form, which the running service has to do only once for the program.
        QElapsedTimer timer;
        timer.start();
        render.start(Program("vclloupe"), {u"--render"_s, form.path, u"-o"_s, out.filePath(u"form.png"_s)});
        render.waitForFinished(kAnswerTimeout);
        const qint64 renderMs = timer.elapsed();
        // A form that fails to render moves the loop on to the next smaller one.
        if (render.exitCode() != 0)
            continue; // the largest form the viewer shows without an error
        QFile file(form.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text =
            QString::fromLatin1(file.readAll()); // what an editor holds, as near as it matters
        ServiceClient client(Program("vclloupe"));
        ASSERT_TRUE(client.Started());
        // Opened by its path before anything is measured, so that the changes have a file name to
        // belong to and the start of the service stays out of their times.
        ASSERT_TRUE(client.Request(u"open"_s, {{u"path"_s, form.path}})
                        .value(u"result"_s)
                        .toObject()
                        .value(u"created"_s)
                        .toBool());
        std::vector<qint64> trips;
        for (int i = 0; i < 5; ++i) {
            // A trip covers all that an editor waits for: framing the request, the service's work
            // and reading the answer with its picture.
            timer.restart();
            const QJsonObject answer = client.Request(u"change"_s, {{u"text"_s, text}});
            trips.push_back(timer.elapsed());
            // An error answer has no picture, so a change that was refused quickly can't pass as a
            // fast one.
            EXPECT_TRUE(answer.value(u"result"_s).toObject().contains(u"png"_s));
        }
        // Once sorted, the middle one of the five is at index 2; the median keeps a single slow
        // trip from deciding the figure.
        std::sort(trips.begin(), trips.end());
        std::cout << form.name.toStdString() << " (" << QFileInfo(form.path).size() << " bytes): --render "
                  << renderMs << " ms, change round trip " << trips[2] << " ms (median of 5)\n";
        // The times are recorded for comparison and no limit is set on them, since they depend on
        // the machine and on the corpus.
        RecordProperty("render_ms", int(renderMs));
        RecordProperty("change_ms", int(trips[2]));
        return;
    }
    // Reached only when every form was damaged or failed to render, because the first usable one
    // returns from the test.
    GTEST_SKIP() << "no corpus form renders without an error";
}

} // namespace
