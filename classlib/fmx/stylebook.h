#pragma once
// A form's style book: the style trees its Resource (XE2 to XE4, the objects as text) or its
// ResourcesBin (one, or one per platform in Styles; "FMX_STYLE 2.5" with its named parts, or one
// object stream) holds. A control of a class the book styles (its StyleLookup, else its class's
// default style name, "buttonstyle" for TButton) is drawn from that tree by the painters the class
// library has: shapes, TText with its TextSettings (the control's own text where the style's "text"
// object stands), and the style objects' parts of the style's bitmaps, stretched by nine parts.

#include "classlib/classkinds.h"
#include "classlib/component.h"
#include "classlib/fmx/styleset.h"
#include "classlib/undrawnparts.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <span>
#include <vector>

namespace fmx {

// One object of a style tree, read as data: its stored values and its children in text order.
class TStyleNode : public classlib::TComponent {
public:
    using TComponent::TComponent;
    ~TStyleNode() override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent_; }
    void SetParentComponent(TComponent* parent) override;
    const std::vector<TStyleNode*>& Children() const { return children_; }

private:
    TStyleNode* parent_ = nullptr;
    std::vector<TStyleNode*> children_;
};

class TFmxStyleBook : public classlib::TComponent, public classlib::IUndrawnParts {
public:
    using TComponent::TComponent;
    ~TFmxStyleBook() override;
    // Reads the trees: of the Styles item of the platform whose look is in use, else the first
    // item that holds any, and of ResourcesBin and Resource.
    void Loaded() override;

    // The tree whose root is named name (StyleName, without regard to case); null when none.
    const TStyleNode* FindStyle(const QString& name) const;
    // The picture of the style's bitmap named name (a TImage root: "Windows 10 Desktopstyle.png").
    QImage Bitmap(const QString& name) const;
    // The classes of objects in the trees that nothing here draws, once each.
    QStringList Undrawn() const override { return undrawn_; }

    // Reads one resource as the book stores it; public for the tests.
    void AddResource(const QByteArray& bytes);

private:
    void AddTree(const QByteArray& stream);
    std::vector<std::unique_ptr<TStyleNode>> roots_;
    QHash<QString, TStyleNode*> byName_; // lower-case StyleName
    mutable QHash<QString, QImage> bitmaps_;
    QStringList undrawn_;
};

// Paints control from the style its form's style book defines for it into r (its own rectangle,
// local coordinates), with what view gathered (text, pressed); false, with nothing painted, when
// the form has no book or the book does not style the control.
// styleName, when given, is the style asked for (the items a list box draws itself:
// "listboxitemstyle").
bool PaintFromStyleBook(QPainter& p, const QRectF& r, const classlib::TComponent& control,
                        const StyledView& view, const QString& styleName = {});

// The form's style book (its StyleBook property), null when none.
const TFmxStyleBook* StyleBookOf(const classlib::TComponent& form);

// Paints a style tree into r: public for the form's background ("backgroundstyle").
void PaintStyleTree(QPainter& p, const QRectF& r, const TStyleNode& root, const TFmxStyleBook& book,
                    const StyledView* view);

std::span<const classlib::ControlKind> StyleBookKinds();

} // namespace fmx
