#pragma once
// The FMX controls that lay out or draw more than a plain control: containers with layouts of their
// own (scroll boxes, tab controls, expanders, list boxes, tree views, combo boxes), pictures (images,
// glyphs) and charts, and the tables that tell the factory which C++ class stands for which class.

#include "classlib/classkinds.h"
#include "classlib/fmx/control.h"

#include <QPointer>
#include <span>

class QScrollArea;

namespace fmx {

// The tables of the families of this header.
std::span<const ControlKind> ContainerKinds();
std::span<const ControlKind> PictureKinds();

// The library factory: the right base for every class the FMX schema declares.
TComponent* CreateFmxComponent(const TClassInfo* classInfo, TComponent* owner);

// A scroll box: the children lie on a content area as large as they need, inside a viewport that
// scrolls it; aligned children align to the viewport. A vertical scroll box scrolls up and down only.
class TFmxScrollBox : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
    // The content area's size after the last layout.
    QSizeF ContentSize() const { return contentSize_; }

protected:
    QWidget* CreateWidget() override;
    QWidget* ClientWidget() const override { return content_; }
    QPointF ChildOrigin() const override { return {}; }
    // Lays the children out inside viewport (content coordinates) and returns the content's size.
    virtual QSizeF LayOutContent(const QRectF& viewport);

private:
    QPointer<QScrollArea> area_;
    QPointer<QWidget> content_;
    QSizeF contentSize_;
    bool aligning_ = false;
};

// A list box: its items one below the other, ItemHeight high (else each item's own height), across
// the viewport; with Columns above one, the items fill the rows left to right, each column ItemWidth
// wide (else an equal share of the width). Other children lay out as in any control. A list box
// without items that stores its lines (Items.Strings) shows them as the items FireMonkey makes of
// them at run time, the one at ItemIndex selected; a click on them is the list box's.
class TFmxListBox : public TFmxScrollBox {
public:
    using TFmxScrollBox::TFmxScrollBox;

protected:
    QSizeF LayOutContent(const QRectF& viewport) override;
    void Paint(QPainter& p, const QRectF& r) override;
    virtual bool IsItem(const TFmxControl* child) const;
    // The room an item takes in the list with what shows below it; its own row is itemHeight high
    // (else its own height).
    virtual double RowHeight(const TFmxControl* item, double itemHeight) const;

private:
    // The stored lines shown as items, with their rows (local coordinates); none when it has items.
    std::vector<std::pair<QRectF, QString>> StoredItemRows() const;
};

// A tree view: its top-level items as a list box stacks them, each taking the room of its expanded
// items below it.
class TFmxTreeView : public TFmxListBox {
public:
    using TFmxListBox::TFmxListBox;

protected:
    bool IsItem(const TFmxControl* child) const override;
    double RowHeight(const TFmxControl* item, double itemHeight) const override;
};

// A tree view item: when IsExpanded, its items below its own row, indented by the room of its
// expand glyph, each below the ones before with their expanded items; else they are hidden.
class TFmxTreeViewItem : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
    bool ShowsChild(const TFmxControl* child) const override;
    // The row's height and, when expanded, those of the items below it.
    double SubtreeHeight(double itemHeight) const;

protected:
    void FillStyledView(StyledView& view) const override;

private:
    bool Expanded() const { return BoolValue(QStringLiteral("IsExpanded")); }
    std::vector<TFmxControl*> Items() const;
    double ItemHeight() const;
};

// An edit: its edit buttons (TEditButton and descendants) stand at its right end, in text order,
// each its own width and the content's height; other children lay out as in any control.
class TFmxEdit : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
};

// A tab control: the active page (TabIndex, else the selected item, else the first) fills the area
// below the headers, the others are hidden; the headers are the style's, from the items' texts.
class TFmxTabControl : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
    bool ShowsChild(const TFmxControl* child) const override;
    int ActiveIndex() const;

protected:
    void FillStyledView(StyledView& view) const override;

private:
    std::vector<TFmxControl*> Pages() const;
};

// An expander: the children show when it is expanded; collapsed it is its header's height.
class TFmxExpander : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    bool ShowsChild(const TFmxControl*) const override { return Expanded(); }
    // The children lie on a content area below the header: their positions count from its corner.
    QRectF ContentRect() const override;

protected:
    double CollapsedHeight() const override;
    QPointF ChildOrigin() const override;

private:
    bool Expanded() const { return BoolValue(QStringLiteral("IsExpanded"), true); }
};

// A combo box or popup box: its list items stay inside the closed box, which shows the selected one.
class TFmxComboBox : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    bool ShowsChild(const TFmxControl*) const override { return false; }

protected:
    void FillStyledView(StyledView& view) const override;
};

// A grid layout: its children in cells of ItemWidth by ItemHeight, in rows (Horizontal) or columns.
// A flow layout: its children at their own sizes one after the other, HorizontalGap apart, a new
// line where the width ends or a TFlowLayoutBreak stands, VerticalGap between lines; each line
// placed by Justify (JustifyLastLine for the last), from the right with FlowDirection RightToLeft.
class TFmxGridLayout : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
};
class TFmxFlowLayout : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
};

// TImage: its MultiResBitmap placed by WrapMode.
class TFmxImage : public TFmxControl {
public:
    using TFmxControl::TFmxControl;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};

// TImageControl: its Bitmap fitted into the control. TImageViewer: a scroll box that shows its
// Bitmap at BitmapScale from the top left, on its BackgroundFill.
class TFmxBitmapControl : public TFmxControl {
public:
    using TFmxControl::TFmxControl;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};
class TFmxImageViewer : public TFmxScrollBox {
public:
    using TFmxScrollBox::TFmxScrollBox;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};

// TGlyph: the picture ImageIndex of the image list Images names.
class TFmxGlyph : public TFmxControl {
public:
    using TFmxControl::TFmxControl;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};

// TText: a shape that is text, in its TextSettings.
class TFmxText : public TFmxControl {
public:
    using TFmxControl::TFmxControl;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};

// TChart with the series among its children.
class TFmxChart : public TFmxControl {
public:
    using TFmxControl::TFmxControl;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};

// Draws image into r as WrapMode mode ("Fit", "Stretch", "Original", "Center", "Place", "Tile").
void DrawWrapped(QPainter& p, const QImage& image, const QRectF& r, const QString& mode);

} // namespace fmx
