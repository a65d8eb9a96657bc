#pragma once
// The image list window: every image of a list with its index, and the export of the selected
// images as bitmap files into a folder the window remembers between runs.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vcl {
class TImageList;
}

namespace auxwin {

class TF_ShowImgList : public QDialog {
    Q_OBJECT
public:
    // settingsPath: the program's settings file, where the export folder is remembered.
    TF_ShowImgList(QWidget* owner, const QString& settingsPath);
    ~TF_ShowImgList() override;

    // The list to show; it belongs to the shown form. Null shows nothing.
    const vcl::TImageList* IL = nullptr;

    QListWidget* lbImg;
    QLabel* Label1;
    QLineEdit* edDir;
    QToolButton* SpeedButton1;
    QPushButton* bnExport;
    QFrame* Shape1;
    QPushButton* BitBtn1;

    // Writes "Image<i>.bmp" for each selected image i into the folder of edDir, 24 bits per pixel
    // on fuchsia, then tells how many were written. False when a file could not be written; the
    // export stops there.
    bool bnExportClick();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void PlaceControls();

    QString settingsPath_;
    bool filled_ = false;
};

// The image as exported: 24 bits per pixel, transparent parts fuchsia.
QImage ExportImage(const vcl::TImageList& list, int index);

} // namespace auxwin
