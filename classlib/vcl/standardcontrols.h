#pragma once
// The standard VCL controls (Standard, Additional and Win32 basics): labels, edits, buttons, lists,
// panels, boxes, bevels, shapes and images, each a Qt widget drawn from its properties. Other
// families derive from these (a colour box is a combo box, a file list a list box).

#include "classlib/vcl/control.h"
#include "classlib/widgets/painting.h"

#include <QImage>
#include <QPainter>

namespace vcl {

class TImageList;

// Drawn the way every class library draws: widgets painted by their control, bevels.
using widgets::DrawBevel;
using widgets::PaintedWidget;

// An enumeration value of p, or fallback when the text does not give one.
QString IdentOr(const classlib::TPersistent& p, const char* name, const char* fallback);
// The lines of a string-list property (Items, Lines); empty when there is none.
QStringList LinesOf(TControl& control, const char* name);
// Qt's alignment flags for VCL's TAlignment and TTextLayout / TVerticalAlignment identifiers.
Qt::Alignment HorizontalAlignment(const QString& alignment);
Qt::Alignment VerticalAlignment(const QString& layout);
// A bitmap property's image (Glyph), with the bottom-left pixel's colour transparent as VCL draws
// glyphs; numGlyphs > 1 keeps the first image of the strip.
QImage GlyphImage(TControl& control, const char* name, int numGlyphs);

class TCustomLabel : public TControl {
public:
    using TControl::TControl;
    bool PaintsBackground() const override;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    // The text drawn; a labeled edit's label and static texts reuse the drawing.
    virtual QString Text() const { return StrValue(QStringLiteral("Caption")); }
    int TextFlags() const;
    void PaintText(QPainter& p, const QRect& r) const;
};

class TCustomStaticText : public TCustomLabel {
public:
    using TCustomLabel::TCustomLabel;

protected:
    QWidget* CreateWidget() override;
};

class TCustomEdit : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

// The label of a labeled edit lives beside the edit, in the edit's parent.
class TCustomLabeledEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    ~TCustomLabeledEdit() override;

protected:
    void UpdateWidget() override;
    void BoundsChanged() override;

private:
    QPointer<QWidget> label_;
};

class TCustomMemo : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

class TCustomListBox : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    // Check list boxes show a check box before each item.
    virtual bool Checkable() const { return false; }
};

class TCheckListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;

protected:
    bool Checkable() const override { return true; }
};

class TCustomComboBox : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

class TButton : public TControl {
public:
    using TControl::TControl;
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TControl::SetValue;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    // The caption shown: a bit button of a predefined kind has its kind's caption.
    QString Caption() const;
    // The predefined kind whose caption and glyph the button shows (kept when it turns bkCustom).
    QString KindShown() const;
    // The list ImageIndex refers to: the button's Images, else its action's list's.
    TImageList* ListImages() const;

private:
    QString keptKind_;
};

// Bit buttons and speed buttons: a glyph and a caption placed by Layout, Margin and Spacing.
class TGlyphButton : public TButton {
public:
    using TButton::TButton;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    void Paint(QPainter& p, const QRect& r);
    bool IsSpeedButton() const;

private:
    QImage glyph_;
};

class TCustomCheckBox : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

class TRadioButton : public TCustomCheckBox {
public:
    using TCustomCheckBox::TCustomCheckBox;

protected:
    QWidget* CreateWidget() override;
};

class TCustomPanel : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    QMargins ClientMargins() const override;
    bool DefaultParentColor() const override { return false; }
    void Paint(QPainter& p, const QRect& r) const;
    // A placeholder the engine made for an object of a missing class, still unfilled.
    bool ShowsPlaceholder() const;
};

class TCustomFlowPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    void AlignControls() override;

protected:
    void RealignChild(TControl*) override { AlignControls(); }
};

class TCustomGridPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    void AlignControls() override;

protected:
    void RealignChild(TControl*) override { AlignControls(); }
};

class TCustomGroupBox : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    QMargins ClientMargins() const override;
};

class TCustomRadioGroup : public TCustomGroupBox {
public:
    using TCustomGroupBox::TCustomGroupBox;
    void AlignControls() override;

protected:
    void UpdateWidget() override;

private:
    std::vector<QPointer<QWidget>> buttons_;
};

class TScrollBox : public TControl {
public:
    using TControl::TControl;
    void AlignControls() override;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    QWidget* ClientWidget() const override { return content_; }

private:
    QPointer<QWidget> content_;
};

// Graphic controls drawn in one paint function: bevels, shapes, images, paint boxes, splitters, gauges.
class TPaintedControl : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    virtual void Paint(QPainter& p, const QRect& r) = 0;
};

class TBevel : public TPaintedControl {
public:
    using TPaintedControl::TPaintedControl;
    bool PaintsBackground() const override { return false; }

protected:
    void Paint(QPainter& p, const QRect& r) override;
};

class TShape : public TPaintedControl {
public:
    using TPaintedControl::TPaintedControl;
    bool PaintsBackground() const override { return false; }

protected:
    void Paint(QPainter& p, const QRect& r) override;
};

class TImage : public TPaintedControl {
public:
    using TPaintedControl::TPaintedControl;
    bool PaintsBackground() const override { return false; }

protected:
    void UpdateWidget() override;
    void Paint(QPainter& p, const QRect& r) override;

private:
    QImage picture_;
    bool decoded_ = false;
};

class TPaintBox : public TPaintedControl {
public:
    using TPaintedControl::TPaintedControl;
    bool PaintsBackground() const override { return false; }

protected:
    void Paint(QPainter&, const QRect&) override {}
};

// A splitter resizes the control aligned next to it when dragged.
class TSplitter : public TPaintedControl {
public:
    using TPaintedControl::TPaintedControl;
    ~TSplitter() override;
    void Loaded() override;
    // The control the splitter resizes: aligned to the same side, touching it; null when none.
    TControl* Neighbour() const;
    // Moves the splitter by delta pixels along its direction, resizing the neighbour (MinSize kept).
    void DragBy(int delta);

protected:
    void Paint(QPainter& p, const QRect& r) override;

private:
    std::unique_ptr<QObject> mouse_;
};

class TGauge : public TPaintedControl {
public:
    using TPaintedControl::TPaintedControl;

protected:
    void Paint(QPainter& p, const QRect& r) override;
};

} // namespace vcl
