#pragma once
// The one way the gallery writes: only below its output folder, only names it made itself, never
// through a symbolic link (a link found where a file goes is removed, not followed), each file
// complete or not at all (viewer::OutputFile).

#include <QByteArray>
#include <QString>

namespace viewer {

class GalleryFolder {
public:
    // root must exist; it is taken as its canonical path.
    explicit GalleryFolder(const QString& root);
    const QString& Root() const { return root_; }
    // Writes bytes to root/relative; relative is a file or "folder/file" of letters, digits, "-",
    // "_" and "." (no "..", no absolute path). from: the input the file is made of, never
    // replaced. Raises classlib::EFOpenError when it cannot.
    void Write(const QString& relative, const QByteArray& bytes, const QString& from = {}) const;
    // The bytes of root/relative; empty when there is none.
    QByteArray Read(const QString& relative) const;
    bool Exists(const QString& relative) const;

private:
    QString Checked(const QString& relative) const;
    QString root_;
};

// A name for a file of the gallery made of any path: its letters and digits, shortened, with a
// hash of the whole path that keeps two paths apart ("Main_MainForm-3fa29c01").
QString GalleryName(const QString& path);

} // namespace viewer
