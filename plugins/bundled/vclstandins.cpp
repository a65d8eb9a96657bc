// VCLStandIns: stand-ins for third-party components. Each class of the catalogue compiled in
// (class, ancestor, nearest standard class, kind) becomes its nearest standard class with its
// published properties read and its nested objects inside; a non-visual one is answered invisible.
// The user adds or overrides mappings in standins.ini in the settings folder, one "TMyEdit=TEdit" a
// line, read when the plug-in is loaded. SVG image lists, which the catalogue lacks, are image lists
// of their icons drawn at the list's size.
#include "classlib/classes.h"
#include "classlib/schema.h"
#include "classlib/value.h"
#include "classlib/vcl/imagelist.h"
#include "plugins/bundled/looks.h"
#include "plugins/bundled/standins.h"
#include "plugins/sdk/loupeplugin.h"

namespace bundled {
std::vector<classlib::EmbeddedText> VCLStandInsCatalogue();
std::vector<classlib::EmbeddedText> VCLStandInsLooks();
} // namespace bundled

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

// An SVG image list keeps each icon's SVG text in an item of SVGIconItems; Size sets width and height.
const QString kSvgSchema = u"class TSVGIconImageList : TImageList\n  Size: Integer\n"
                           u"  stream SVGIconItems: any\n"_s;

bundled::StandInTable& Table() {
    static bundled::StandInTable& table = [&]() -> bundled::StandInTable& {
        bundled::StandInTable& t = bundled::CatalogueTable(
            bundled::VclFramework(), bundled::VCLStandInsCatalogue(), bundled::VCLStandInsLooks());
        t.Add({u"TSVGIconImageList"_s, QString(), bundled::Kind::Invisible, QString()});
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

// The list's icons drawn from their SVG texts.
void FillSvgImageList(vcl::TImageList* list) {
    const TValue* items = list ? list->Value(u"SVGIconItems"_s) : nullptr;
    if (!items || items->type != TValue::Type::Collection)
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
        // is an image list; the class library is complete by then
        static const bool declared = [] {
            if (!classlib::Schema().FindClass(u"TSVGIconImageList"_s)) {
                classlib::Schema().Add(u"VCLStandIns SVG image lists"_s, kSvgSchema);
                classlib::Schema().Resolve();
            }
            return true;
        }();
        Q_UNUSED(declared);
        if (name.compare("TSVGIconImageList"_L1, Qt::CaseInsensitive) != 0)
            return bundled::CatalogueSupply(Table(), className, objectBlock, placeholder, errorBuffer,
                                            maxLength);
        Table().Install(u"VCLStandIns"_s, QString());
        TComponent* result = Table().Supply(name, *objectBlock, placeholder);
        // the list belongs to the form under the object's own name: "object Icons1: TSVGIconImageList"
        const QString header = QString::fromLatin1(objectBlock->Bytes()).section(u'\n', 0, 0);
        const QString own = header.section(u' ', 1, 1).section(u':', 0, 0).trimmed();
        if (result && !own.isEmpty())
            FillSvgImageList(dynamic_cast<vcl::TImageList*>(placeholder->Owner()->FindComponent(own)));
        return result;
    });
}
