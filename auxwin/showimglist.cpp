/*
 * Lists the images of a source beside their indexes and writes the chosen ones to a folder as BMP
 * files. The list is filled on the first show, so IL has to be set by then and must stay valid
 * while the window paints or exports. An export takes each index through ExportImage, which
 * renders it, then WriteNewBitmap, which finds a free name, and ends with one message built by
 * ExportSummary. The folder lives as text in edDir, loaded from the settings on construction and
 * stored on destruction.
 */
#include "auxwin/showimglist.h"

#include "classlib/graphics/imagelimits.h"
#include "support/messages.h"
#include "support/settings.h"
#include "support/texthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <array>
#include <vector>

namespace auxwin {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kSection = u"ImgDir"_s;
const QString kKey = u"Last"_s;
// The client size the rectangles in PlaceControls are measured against; changing it alone would
// shift or stretch the controls.
constexpr QSize kClientSize(631, 430);
constexpr int kMaxNameSuffix = 9999; // "Image3_9999.bmp": a folder that full says no more

// Which edges of the window a control keeps its distance to as the window grows.
enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

struct Placement {
    QWidget* control;
    QRect designed; // in the client area of kClientSize
    int edges;
};

// The index at the left, the image beside it; cells sized by the list's images.
class ImageDelegate : public QStyledItemDelegate {
public:
    ImageDelegate(const TF_ShowImgList* window, QObject* parent)
        : QStyledItemDelegate(parent), window_(window) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        if (!window_->IL)
            return {};
        const QSize image = window_->IL->ImageSize();
        // A 16 x 16 image gives a cell of 56 x 24: paint puts it 30 from the left and 4 from the
        // top, which leaves 10 to its right and 4 below.
        return {image.width() + 40, image.height() + 8};
    }

    // The row serves as the image index, which holds because FormShow adds one item per image in
    // order; sorting or removing items would show the wrong images.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!window_->IL)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        const QRect r = option.rect;
        const QFontMetrics metrics(option.font);
        // drawText takes the baseline, so the ascent is added to start the text 4 pixels below the
        // cell's top, level with the image.
        painter->drawText(r.left() + 3, r.top() + 4 + metrics.ascent(), QString::number(index.row()));
        window_->IL->Draw(*painter, r.left() + 30, r.top() + 4, index.row());
    }

private:
    // The window is kept rather than its IL, which is still null when the constructor creates the
    // delegate.
    const TF_ShowImgList* window_;
};

} // namespace

bool WriteNewBitmap(const QImage& image, const QString& folder, const QString& base, QString& name) {
    for (int k = 0; k <= kMaxNameSuffix; ++k) {
        name = base + (k == 0 ? QString() : u'_' + QString::number(k)) + u".bmp"_s;
        QFile file(folder + name);
        // Created only when no file of the name exists, checked and created in one step.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Opening fails both for a taken name and for a folder that can't be written; only the
            // first is worth another suffix. exists() follows links and denies a dangling one,
            // though its name is taken, hence the second test.
            if (QFileInfo::exists(file.fileName()) || QFileInfo(file.fileName()).isSymLink())
                continue;
            return false;
        }
        // Flushing here brings out errors in buffered bytes, such as a full disk, while the file
        // can still be removed.
        if (image.save(&file, "BMP") && file.flush())
            return true;
        file.remove(); // a half-written file of our own
        return false;
    }
    return false;
}

QString ExportSummary(const QString& folder, const QStringList& names) {
    QString text = QCoreApplication::translate("TF_ShowImgList", "%n Bilder wurden exportiert.", nullptr,
                                               int(names.size()));
    // Both values go in through one arg call, so a folder name containing "%2" is not itself
    // replaced. An empty folder means relative file names, hence the current directory.
    if (!names.isEmpty())
        text += u"\n\n"_s + QCoreApplication::translate("TF_ShowImgList", "Verzeichnis: %1\nDateien: %2")
                                .arg(folder.isEmpty() ? QDir::currentPath() : folder, names.join(u", "_s));
    return text;
}

QImage ExportImage(const TImageSource& images, int index) {
    // An image list's size is the form's: a huge one exports the top left part a bitmap may hold.
    QImage image(graphics::SizeWithinLimits(images.ImageSize(), graphics::kBitmapLimits),
                 QImage::Format_RGB888);
    // Draw leaves transparent parts as they are and a new QImage is uninitialised, so the fuchsia
    // has to be laid down first.
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    images.Draw(painter, 0, 0, index);
    return image;
}

TF_ShowImgList::TF_ShowImgList(QWidget* owner, const QString& settingsPath, const QString& formFolder)
    : QDialog(owner), settingsPath_(settingsPath),
      formFolder_(formFolder.isEmpty() ? QDir::currentPath() : formFolder) {
    setObjectName(u"F_ShowImgList"_s);
    setFont(QFont(u"Tahoma"_s));
    lbImg = new QListWidget(this);
    lbImg->setObjectName(u"lbImg"_s);
    lbImg->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbImg->setFlow(QListView::TopToBottom); // several columns, filled one after the other
    lbImg->setWrapping(true);
    lbImg->setUniformItemSizes(true);
    // The view doesn't take ownership of a delegate; lbImg as its parent deletes it.
    lbImg->setItemDelegate(new ImageDelegate(this, lbImg));
    Label1 = new QLabel(QCoreApplication::translate("TF_ShowImgList", "Verzeichnis:"), this);
    Label1->setObjectName(u"Label1"_s);
    edDir = new QLineEdit(this);
    edDir->setObjectName(u"edDir"_s);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(u"..."_s);
    SpeedButton1->setAutoRaise(true);
    bnExport = new QPushButton(QCoreApplication::translate("TF_ShowImgList", "Exportieren"), this);
    bnExport->setObjectName(u"bnExport"_s);
    // Push buttons in a dialog are auto-default, so without this Enter in edDir could start an
    // export.
    bnExport->setAutoDefault(false);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(u"Shape1"_s);
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setFrameShadow(QFrame::Sunken);
    BitBtn1 = new QPushButton(QCoreApplication::translate("TF_ShowImgList", "&Schließen"), this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(bnExport, &QPushButton::clicked, this, [this] { bnExportClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(kClientSize);
    // Qt holds back the resize event of a hidden window until it is shown, so the controls are
    // placed here directly.
    PlaceControls();
    // FormCreate
    edDir->setText(support::ReadSetting(settingsPath_, kSection, kKey, formFolder_));
}

// edDir is still alive here, as child widgets are deleted later, by the base class destructor. The
// text is stored as it stands, whether or not such a folder exists.
TF_ShowImgList::~TF_ShowImgList() {
    if (!support::WriteSetting(settingsPath_, kSection, kKey, edDir->text()))
        support::ReportWriteFailure(settingsPath_);
}

// Works from the designed rectangles, not the current geometry, so repeated resizing can't add up
// errors. At 731 x 530, dx and dy are 100: lbImg grows to 696 x 405, while bnExport keeps its size
// and moves to 617, 446.
void TF_ShowImgList::PlaceControls() {
    const std::array<Placement, 7> placements = {{
        {lbImg, {16, 16, 596, 305}, Left | Top | Right | Bottom},
        {Label1, {16, 332, 80, 16}, Left | Bottom},
        {edDir, {16, 348, 465, 21}, Left | Right | Bottom},
        {SpeedButton1, {484, 348, 27, 22}, Right | Bottom},
        {bnExport, {517, 346, 95, 25}, Right | Bottom},
        {Shape1, {16, 382, 593, 2}, Left | Right | Bottom},
        {BitBtn1, {16, 387, 95, 25}, Left | Bottom},
    }};
    const int dx = width() - kClientSize.width();
    const int dy = height() - kClientSize.height();
    for (const Placement& p : placements) {
        QRect r = p.designed;
        // Kept to the right or bottom edge only: the control moves; kept to both: it stretches.
        if (p.edges & Right)
            (p.edges & Left) ? r.setWidth(r.width() + dx) : r.translate(dx, 0);
        if (p.edges & Bottom)
            (p.edges & Top) ? r.setHeight(r.height() + dy) : r.translate(0, dy);
        p.control->setGeometry(r);
    }
}

void TF_ShowImgList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceControls();
}

// A window hidden and shown again gets this event each time; filled_ keeps the items from being
// added twice.
void TF_ShowImgList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!filled_)
        FormShow();
}

void TF_ShowImgList::FormShow() {
    filled_ = true;
    // Centres the window on its owner: with the owner's centre at 500, 400 and a size of 631 x
    // 430, the top left corner goes to 185, 186.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (!IL)
        return;
    for (int i = 0; i < IL->Count(); ++i)
        lbImg->addItem(QString::number(i));
}

void TF_ShowImgList::SpeedButton1Click() {
    const QString typed = edDir->text();
    // Browsing starts at the typed folder if it exists, else at the form's folder. A cancelled
    // dialog returns an empty string, which leaves edDir unchanged.
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : formFolder_;
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), start);
    if (!folder.isEmpty())
        edDir->setText(folder);
}

bool TF_ShowImgList::bnExportClick() {
    std::vector<int> indexes;
    // Walking the rows gives ascending indexes whatever the order of selection. With IL null both
    // loops collect nothing, and the summary reports zero images.
    for (int i = 0; IL && i < lbImg->count(); ++i)
        if (lbImg->item(i)->isSelected())
            indexes.push_back(i);
    if (indexes.empty()) // nothing chosen: the whole list
        for (int i = 0; IL && i < lbImg->count(); ++i)
            indexes.push_back(i);

    // WriteNewBitmap joins folder and name directly, so the separator must already be there.
    const QString folder = support::IncludeTrailingPathDelimiter(edDir->text());
    QStringList written;
    for (const int i : indexes) {
        QString name;
        if (!WriteNewBitmap(ExportImage(*IL, i), folder, u"Image"_s + QString::number(i), name)) {
            QString message =
                QCoreApplication::translate("TF_ShowImgList", "Die Datei %1 kann nicht geschrieben werden.")
                    .arg(folder + name);
            // Files written before the failure stay in the folder, so the message lists them too:
            // with 2, 5 and 7 chosen and 5 failing, it names Image5.bmp as failed and Image2.bmp
            // as exported, and 7 is not tried.
            if (!written.isEmpty())
                message += u"\n\n"_s + ExportSummary(edDir->text(), written);
            support::ShowMessage(message);
            return false;
        }
        // The name actually used, which may carry a suffix such as "Image3_1.bmp".
        written.append(name);
    }
    support::ShowMessage(ExportSummary(edDir->text(), written));
    return true;
}

} // namespace auxwin
