/*
 * Saves a window's rectangle and show state as one text of five numbers and applies it again
 * later. StoreWindowPlacement writes left, top, right, bottom and state, each followed by "^",
 * through WriteSetting; RestoreWindowPlacement reads them back with GetField, corrects the
 * rectangle for the screens present now, and only then touches the window. A false result from it
 * means that the window was left as it was.
 */
#include "support/winpos.h"

#include "support/messages.h"
#include "support/settings.h"
#include "support/systemqueries.h"
#include "support/texthelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr QChar kSeparator = u'^';

QString Section(const QSize& monitor) {
    return QString::number(monitor.width()) + u'x' + QString::number(monitor.height()) + u':' +
           ComputerName() + u":WinPos"_s;
}

// The first screen that is primary; Qt always names one, else the first of the list.
QScreen* PrimaryScreen() {
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return primary;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.front();
}

int ShowState(const QWidget* window) {
    // Tested before maximised, so a window that is both is stored as 2 and comes back in normal
    // state.
    if (window->isMinimized())
        return 2;
    if (window->isMaximized())
        return 3;
    return 1;
}

// The screen that shares the largest area with rect, else the one whose centre lies nearest.
QScreen* NearestScreen(const QRect& rect) {
    QScreen* best = PrimaryScreen();
    qint64 bestArea = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->geometry().intersected(rect);
        const qint64 area = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        const QPoint d = screen->geometry().center() - rect.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        // Distance counts only while no screen overlaps rect; with equal positive areas the
        // earlier screen stays.
        if (area > bestArea || (area == bestArea && area == 0 && distance < bestDistance)) {
            best = screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void StoreWindowPlacement(QWidget* window, const QString& settingsPath, const QString& name) {
    QScreen* primary = PrimaryScreen();
    const QRect normal = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
    // Right and bottom lie one past the last pixel: left 100 and width 400 give 500. Restoring
    // subtracts 1 for QRect, whose corner points are inclusive.
    const std::array<int, 5> fields = {normal.left(), normal.top(), normal.left() + normal.width(),
                                       normal.top() + normal.height(), ShowState(window)};
    QString value;
    for (int field : fields)
        value += QString::number(field) + kSeparator;
    const QString section = Section(primary ? primary->size() : QSize());
    if (!WriteSetting(settingsPath, section, name, value))
        ReportWriteFailure(settingsPath);
}

bool RestoreWindowPlacement(QWidget* window, const QString& settingsPath, const QString& name) {
    QScreen* current = window->screen() ? window->screen() : PrimaryScreen();
    QScreen* primary = PrimaryScreen();
    // Past this check NearestScreen cannot return null, since it starts from the primary screen.
    if (!current || !primary)
        return false;
    const QString value = ReadSetting(settingsPath, Section(current->size()), name, QString());
    if (CountFields(kSeparator, value) == 0)
        return false;
    std::array<int, 5> f{};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        // An entry with too few fields fails here too, as the empty string GetField returns is no
        // number.
        f[size_t(i)] = GetField(kSeparator, value, i + 1).toInt(&ok);
        if (!ok)
            return false; // a hand-edited entry: the window opens centred
    }
    auto [left, top, right, bottom, state] = f;
    const QScreen* monitor = NearestScreen(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    const QRect workArea = primary->availableGeometry();
    const QRect desktop = primary->virtualGeometry();
    // A window left on a monitor that is gone comes back onto this one.
    if (desktop.width() + 8 < right) {
        // With a desktop and monitor 1920 wide, a window from 2000 to 2500 becomes 0 to 1920, the
        // full width.
        right = monitor->size().width();
        left = 0;
    }
    if (monitor->size().height() + 8 < bottom) {
        bottom = monitor->size().height();
        top = 0;
    }
    // Size is fixed before the moves below, which therefore shift the window without resizing it.
    const int width = right - left;
    const int height = bottom - top;
    if (top + 15 < workArea.top())
        top = workArea.top() + 1;
    if (left < desktop.left())
        left = workArea.left();
    if (left > desktop.width())
        left = workArea.left();
    // The rectangle goes in before the state, so that a maximised window has it as its normal size
    // to return to.
    window->setGeometry(left, top, width, height);
    if (state == 1 || state == 2)
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    else if (state == 3)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

} // namespace support
