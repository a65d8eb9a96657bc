// VCLStandIns: stand-ins for third-party components. Each class of the catalogue compiled in
// (class, ancestor, nearest standard class, kind) becomes its nearest standard class with its
// published properties read and its nested objects inside; a non-visual one is answered invisible.
// The user adds or overrides mappings in standins.ini in the settings folder, one "TMyEdit=TEdit" a
// line, read when the plug-in is loaded. SVG image lists and collections, which the catalogue lacks,
// are image lists of their icons drawn at the list's size.
#include "classlib/classes.h"
#include "classlib/schema.h"
#include "classlib/value.h"
#include "classlib/vcl/imagelist.h"
#include "classlib/vcl/standardcontrols.h"
#include "plugins/bundled/looks.h"
#include "plugins/bundled/standins.h"
#include "plugins/sdk/loupeplugin.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace bundled {
std::vector<classlib::EmbeddedText> VCLStandInsCatalogue();
std::vector<classlib::EmbeddedText> VCLStandInsLooks();
} // namespace bundled

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

// An SVG image list keeps each icon's SVG text in an item of SVGIconItems; Size sets width and height.
// A virtual one shows the icons of the collection it names.
const QString kSvgSchema = u"class TSVGIconImageList : TImageList\n  Size: Integer\n"
                           u"  stream SVGIconItems: any\n"
                           u"class TSVGIconImageCollection : TComponent\n  stream SVGIconItems: any\n"
                           u"class TSVGIconVirtualImageList : TImageList\n  Size: Integer\n"
                           u"  ImageCollection: TComponent\n"_s;
const QStringList kSvgClasses{u"TSVGIconImageList"_s, u"TSVGIconImageCollection"_s,
                              u"TSVGIconVirtualImageList"_s};

// A code editor (SynEdit and its kin) is a memo with a gutter at its left: a strip of the gutter's
// colour, with the line numbers where the editor shows them. The look table copies the editor's
// Gutter settings into these properties.
const QString kCodeEditorSchema = u"class TCodeEditorStandIn : TMemo\n  GutterVisible: Boolean\n"
                                  u"  GutterWidth: Integer\n  GutterColor: TColor\n"
                                  u"  GutterLineNumbers: Boolean\n"
                                  u"  default GutterVisible = True\n  default GutterWidth = 30\n"_s;

class GutterEdit : public QTextEdit {
public:
    GutterEdit() : gutter_(this) {}
    void SetGutter(int width, const QColor& colour, bool numbers) {
        width_ = width;
        colour_ = colour;
        numbers_ = numbers;
        setViewportMargins(width_, 0, 0, 0);
        PlaceGutter();
        gutter_.update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextEdit::resizeEvent(event);
        PlaceGutter();
    }
    void scrollContentsBy(int dx, int dy) override {
        QTextEdit::scrollContentsBy(dx, dy);
        gutter_.update();
    }

private:
    class Gutter : public QWidget {
    public:
        explicit Gutter(GutterEdit* edit) : QWidget(edit), edit_(edit) {}

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            p.fillRect(rect(), edit_->colour_);
            if (!edit_->numbers_)
                return;
            p.setFont(edit_->font());
            p.setPen(Qt::black);
            const int top = edit_->viewport()->y() - y();
            int number = 1;
            for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next(), ++number) {
                const QRectF r = edit_->document()->documentLayout()->blockBoundingRect(b);
                const int at = top + int(r.top()) - edit_->verticalScrollBar()->value();
                if (at > height())
                    break;
                p.drawText(QRect(0, at, width() - 4, int(r.height())), Qt::AlignRight | Qt::AlignTop,
                           QString::number(number));
            }
        }

    private:
        GutterEdit* edit_;
    };

    void PlaceGutter() {
        const QRect inside = contentsRect();
        gutter_.setGeometry(inside.left(), inside.top(), width_, inside.height());
        gutter_.setVisible(width_ > 0);
    }

    Gutter gutter_;
    int width_ = 0;
    QColor colour_;
    bool numbers_ = false;
};

class TCodeEditor : public vcl::TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;

protected:
    QWidget* CreateWidget() override { return new GutterEdit(); }
    void UpdateWidget() override {
        TCustomMemo::UpdateWidget();
        const bool visible = BoolValue(u"GutterVisible"_s, true);
        const vcl::TColor colour = IntValue(u"GutterColor"_s, vcl::clBtnFace);
        static_cast<GutterEdit*>(Widget())->SetGutter(visible ? int(IntValue(u"GutterWidth"_s, 30)) : 0,
                                                      vcl::ToQColor(colour),
                                                      BoolValue(u"GutterLineNumbers"_s));
    }
};

TComponent* CreateCodeEditor(const classlib::TClassInfo* classInfo, TComponent* owner) {
    return new TCodeEditor(classInfo, owner);
}

bundled::StandInTable& Table() {
    static bundled::StandInTable& table = [&]() -> bundled::StandInTable& {
        bundled::StandInTable& t = bundled::CatalogueTable(
            bundled::VclFramework(), bundled::VCLStandInsCatalogue(), bundled::VCLStandInsLooks());
        for (const QString& svg : kSvgClasses)
            t.Add({svg, QString(), bundled::Kind::Invisible});
        return t;
    }();
    return table;
}

const TValue* ItemValue(const classlib::TCollectionItemValue& item, const QString& name) {
    for (const auto& [key, value] : item.properties)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

// The list's icons drawn from the SVG texts of source's items (the list's own, or its collection's).
void FillSvgImageList(vcl::TImageList* list, const TComponent* source) {
    const TValue* items = source ? source->Value(u"SVGIconItems"_s) : nullptr;
    if (!list || !items || items->type != TValue::Type::Collection)
        return;
    const int size = int(list->IntValue(u"Size"_s, 0));
    const int w = size > 0 ? size : int(list->IntValue(u"Width"_s, 16));
    const int h = size > 0 ? size : int(list->IntValue(u"Height"_s, 16));
    std::vector<QImage> images;
    for (const auto& item : items->items) {
        const TValue* svg = ItemValue(item, u"SVGText"_s);
        QImage image = svg ? bundled::SvgPicture(svg->text, w, h) : QImage();
        if (image.isNull())
            image = QImage(w, h, QImage::Format_ARGB32_Premultiplied), image.fill(Qt::transparent);
        images.push_back(image);
    }
    list->SetImages(std::move(images));
}

// Every SVG image list of the form with its icons; run whenever one of them or a collection is
// supplied, so the order they are read in does not matter.
void FillSvgImageLists(TComponent* form) {
    for (int i = 0; form && i < form->ComponentCount(); ++i) {
        auto* list = dynamic_cast<vcl::TImageList*>(form->Components(i));
        if (!list)
            continue;
        if (list->ClassName().compare("TSVGIconImageList"_L1, Qt::CaseInsensitive) == 0) {
            FillSvgImageList(list, list);
        } else if (list->ClassName().compare("TSVGIconVirtualImageList"_L1, Qt::CaseInsensitive) == 0) {
            const QString ref = list->IdentValue(u"ImageCollection"_s).section(u'.', -1);
            FillSvgImageList(list, ref.isEmpty() ? nullptr : form->FindComponent(ref));
        }
    }
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return bundled::CatalogueClassList(Table());
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength) {
    const QString name = loupeplugin::FromShortString(className);
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        // declared before the table installs its classes (at the first object), so that the list
        // is an image list and an editor has its gutter; the class library is complete by then
        static const bool declared = [] {
            if (!classlib::Schema().FindClass(u"TSVGIconImageList"_s) &&
                !classlib::Schema().FindClass(u"TSVGIconImageCollection"_s))
                classlib::Schema().Add(u"VCLStandIns SVG image lists"_s, kSvgSchema);
            if (!classlib::Schema().FindClass(u"TCodeEditorStandIn"_s))
                classlib::Schema().Add(u"VCLStandIns code editors"_s, kCodeEditorSchema);
            classlib::Schema().Resolve();
            if (!classlib::FindRegisteredClass(u"TCodeEditorStandIn"_s))
                classlib::RegisterClass(u"TCodeEditorStandIn"_s, CreateCodeEditor);
            return true;
        }();
        Q_UNUSED(declared);
        Table().Install(u"VCLStandIns"_s, QString());
        // the editors are made by the code editor's factory, not the class library's
        static const bool editorsMade = [] {
            for (const QString& editor : Table().Names())
                if (const classlib::TClassInfo* info = classlib::Schema().FindClass(editor);
                    info && info->InheritsFrom(u"TCodeEditorStandIn"_s))
                    classlib::RegisterClass(editor, CreateCodeEditor);
            return true;
        }();
        Q_UNUSED(editorsMade);
        if (!kSvgClasses.contains(name, Qt::CaseInsensitive))
            return bundled::CatalogueSupply(Table(), className, objectBlock, placeholder, errorBuffer,
                                            maxLength);
        TComponent* result = Table().Supply(name, *objectBlock, placeholder);
        FillSvgImageLists(placeholder->Owner());
        return result;
    });
}
