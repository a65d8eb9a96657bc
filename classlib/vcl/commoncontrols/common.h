#pragma once
// What the common controls share: reading their collections and string lists, finding the image
// list an Images property names, and the tab heights VCL lays its page areas out with.

#include "classlib/persistent.h"
#include "classlib/vcl/imagelist.h"

#include <QFont>
#include <QIcon>
#include <QStringList>
#include <functional>

class QWidget;

namespace vcl {

using classlib::TValue;

// The component a reference property names, looked up among the owner's components (and the
// owner's owner's, for a frame); null when the property is empty or names another form's component.
TComponent* ReferencedComponent(const TComponent& c, const QString& prop);
// The same for a property of a collection item or sub-object p that belongs to component c.
TComponent* ReferencedComponent(const classlib::TPersistent& p, const QString& prop, const TComponent& c);

// The image list an Images-like property refers to; null when there is none.
TImageList* ReferencedImages(const TComponent& c, const QString& prop);

// Calls refresh once, when w is first shown. Controls that show images refresh then: an image list
// read after them decodes its images in its own Loaded, after theirs.
void RefreshWhenShown(QWidget* w, std::function<void()> refresh);

// Image index of list as an icon; a null icon when the list or the index has no image.
QIcon ImageIcon(const TImageList* list, int index);

// The collection a property holds, or null.
classlib::TCollection* CollectionOf(classlib::TPersistent& p, const QString& prop);

// The lines of a string-list property.
QStringList StringsOf(classlib::TPersistent& p, const QString& prop);

// The height of a row of tabs for font as the Windows tab control makes it, or TabHeight when given.
int TabRowHeight(const QFont& font, int tabHeight);

// Ampersands mark accelerators in VCL captions; "&&" is a literal one.
QString StripAccelerator(const QString& caption);

} // namespace vcl
