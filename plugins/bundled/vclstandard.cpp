// VCLStandard: real controls for the standard VCL classes the viewer's class table leaves out.
// Visual classes become the class library's nearest class (data-aware controls are empty at run
// time, as without data, and show the name of their field in the designtime look, as the form
// designer does); non-visual ones (data access, DataSnap, tethering,
// LiveBindings, fields, dialogs; the table shared with FMXStandard) are created as components of the
// form and answered invisible.
#include "classlib/classes.h"
#include "classlib/graphics/picture.h"
#include "classlib/schema.h"
#include "classlib/textencoding.h"
#include "classlib/value.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/imagelist.h"
#include "plugins/bundled/standins.h"
#include "plugins/sdk/loupeplugin.h"

#include <QHash>
#include <QRegularExpression>
#include <QScrollBar>

namespace bundled {
std::vector<classlib::EmbeddedText> VCLStandardNonVisual();
}

namespace {

using bundled::Kind;
using namespace Qt::Literals::StringLiterals;

struct VisualRow {
    const char* className;
    const char* standard; // "" when the class library has the class itself
    // Of a data-aware control (else null): the property in which the designer shows the object's
    // name ("-": none), and how it is written there.
    const char* nameShownIn = nullptr;
    const char* nameFormat = "%1";
};

constexpr VisualRow kVisual[] = {
    {"TButtonedEdit", "TEdit"},
    {"TLinkLabel", "TLabel"},
    {"TStackPanel", "TPanel"},
    {"TCardPanel", "TPanel"},
    {"TCard", "TPanel"},
    {"TControlList", "TPanel"},
    {"TCategoryPanelGroup", "TPanel"},
    {"TCategoryPanel", "TPanel"},
    {"TNumberBox", ""},
    {"TSpinButton", ""},
    {"TEdgeBrowser", "TWebBrowser"},
    {"TVirtualImage", "TImage"},
    {"TTouchKeyboard", "TPanel"},
    {"TShellListView", "TListView"},
    {"TShellTreeView", "TTreeView"},
    {"TShellComboBox", "TComboBox"},
    {"TDBEdit", "TEdit", "Text"},
    {"TDBMemo", "TMemo", "Lines.Strings"},
    {"TDBRichEdit", "TRichEdit", "Lines.Strings"},
    {"TDBComboBox", "TComboBox", "Text"},
    {"TDBLookupComboBox", "TComboBox", "Text"},
    {"TDBListBox", "TListBox", "-"},
    {"TDBLookupListBox", "TListBox", "-"},
    {"TDBCheckBox", "TCheckBox", "-"}, // its caption is its own
    {"TDBRadioGroup", "TRadioGroup", "-"},
    {"TDBText", "TLabel", "Caption"},
    {"TDBImage", "TPanel", "Caption", "(%1)"},
    {"TDBCtrlGrid", "TPanel", "-"},
    {"TBindNavigator", "TDBNavigator"},
    {"TScrollBar", ""},
    {"TActionToolBar", "TToolBar"},
};

// Published properties every visual stand-in adds to its standard class: what a data-aware control
// is bound to.
const QString kDataProperties = u"  DataField: string\n  DataSource: TDataSource\n  ListSource: TDataSource\n"
                                u"  KeyField: string\n  ListField: string\n"_s;

// An image collection keeps its images (PNG files) by name; a virtual image list is an image list
// whose items name images of a collection.
const QString kImageSchema = u"class TImageCollection : TComponent\n  stream Images: any\n"
                             u"class TVirtualImageList : TImageList\n  ImageCollection: TComponent\n"_s;

using classlib::TComponent;
using classlib::TValue;

// The scroll bar, which the class library declares but has no widget for: a control of its own.
class TScrollBar : public vcl::TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override { return new QScrollBar(); }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* bar = static_cast<QScrollBar*>(Widget());
        bar->setOrientation(IdentValue(u"Kind"_s) == "sbVertical"_L1 ? Qt::Vertical : Qt::Horizontal);
        const int min = int(IntValue(u"Min"_s)), max = std::max(int(IntValue(u"Max"_s, 100)), min);
        // Delphi's Max is the last position the thumb's start reaches plus its page, Qt's without it.
        const int page = std::max(int(IntValue(u"PageSize"_s)), 0);
        bar->setRange(min, std::max(min, max - std::max(page - 1, 0)));
        bar->setPageStep(std::max(page, int(IntValue(u"LargeChange"_s, 1))));
        bar->setSingleStep(int(IntValue(u"SmallChange"_s, 1)));
        bar->setValue(int(IntValue(u"Position"_s)));
    }
};

TComponent* CreateScrollBar(const classlib::TClassInfo* classInfo, TComponent* owner) {
    return new TScrollBar(classInfo, owner);
}

const TValue* ItemValue(const classlib::TCollectionItemValue& item, const QString& name) {
    for (const auto& [key, value] : item.properties)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

// The collection's image files by name, each the first of its source images, not decoded.
QHash<QString, QByteArray> CollectionFiles(const TComponent& collection) {
    QHash<QString, QByteArray> files;
    const TValue* items = collection.Value(u"Images"_s);
    if (!items || items->type != TValue::Type::Collection)
        return files;
    for (const auto& item : items->items) {
        const TValue* name = ItemValue(item, u"Name"_s);
        const TValue* sources = ItemValue(item, u"SourceImages"_s);
        if (!name || !sources || sources->type != TValue::Type::Collection)
            continue;
        for (const auto& source : sources->items)
            if (const TValue* data = ItemValue(source, u"Image.Data"_s);
                data && data->type == TValue::Type::Binary) {
                files.insert(name->text.toLower(), data->binary);
                break;
            }
    }
    return files;
}

// Gives every virtual image list of the form the images its items name in its collection, sized
// as the list's; run when either is supplied, so the order they are read in does not matter. Each
// image is decoded when first drawn: a form shows a few of a large collection's images.
void FillVirtualImageLists(TComponent* form) {
    if (!form)
        return;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* list = dynamic_cast<vcl::TImageList*>(form->Components(i));
        if (!list || list->ClassName().compare("TVirtualImageList"_L1, Qt::CaseInsensitive) != 0)
            continue;
        const QString ref = list->IdentValue(u"ImageCollection"_s).section(u'.', -1);
        const TComponent* collection = ref.isEmpty() ? nullptr : form->FindComponent(ref);
        const TValue* items = list->Value(u"Images"_s);
        if (!collection || !items || items->type != TValue::Type::Collection)
            continue;
        const QHash<QString, QByteArray> files = CollectionFiles(*collection);
        const QSize size(int(list->IntValue(u"Width"_s, 16)), int(list->IntValue(u"Height"_s, 16)));
        std::vector<QByteArray> listed; // shares the bytes with the collection's value
        for (const auto& item : items->items) {
            const TValue* name = ItemValue(item, u"CollectionName"_s);
            listed.push_back(name ? files.value(name->text.toLower()) : QByteArray());
        }
        const int count = int(listed.size());
        list->SetImageMaker(count, [listed = std::move(listed), size](int index) {
            QImage image =
                listed[size_t(index)].isEmpty() ? QImage() : graphics::DecodeImageFile(listed[size_t(index)]);
            if (image.isNull())
                image = QImage(size, QImage::Format_ARGB32_Premultiplied), image.fill(Qt::transparent);
            return image.size() == size ? image
                                        : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        });
    }
}

// The block with the tags of its Caption removed: "Go to <a href="x">the site</a>" -> "Go to the site".
QByteArray WithoutLinkMarkup(const QByteArray& text) {
    static const QRegularExpression tag(u"<[^<>']*>"_s);
    QStringList lines = classlib::DecodeAnsi(text).split(u"\r\n"_s);
    bool inCaption = false;
    for (QString& line : lines) {
        const bool own = line.startsWith(u"  "_s) && !line.startsWith(u"   "_s);
        if (own)
            inCaption = line.startsWith(u"  Caption = "_s);
        if (inCaption)
            line.remove(tag);
    }
    return classlib::EncodeAnsi(lines.join(u"\r\n"_s));
}

// The block with a data-aware picture's look before its own properties (which win): a white field
// in a single border, as an image without data shows.
QByteArray AsPictureField(const QByteArray& text) {
    QByteArrayList lines = text.split('\n');
    if (!lines.isEmpty())
        lines.insert(1, "  BevelOuter = bvNone\r\n  BorderStyle = bsSingle\r\n  Color = clWindow\r\n"
                        "  ParentBackground = False\r");
    return lines.join('\n');
}

bundled::StandInTable& Table() {
    static bundled::StandInTable table = [] {
        bundled::StandInTable t(bundled::VclFramework());
        for (const VisualRow& r : kVisual) {
            bundled::StandIn row{QLatin1String(r.className), QLatin1String(r.standard), Kind::Visual};
            row.dataAware = r.nameShownIn != nullptr;
            if (row.dataAware && QLatin1String(r.nameShownIn) != "-"_L1)
                row.nameShownIn = QLatin1String(r.nameShownIn), row.nameFormat = QLatin1String(r.nameFormat);
            t.Add(std::move(row));
        }
        // A link label's caption marks its links as HTML does; a label shows their text.
        if (bundled::StandIn* link = t.Find(u"TLinkLabel"_s))
            link->completed = WithoutLinkMarkup;
        if (bundled::StandIn* picture = t.Find(u"TDBImage"_s))
            picture->completed = AsPictureField;
        t.AddNonVisual(bundled::VCLStandardNonVisual());
        return t;
    }();
    return table;
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return bundled::ClassListStream(Table().Names());
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength) {
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        static const bool imagesDeclared = [] {
            classlib::Schema().Add(u"VCLStandard images"_s, kImageSchema);
            classlib::Schema().Resolve();
            classlib::RegisterClass(u"TScrollBar"_s, CreateScrollBar);
            return true;
        }();
        Q_UNUSED(imagesDeclared);
        Table().Install(u"VCLStandard"_s, kDataProperties);
        const QString name = loupeplugin::FromShortString(className);
        TComponent* result = Table().Supply(name, *objectBlock, placeholder);
        if (name.compare("TImageCollection"_L1, Qt::CaseInsensitive) == 0 ||
            name.compare("TVirtualImageList"_L1, Qt::CaseInsensitive) == 0)
            FillVirtualImageLists(placeholder->Owner());
        return result;
    });
}
