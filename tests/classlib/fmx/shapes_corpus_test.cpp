// Every multi-resolution bitmap, bitmap, image list and path that the corpus's FMX forms store
// decodes without error, and so does the path data of the SVG texts they hold.

#include "classlib/fmx/paintparts.h"
#include "classlib/fmx/pathdata.h"
#include "classlib/fmx/shapes.h"
#include "classlib/streaming/formstream.h"
#include "tests/classlib/fmx/fmxreading.h"
#include "tests/testsupport/corpus.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>

using namespace classlib;

namespace {

using namespace Qt::Literals::StringLiterals;

// Problems are gathered instead of asserted one by one, so a single run lists them for the whole
// corpus. The paths count takes in both TPath data and SVG paths.
struct Tally {
    int bitmaps = 0, imageLists = 0, listItems = 0, paths = 0;
    QStringList problems;
};

// Tells a bitmap that stores no picture from one that fails to decode: only items with bytes under
// PNG are decoded, so a null image after this is a real problem.
bool HasPicture(const TPersistent* item) {
    const TValue* png = item->Value(u"PNG"_s);
    return png && png->type == TValue::Type::Binary && !png->binary.isEmpty();
}

// The sub-objects a component's text filled, down to the bitmaps in collections.
void WalkSubObjects(TPersistent* object, const QString& where, Tally& tally, int depth) {
    // Bounds the recursion: the component itself is depth 0, and objects deeper than 8 are not
    // looked at.
    if (depth > 8)
        return;
    if (object->ClassInfo()->InheritsFrom(u"TBitmap"_s) ||
        object->ClassInfo()->InheritsFrom(u"TFixedBitmapItem"_s)) {
        if (HasPicture(object)) {
            ++tally.bitmaps;
            if (fmx::BitmapImage(object).isNull())
                tally.problems << where + u": picture not decoded"_s;
        }
    }
    // A collection's items are reached by index, not through published properties. The loop below
    // still runs for the collection itself.
    if (auto* collection = dynamic_cast<TCollection*>(object))
        for (int i = 0; i < collection->Count(); ++i)
            WalkSubObjects(collection->Items(i), QStringLiteral("%1[%2]").arg(where).arg(i), tally,
                           depth + 1);
    // Properties of component classes are passed over, as they lead to other components and not to
    // parts of this one; string lists hold no bitmaps. The classInfo test has to come before its
    // role is read.
    for (const TPropInfo* prop : object->ClassInfo()->PublishedProps())
        if (prop->type->kind == TTypeKind::Class && prop->type->classInfo &&
            prop->type->classInfo->role != TClassRole::Component &&
            prop->type->classInfo->role != TClassRole::Strings)
            if (TPersistent* sub = object->SubObject(*prop))
                WalkSubObjects(sub, where + u'.' + prop->name, tally, depth + 1);
}

void CheckComponent(TComponent& c, const QString& file, Tally& tally) {
    const QString where = file + u':' + c.Name();
    WalkSubObjects(&c, where, tally, 0);
    if (c.ClassInfo()->InheritsFrom(u"TPath"_s)) {
        ++tally.paths;
        QString error;
        // Only the error counts here. A TPath without data may well give an empty path, so unlike
        // in the SVG check that is no problem.
        fmx::PathOf(c.SubObject(u"Data"_s), &error);
        if (!error.isEmpty())
            tally.problems << where + u": "_s + error;
    }
    if (c.ClassInfo()->InheritsFrom(u"TCustomImageList"_s)) {
        ++tally.imageLists;
        // Gives null when the list has no Destination or it is no collection; the loop condition
        // then ends the loop before its first round.
        const auto* destinations = dynamic_cast<const TCollection*>(c.SubObject(u"Destination"_s));
        for (int i = 0; destinations && i < destinations->Count(); ++i) {
            ++tally.listItems;
            // Each destination is one image of the list, drawn by its index at 16 x 16. A null
            // result means that it could not be put together.
            if (fmx::ImageListImage(c, i, QSizeF(16, 16)).isNull())
                tally.problems << QStringLiteral("%1: image %2 not drawn").arg(where).arg(i);
        }
    }
}

// Inherited and inline objects read as objects of their own: the walk wants what the text stores
// for them, not their ancestor's part.
std::string InheritedAsObjects(const std::string& text) {
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (QString& line : lines) {
        const QString trimmed = line.trimmed();
        // The blank after each keyword keeps longer words that merely begin with it from matching.
        for (const char* keyword : {"inherited ", "inline "})
            if (trimmed.startsWith(QString::fromLatin1(keyword), Qt::CaseInsensitive)) {
                // Keeps the indentation by writing as many spaces as stood before the text: "
                // inline F: TFrame1" becomes "  object F: TFrame1".
                line = QString(line.indexOf(trimmed), u' ') + u"object "_s +
                       trimmed.mid(qsizetype(strlen(keyword)));
                break;
            }
    }
    return lines.join(u'\n').toStdString();
}

// The path data inside SVG texts that forms store (a string written in pieces joined by +, line
// breaks as character codes) is
// the dialect of TPath's Data too: every one parses.
void CheckSvgPaths(const QByteArray& bytes, const QString& file, Tally& tally) {
    // Removes a closing quote, the plus and the next opening quote, so that 'M0 0 ' + 'L5 5'
    // becomes 'M0 0 L5 5', even across lines.
    static const QRegularExpression joins(QStringLiteral("'\\s*\\+\\s*'"));
    // Turns 'M0 0'#13#10'L5 5' into 'M0 0 L5 5'; the space keeps the numbers on both sides apart.
    static const QRegularExpression charCodes(QStringLiteral("'(#\\d+)+'")); // line breaks, tabs
    // The white space asked for before d keeps attributes that end in d, such as id="...", from
    // being taken for path data.
    static const QRegularExpression pathData(QStringLiteral("\\sd=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(bytes).remove(joins).replace(charCodes, u" "_s);
    for (auto it = pathData.globalMatch(text); it.hasNext();) {
        ++tally.paths;
        QString error;
        const QPainterPath path = fmx::PathFromText(it.next().captured(1), &error);
        // An empty path counts as a problem too, even when the parser reports no error.
        if (!error.isEmpty() || path.isEmpty())
            tally.problems << file + u": SVG path: "_s + (error.isEmpty() ? u"empty"_s : error);
    }
}

} // namespace

TEST(FmxDrawingCorpus, EveryStoredPictureAndPathDecodes) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    Tally tally;
    int forms = 0;
    QStringList unreadable;
    for (const testsupport::CorpusFile& file : testsupport::CorpusFiles(u"fmx"_s)) {
        // Damaged files, like those that can't be opened, are left out of every count.
        if (testsupport::IsDamaged(file))
            continue;
        QFile f(file.path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        std::unique_ptr<TComponent> form;
        try {
            const std::string_view view(bytes.constData(), size_t(bytes.size()));
            // Binary forms become text first, because the keywords are rewritten in the text; the
            // result is then turned into a binary resource again for the reader.
            const std::string resource = TextFileToResourceForm(
                InheritedAsObjects(IsBinaryForm(view) ? ResourceFormToText(view) : std::string(view)));
            // TPF0 marks the start of the form stream; the resource header before it is cut off
            // for ReadForm.
            const size_t stream = resource.find("TPF0");
            if (stream == std::string::npos)
                continue;
            form = fmxtest::ReadForm(resource.substr(stream), true);
        } catch (const std::exception& e) {
            // A form that can't be read is listed in the output but does not fail the test, which
            // is about pictures and paths.
            unreadable << file.name + u": "_s + QString::fromUtf8(e.what());
            continue;
        }
        // Counts only forms that were read, and only their SVG texts and components are checked.
        ++forms;
        CheckSvgPaths(bytes, file.name, tally);
        for (int i = 0; i < form->ComponentCount(); ++i)
            CheckComponent(*form->Components(i), file.name, tally);
    }
    std::cout << forms << " forms: " << tally.bitmaps << " pictures, " << tally.imageLists
              << " image lists with " << tally.listItems << " images, " << tally.paths << " paths\n";
    // Without this the test would pass on a corpus where no picture was found at all, as there
    // would be no problems to report.
    EXPECT_GT(tally.bitmaps, 0);
    if (!unreadable.isEmpty())
        std::cout << "not read:\n" << unreadable.join(u'\n').toStdString() << "\n";
    EXPECT_TRUE(tally.problems.isEmpty()) << tally.problems.join(u'\n').toStdString();
}
