/*
 * Turns property values into things a control can use: components found by name, collections,
 * string lists, icons and caption text. The lookups go through one walk up the chain of owners and
 * yield null when the name or the type does not fit, so callers test the result.
 */
#include "classlib/vcl/commoncontrols/common.h"

#include <QEvent>
#include <QFontInfo>
#include <QPixmap>
#include <QWidget>
#include <utility>

namespace vcl {

TComponent* ReferencedComponent(const TComponent& c, const QString& prop) {
    return ReferencedComponent(c, prop, c);
}

TComponent* ReferencedComponent(const classlib::TPersistent& p, const QString& prop, const TComponent& c) {
    const TValue* v = p.Value(prop);
    if (!v || v->type != TValue::Type::Ident || v->text.contains(QLatin1Char('.')))
        return nullptr;
    // The nearest owner is asked first, so a name that occurs at two levels gives the inner
    // component.
    for (const TComponent* owner = c.Owner(); owner; owner = owner->Owner())
        if (TComponent* found = owner->FindComponent(v->text))
            return found;
    return nullptr;
}

TImageList* ReferencedImages(const TComponent& c, const QString& prop) {
    return dynamic_cast<TImageList*>(ReferencedComponent(c, prop));
}

namespace {

class ShowWatch : public QObject {
public:
    ShowWatch(QWidget* w, std::function<void()> refresh) : QObject(w), refresh_(std::move(refresh)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && refresh_) {
            // The filter goes and refresh_ is emptied before the call, so a refresh that causes
            // another Show event does not run twice.
            watched->removeEventFilter(this);
            std::exchange(refresh_, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> refresh_;
};

} // namespace

void RefreshWhenShown(QWidget* w, std::function<void()> refresh) {
    // The watch is a child of w, so Qt deletes it together with the widget.
    new ShowWatch(w, std::move(refresh));
}

QIcon ImageIcon(const TImageList* list, int index) {
    if (!list)
        return {};
    const QImage image = list->Image(index);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

classlib::TCollection* CollectionOf(classlib::TPersistent& p, const QString& prop) {
    return dynamic_cast<classlib::TCollection*>(p.SubObject(prop));
}

QStringList StringsOf(classlib::TPersistent& p, const QString& prop) {
    if (auto* strings = dynamic_cast<classlib::TStrings*>(p.SubObject(prop)))
        return strings->Lines().ToStringList();
    return {};
}

int TabRowHeight(const QFont& font, int tabHeight) {
    if (tabHeight > 0)
        return tabHeight + 2;
    // Tahoma 8 (11 pixels) gives the 20 pixels of a default page control's tabs.
    return std::max(18, QFontInfo(font).pixelSize() + 9);
}

QString StripAccelerator(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an ampersand is copied unseen, so "Save && E&xit" gives "Save &
        // Exit"; an ampersand at the very end stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out.append(caption[i]);
    }
    return out;
}

} // namespace vcl
