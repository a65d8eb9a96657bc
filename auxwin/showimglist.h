#pragma once
// The image list window: every image of a list with its index, and the export of the selected
// images as bitmap files into a folder the window remembers between runs.

#include "auxwin/imagesource.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace auxwin {

class TF_ShowImgList : public QDialog {
    Q_OBJECT
public:
    // settingsPath: the program's settings file, where the export folder is remembered; formFolder:
    // the shown form's folder, offered for the export until a folder is remembered.
    TF_ShowImgList(QWidget* owner, const QString& settingsPath, const QString& formFolder);
    ~TF_ShowImgList() override;

    // The images to show; they belong to the shown form. Null shows nothing.
    const TImageSource* IL = nullptr;

    QListWidget* lbImg;
    QLabel* Label1;
    QLineEdit* edDir;
    QToolButton* SpeedButton1;
    QPushButton* bnExport;
    QFrame* Shape1;
    QPushButton* BitBtn1;

    // Writes each selected image i (every image when none is selected) into the folder of edDir as
    // a bitmap of 24 bits per pixel on fuchsia, named "Image<i>.bmp", or "Image<i>_<k>.bmp" with
    // the smallest k from 1 that names no file yet: an existing file is never replaced. Then tells
    // how many were written and their names. False when a file could not be written; the export
    // stops there.
    bool bnExportClick();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void PlaceControls();

    QString settingsPath_;
    QString formFolder_;
    bool filled_ = false;
};

// The image as exported: 24 bits per pixel, transparent parts fuchsia.
QImage ExportImage(const TImageSource& images, int index);

// Writes image as a new bitmap file into folder ("" or ending in "/"): base + ".bmp", else
// base + "_1.bmp", "_2.bmp" ..., whichever names no file yet; name receives the name tried last.
// False when the file could not be written.
bool WriteNewBitmap(const QImage& image, const QString& folder, const QString& base, QString& name);

// The closing message: "3 Bilder wurden exportiert.", then the folder and the names written.
QString ExportSummary(const QString& folder, const QStringList& names);

} // namespace auxwin
