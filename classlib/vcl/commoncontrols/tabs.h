#pragma once
// Controls that show one page of several (page controls, tabbed notebooks, notebooks) and rows of
// tabs without pages (tab controls, tab sets). A page fills its control's page area; only the
// active page shows; a click on a tab makes its page the active one.

#include "classlib/vcl/commoncontrols/tabbar.h"
#include "classlib/vcl/control.h"

#include <vector>

namespace vcl {

class TPagesControl;

// A page: TTabSheet, TTabPage, TPage.
class TPageSheet : public TControl {
public:
    using TControl::TControl;
    TPagesControl* Pages() const;
    QString TabCaption() const { return StrValue(QStringLiteral("Caption")); }
    bool TabVisible() const { return BoolValue(QStringLiteral("TabVisible"), true); }
    // The bounds VCL gives a page: its control's page area; the children anchor against them.
    void StorePageBounds(const QRect& r) { SetBoundsQuietly(r); }

protected:
    void UpdateWidget() override;

private:
    void SetBoundsQuietly(const QRect& r);
};

class TPagesControl : public TControl {
public:
    using TControl::TControl;
    // The pages in tab order.
    std::vector<TPageSheet*> PageList() const;
    TPageSheet* ActivePage() const;
    void SetActivePage(TPageSheet* page);
    bool ShowsPage(const TPageSheet* page) const;
    QRect PageAreaRect() const; // in the page area widget: the whole of it
    void AlignControls() override;

protected:
    QWidget* CreateWidget() override;
    QWidget* ClientWidget() const override;
    void UpdateWidget() override;
    void Loaded() override;
    void RealignChild(TControl* child) override;

    virtual bool HasTabs() const { return true; }
    virtual TabPosition Position() const { return TabPosition::Top; }
    virtual TabStyle Style() const { return TabStyle::Tabs; }
    virtual int TabHeight() const { return 0; }
    virtual int TabWidth() const { return 0; }
    virtual QFont TabFont() const { return Font().font; }
    // The page the properties name as active, or -1 for the first visible one.
    virtual int ActiveIndexFromProperties(const std::vector<TPageSheet*>& pages) const = 0;
    virtual void StoreActive(TPageSheet* page, int index) = 0;
    virtual QIcon TabIcon(const TPageSheet*) const { return {}; }

private:
    TabGeometry Geometry(QSize size) const;
    void Relayout();
    void SyncTabs();
    void ShowActive();

    TabFrameWidget* view_ = nullptr;
    bool syncing_ = false;
};

class TPageControl : public TPagesControl {
public:
    using TPagesControl::TPagesControl;

protected:
    TabPosition Position() const override;
    TabStyle Style() const override;
    int TabHeight() const override { return int(IntValue(QStringLiteral("TabHeight"))); }
    int TabWidth() const override { return int(IntValue(QStringLiteral("TabWidth"))); }
    int ActiveIndexFromProperties(const std::vector<TPageSheet*>& pages) const override;
    void StoreActive(TPageSheet* page, int index) override;
    QIcon TabIcon(const TPageSheet* page) const override;
};

// TTabbedNotebook and TNotebook: the active page by PageIndex or by the caption in ActivePage.
class TNotebook : public TPagesControl {
public:
    using TPagesControl::TPagesControl;

protected:
    bool HasTabs() const override { return false; }
    int ActiveIndexFromProperties(const std::vector<TPageSheet*>& pages) const override;
    void StoreActive(TPageSheet* page, int index) override;
};

class TTabbedNotebook : public TNotebook {
public:
    using TNotebook::TNotebook;

protected:
    bool HasTabs() const override { return true; }
    QFont TabFont() const override;
};

// A row of tabs from Tabs over an area where the children lie, as any container's.
class TTabControl : public TControl {
public:
    using TControl::TControl;
    void AlignControls() override;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    QMargins ClientMargins() const override;

private:
    TabGeometry Geometry(QSize size) const;
    TabFrameWidget* view_ = nullptr;
    bool syncing_ = false;
};

// TTabSet and TDockTabSet: tabs hanging below a line, as under a notebook or a docking area.
class TTabSet : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

} // namespace vcl
