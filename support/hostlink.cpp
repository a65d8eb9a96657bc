/*
 * Reduces a host window's title to a file path and remembers the titles already handled.
 * TakeHostFile passes what FindHostWindowTitle returns to the process-wide list, whose Take cuts,
 * checks, records and trims it in that order. HostTitles gives read access to the same list.
 */
#include "support/hostlink.h"

namespace support {

namespace {

bool IsBlankOrControl(QChar c) {
    return c == u' ' || c.category() == QChar::Other_Control;
}

THostTitles& ProcessTitles() {
    static THostTitles titles; // lives until the process ends
    return titles;
}

} // namespace

QString TrimBlanksAndControls(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QString PathOfHostTitle(QStringView title) {
    const qsizetype colon = title.indexOf(u':');
    return TrimBlanksAndControls(colon < 0 ? title : title.sliced(colon + 1));
}

QString THostTitles::Take(const QString& title) {
    const QString read = title.left(kHostTitleLength);
    if (IsTaken(read))
        return {};
    // Recorded before the path is known, so a title with a blank path, such as "Datei: ", is also
    // spent after one call.
    titles_.append(read);
    return PathOfHostTitle(read);
}

bool THostTitles::IsTaken(const QString& title) const {
    return titles_.contains(title.left(kHostTitleLength), Qt::CaseInsensitive);
}

QString TakeHostFile() {
    const std::optional<QString> title = FindHostWindowTitle();
    return title ? ProcessTitles().Take(*title) : QString();
}

const THostTitles& HostTitles() {
    return ProcessTitles();
}

} // namespace support
