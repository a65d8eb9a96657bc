// File system controls with real content: the files of a folder, the folder path with its
// subfolders, the drives (the root on this system) and the filters of a file filter text.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/standardcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kMaxEntries = 5000; // a huge folder shows its first entries only

// The folder a control shows: its Directory property when it names one, else the current folder.
QString FolderOf(const TPersistent& control) {
    const QString stored = control.StrValue(u"Directory"_s);
    // A relative folder is resolved against the process's current folder; one that does not exist
    // gives the current folder itself.
    return !stored.isEmpty() && QDir(stored).exists() ? QDir(stored).absolutePath() : QDir::currentPath();
}

// "*.*" means every file, with or without an extension.
QStringList NameFilters(const QString& mask) {
    QStringList filters;
    // A mask such as "*.cpp; *.h" becomes two trimmed filters; an empty one falls through to "*"
    // below.
    for (const QString& part : mask.split(u';', Qt::SkipEmptyParts)) {
        const QString m = part.trimmed();
        // Qt's wildcard takes the dot literally, so "*.*" would leave out a name such as Makefile.
        filters << (m == "*.*"_L1 ? u"*"_s : m);
    }
    return filters.isEmpty() ? QStringList{u"*"_s} : filters;
}

// Reads the folder again at each UpdateWidget, so a selection made before does not survive an
// update.
class TFileListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;

protected:
    QWidget* CreateWidget() override {
        QWidget* list = TCustomListBox::CreateWidget();
        // The cast is unchecked: it relies on the base class creating a QListWidget, as do the
        // casts in UpdateWidget.
        static_cast<QListWidget*>(list)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return list;
    }
    void UpdateWidget() override {
        TCustomListBox::UpdateWidget();
        auto* list = static_cast<QListWidget*>(Widget());
        // Cleared after the base update, so that whatever items it set give way to the folder's
        // entries.
        list->clear();
        const QStringList types = SetElements(*this, u"FileType"_s, {u"ftNormal"_s});
        QDir::Filters filters = QDir::NoDotAndDotDot;
        if (types.contains("ftNormal"_L1) || types.contains("ftArchive"_L1) ||
            types.contains("ftReadOnly"_L1))
            filters |= QDir::Files;
        // AllDirs lists folders whatever the mask says; QDir::Dirs would apply the mask to their
        // names too.
        if (types.contains("ftDirectory"_L1))
            filters |= QDir::AllDirs;
        if (types.contains("ftHidden"_L1) || types.contains("ftSystem"_L1))
            filters |= QDir::Hidden | QDir::System;
        const QString mask = HasStoredValue(u"Mask"_s) ? StrValue(u"Mask"_s) : u"*.*"_s;
        // DirsLast puts folders behind the files, so with more than kMaxEntries files the cut
        // below leaves no folder in the list. The cut limits the items made, not the reading: the
        // whole folder is listed and sorted first.
        const QFileInfoList entries =
            QDir(FolderOf(*this))
                .entryInfoList(NameFilters(mask), filters, QDir::Name | QDir::IgnoreCase | QDir::DirsLast);
        const bool glyphs = BoolValue(u"ShowGlyphs"_s);
        QStyle* style = list->style();
        for (const QFileInfo& entry : entries.mid(0, kMaxEntries)) {
            const bool dir = entry.isDir();
            // Passing list to the constructor appends the item and hands it to the list, which
            // deletes it in clear().
            auto* item = new QListWidgetItem(dir ? u"[%1]"_s.arg(entry.fileName()) : entry.fileName(), list);
            if (glyphs)
                item->setIcon(style->standardIcon(dir ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        }
    }
};

// Indents each folder by its depth, as the folder tree of a directory list box shows it.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted = option;
        // Only the left edge moves, 10 pixels a level: a row of depth 3 starts 30 pixels in.
        shifted.rect.setLeft(option.rect.left() + 10 * index.data(Qt::UserRole).toInt());
        QStyledItemDelegate::paint(painter, shifted, index);
    }
};

// Shows the path from the root down to the folder, then its subfolders one level deeper. For
// /usr/share the rows "/", "usr" and "share" have depths 0, 1 and 2, and the subfolders have 3.
class TDirectoryListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;

protected:
    QWidget* CreateWidget() override {
        auto* list = static_cast<QListWidget*>(TCustomListBox::CreateWidget());
        // A view does not own its delegate, so the list is made its parent to have it deleted
        // along.
        list->setItemDelegate(new IndentDelegate(list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return list;
    }
    void UpdateWidget() override {
        TCustomListBox::UpdateWidget();
        auto* list = static_cast<QListWidget*>(Widget());
        list->clear();
        QStyle* style = list->style();
        const QDir folder(FolderOf(*this));
        QStringList path = folder.absolutePath().split(u'/', Qt::SkipEmptyParts);
        // The split drops the empty part before the leading slash, so the root is put back as its
        // own row; for "/" it is the only path row.
        path.prepend(u"/"_s);
        const auto add = [&](const QString& name, int depth, QStyle::StandardPixmap icon) {
            auto* item = new QListWidgetItem(style->standardIcon(icon), name, list);
            // IndentDelegate reads the depth from this role.
            item->setData(Qt::UserRole, depth);
            return item;
        };
        // Each path row becomes current in turn, which leaves the last one, the folder itself, as
        // the current row.
        for (int i = 0; i < path.size(); ++i)
            list->setCurrentItem(add(path[i], i, QStyle::SP_DirOpenIcon));
        const QStringList subfolders =
            folder.entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString& sub : subfolders.mid(0, kMaxEntries))
            add(sub, int(path.size()), QStyle::SP_DirClosedIcon);
    }
};

class TDriveComboBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;

protected:
    void UpdateWidget() override {
        TCustomComboBox::UpdateWidget();
        auto* combo = static_cast<QComboBox*>(Widget());
        combo->clear();
        combo->setEditable(false);
        // One file system root here; a Windows machine would list its drive letters.
        for (const QFileInfo& drive : QDir::drives())
            combo->addItem(combo->style()->standardIcon(QStyle::SP_DriveHDIcon), drive.absoluteFilePath());
        // Every update goes back to the first drive; an earlier choice is not kept.
        combo->setCurrentIndex(0);
    }
};

// Filter = 'Text|mask|Text|mask': the texts are the items.
class TFilterComboBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;

protected:
    void UpdateWidget() override {
        TCustomComboBox::UpdateWidget();
        auto* combo = static_cast<QComboBox*>(Widget());
        combo->clear();
        combo->setEditable(false);
        const QString filter = HasStoredValue(u"Filter"_s) ? StrValue(u"Filter"_s) : u"All files (*.*)|*.*"_s;
        const QStringList parts = filter.split(u'|');
        // Takes the parts in pairs, the mask going into the item's data. The second condition
        // keeps a last text that has no mask: 'A|*.a|B' gives A with "*.a" and B with an empty
        // mask, while the closing bar of 'A|*.a|' adds no item.
        for (qsizetype i = 0; i + 1 < parts.size() || (i < parts.size() && !parts[i].isEmpty()); i += 2)
            combo->addItem(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString());
        // A stored empty Filter splits into one empty part and adds no item, hence the -1.
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
};

} // namespace

std::span<const ControlKind> FileControlKinds() {
    // Static because the returned span only refers to the array.
    static const ControlKind kinds[] = {
        {"TFileListBox", Create<TFileListBox>},
        {"TDirectoryListBox", Create<TDirectoryListBox>},
        {"TDriveComboBox", Create<TDriveComboBox>},
        {"TFilterComboBox", Create<TFilterComboBox>},
    };
    return kinds;
}

} // namespace vcl
