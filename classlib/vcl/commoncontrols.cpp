/*
 * Pairs component class names with the Create<> instance that builds each one, for the common
 * controls. Several names may share a class: TTabSheet, TTabPage and TPage are all built as
 * TPageSheet, and names such as TCustomListView lead to the concrete TListView. The function hands
 * the table out as a read-only span, so a new control needs its header here and a row in the
 * table.
 */
#include "classlib/vcl/commoncontrols/bars.h"
#include "classlib/vcl/commoncontrols/groups.h"
#include "classlib/vcl/commoncontrols/hotkey.h"
#include "classlib/vcl/commoncontrols/panels.h"
#include "classlib/vcl/commoncontrols/tabs.h"
#include "classlib/vcl/commoncontrols/views.h"
#include "classlib/vcl/controlkinds.h"

namespace vcl {

std::span<const ControlKind> CommonControlKinds() {
    // The span only points at this array, so it has to be static; a local one would be gone on
    // return.
    static const ControlKind kinds[] = {
        // Pages and tabs
        {"TPageControl", Create<TPageControl>},
        {"TTabSheet", Create<TPageSheet>},
        {"TTabbedNotebook", Create<TTabbedNotebook>},
        {"TTabPage", Create<TPageSheet>},
        {"TNotebook", Create<TNotebook>},
        {"TPage", Create<TPageSheet>},
        {"TTabControl", Create<TTabControl>},
        {"TTabSet", Create<TTabSet>},
        // Views
        {"TCustomListView", Create<TListView>},
        {"TCustomTreeView", Create<TTreeView>},
        {"TCustomHeaderControl", Create<THeaderControl>},
        // Bars
        {"TCustomStatusBar", Create<TStatusBar>},
        {"TToolBar", Create<TToolBar>},
        {"TToolButton", Create<TToolButton>},
        {"TCoolBar", Create<TCoolBar>},
        {"TCustomControlBar", Create<TControlBar>},
        {"TPageScroller", Create<TPageScroller>},
        {"TCustomMenuBar", Create<TActionMainMenuBar>},
        // Button lists, panels with rules of their own, hot keys
        {"TCategoryButtons", Create<TCategoryButtons>},
        {"TButtonGroup", Create<TButtonGroup>},
        {"TSplitView", Create<TSplitView>},
        {"TCustomRelativePanel", Create<TRelativePanel>},
        {"TCustomHotKey", Create<THotKey>},
    };
    return kinds;
}

} // namespace vcl
