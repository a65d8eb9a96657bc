#pragma once
// Reads a binary component stream ("TPF0 ...") into components: the root object's properties into
// a given root, every child created by its registered class name, owned by the root and placed in
// the control or menu whose block encloses it. Values are checked against the class's published
// properties; a class, property or value that does not fit raises Exception with the wording the
// platform's reader uses ("Class TFoo not found", "Error reading Button1.Foo: Property Foo does not
// exist", "Error reading Button1.Width: Invalid property value").

#include "classlib/classes.h"
#include "classlib/component.h"

#include <QByteArrayView>
#include <QStringList>
#include <vector>

namespace classlib {

// One thing a lenient reading left out, or one a limit cut: the reader's message for it, and where it
// begins in the stream (negative when it belongs to no single item).
struct TSkippedItem {
    QString message;
    qsizetype offset = -1;
};

class TReader {
public:
    explicit TReader(QByteArrayView stream) : stream_(stream) {}

    // Lenient reading: a property the class does not publish, a value that does not fit and an
    // object whose class is not registered are left out and listed in Skipped(), instead of ending
    // the reading. Damage to the stream itself still ends it.
    void SetSkipUnreadable(bool skip) { skip_ = skip; }
    const std::vector<TSkippedItem>& Skipped() const { return skipped_; }
    // Children made by create, for any class the schema declares, instead of by the class registry:
    // objects read as data (a style book's trees) rather than as the program's controls.
    void SetFactory(TComponentFactory create) { factory_ = create; }
    // The classes of the last reading that it stood in for: actions created as a plain TAction (an
    // action list or manager may hold actions of a library this program lacks; they keep name,
    // category, caption), and the appearance classes of list views whose own objects were read past.
    const QStringList& StandIns() const { return standIns_; }

    // Reads the stream's root object into root and returns it. Components read so far stay with
    // root when an error ends the reading.
    TComponent* ReadRootComponent(TComponent* root);
    // Where the object header or property being read begins in the stream: after an error, the
    // item the error belongs to; negative when it came after every item was read.
    qsizetype ItemOffset() const { return itemOffset_; }
    // What the last reading cut at the limits of classlib/limits.h (components, list items,
    // positions and sizes), one message each, naming the limit and what was kept.
    const std::vector<TSkippedItem>& LimitNotices() const { return notices_; }

private:
    QByteArrayView stream_;
    qsizetype itemOffset_ = -1;
    std::vector<TSkippedItem> notices_;
    bool skip_ = false;
    QStringList standIns_;
    std::vector<TSkippedItem> skipped_;
    TComponentFactory factory_ = nullptr;
};

} // namespace classlib
