/*
 * Finds plug-in libraries by file name, loads them and tells which one supplies a class. Load
 * resolves the two exports of each match and has ReadClasses run the class-list export;
 * ReadClassList splits the returned text into the lines that ForClass later searches. A failure
 * does not end the loop but becomes a line in skipped_, and only a library that cannot be loaded
 * gets no record. Records hold pointers into library code, so they may be used only until Unload.
 */
#include "plugins/pluginlist.h"

#include "classlib/textencoding.h"

#include <QDir>

namespace plugins {

namespace {

#ifdef Q_OS_WIN
constexpr QLatin1StringView kLibrarySuffix(".dll");
#else
constexpr QLatin1StringView kLibrarySuffix(".so");
#endif

using namespace Qt::Literals::StringLiterals;

// Which of the two exports a loaded library lacks, as the reason it supplies nothing; empty when
// it has both.
QString MissingExports(const TDFMPlugin& record) {
    if (!record.GetControlClassSupportList && !record.GetWinControlFromClass)
        return u"it exports neither GetControlClassSupportList nor GetWinControlFromClass"_s;
    if (!record.GetControlClassSupportList)
        return u"it does not export GetControlClassSupportList"_s;
    if (!record.GetWinControlFromClass)
        return u"it does not export GetWinControlFromClass"_s;
    return {};
}

// The loader's reason without the paths around it:
//   "Cannot load library /opt/x/VCLJunk.so: (/opt/x/VCLJunk.so: file too short)" -> "file too short"
QString LoadFailure(const QString& error, const QString& fileName) {
    const QString marker = fileName + u": "_s;
    // The name can occur twice, so the last match is taken: in the example it is the one inside
    // the brackets, which leaves "file too short)".
    const qsizetype at = error.lastIndexOf(marker);
    if (at < 0)
        return error;
    QString reason = error.mid(at + marker.size());
    // The bracket that opened before the cut is gone, so its closing partner is dropped too.
    if (reason.endsWith(u')') && !reason.contains(u'('))
        reason.chop(1);
    return reason;
}

QString DecodeClassList(const QByteArray& bytes) {
    switch (classlib::DetectTextEncoding(bytes, false)) {
    case classlib::TextEncoding::Utf8Bom:
    case classlib::TextEncoding::Utf16LE:
    case classlib::TextEncoding::Utf16BE:
        return classlib::DecodeText(bytes);
    // Without a byte-order mark the bytes count as ANSI even when they look like UTF-8.
    case classlib::TextEncoding::Utf8:
    case classlib::TextEncoding::Ansi:
        break;
    }
    return classlib::DecodeAnsi(bytes);
}

} // namespace

bool MatchesPlugInMask(const QString& fileName, const QString& prefix) {
    // The length test keeps prefix and suffix from sharing characters: prefix "VCL.s" does not
    // match "VCL.so", as 6 is less than 5 + 3. Nothing need stand between them, so prefix "VCL"
    // matches "VCL.so".
    return fileName.size() >= prefix.size() + kLibrarySuffix.size() &&
           fileName.startsWith(prefix, Qt::CaseInsensitive) &&
           fileName.endsWith(kLibrarySuffix, Qt::CaseInsensitive);
}

QStringList ReadClassList(const QByteArray& bytes) {
    const QString text = DecodeClassList(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF ends one line, not two: "A", CR LF, CR LF, "B" gives "A", an empty line and "B".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Keeps a last line without a line end; text that closes with one adds no empty line.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void TPlugInList::Load(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    // This order decides which library wins when two list the same class.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (!MatchesPlugInMask(name, prefix))
            continue;
        auto record = std::make_unique<TDFMPlugin>();
        record->ModuleName = name;
        record->DLLHandle = std::make_unique<QLibrary>(dir.absoluteFilePath(name));
        if (!record->DLLHandle->load()) {
            Skip(name,
                 u"it cannot be loaded ("_s + LoadFailure(record->DLLHandle->errorString(), name) + u')');
            continue;
        }
        record->GetWinControlFromClass =
            reinterpret_cast<DEFGetWinControlFromClass>(record->DLLHandle->resolve("GetWinControlFromClass"));
        record->GetControlClassSupportList = reinterpret_cast<DEFGetControlClassSupportList>(
            record->DLLHandle->resolve("GetControlClassSupportList"));
        QStringList reasons;
        if (const QString missing = MissingExports(*record); !missing.isEmpty())
            reasons.append(missing);
        // Runs even when GetWinControlFromClass is missing, so one library can collect two
        // reasons.
        if (record->GetControlClassSupportList)
            if (const QString failure = ReadClasses(*record); !failure.isEmpty())
                reasons.append(failure);
        if (!reasons.isEmpty())
            Skip(name, reasons.join(u"; "_s));
        records_.push_back(std::move(record));
    }
}

QString TPlugInList::ReadClasses(TDFMPlugin& record) {
    // The plug-in's code runs here: whatever it raises stays on this side, and the library is
    // treated as one that lists no class.
    try {
        const std::unique_ptr<classlib::TMemoryStream> stream(record.GetControlClassSupportList());
        if (!stream)
            return u"GetControlClassSupportList returned no class list"_s;
        stream->SetPosition(0);
        // Filled aside and handed over only when complete, so an exception midway leaves
        // slExportedClasses null and ForClass passes the record over.
        auto classes = std::make_unique<classlib::TStringList>();
        for (const QString& line : ReadClassList(stream->ReadAll()))
            classes->Add(line);
        record.slExportedClasses = std::move(classes);
        return {};
    } catch (const std::exception& e) {
        return u"GetControlClassSupportList failed: "_s + QString::fromUtf8(e.what());
    } catch (...) {
        return u"GetControlClassSupportList failed with an unknown error"_s;
    }
}

void TPlugInList::Skip(const QString& name, const QString& reason) {
    skipped_.append(name + u": plug-in skipped: "_s + reason);
}

void TPlugInList::Unload() {
    for (auto& record : records_) {
        // Destroying a QLibrary does not unload it, hence the explicit call.
        if (record->DLLHandle)
            record->DLLHandle->unload();
        record->slExportedClasses.reset();
    }
    records_.clear();
    skipped_.clear();
}

// The list keeps ownership of the result, which is valid until Unload.
const TDFMPlugin* TPlugInList::ForClass(const QString& className) const {
    for (const auto& record : records_)
        if (record->GetWinControlFromClass && record->slExportedClasses &&
            record->slExportedClasses->IndexOf(className) >= 0)
            return record.get();
    return nullptr;
}

TPlugInList& ProgramPlugIns() {
    static TPlugInList list;
    return list;
}

} // namespace plugins
