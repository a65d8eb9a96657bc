// The search for a host window on an X11 display.
#include "support/hostlink.h"
#include "support/x11display.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                      uint32_t longs) {
    return xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs);
}

// The value of an asked property and its type; empty when the window has none.
struct Property {
    QByteArray value;
    xcb_atom_t type = XCB_ATOM_NONE;
};

Property Answer(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return {QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length), reply->type};
}

// WM_CLASS holds the instance and the class, each ended by a zero byte.
bool IsHostClass(const QByteArray& wmClass) {
    const qsizetype end = wmClass.indexOf('\0');
    if (end < 0)
        return false;
    QByteArray resourceClass = wmClass.mid(end + 1);
    if (const qsizetype zero = resourceClass.indexOf('\0'); zero >= 0)
        resourceClass.truncate(zero);
    return resourceClass == kHostWindowClass;
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

std::vector<xcb_window_t> Mapped(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (xcb_window_t window : windows)
        cookies.push_back(xcb_get_window_attributes(c, window));
    std::vector<xcb_window_t> mapped;
    for (size_t i = 0; i < windows.size(); ++i) {
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, cookies[i], nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            mapped.push_back(windows[i]);
    }
    return mapped;
}

// The first of windows whose class is the host's; with descend, a window without WM_CLASS (a window
// manager's frame) stands for its mapped children.
xcb_window_t FirstHost(xcb_connection_t* c, const std::vector<xcb_window_t>& windows, bool descend) {
    std::vector<xcb_get_property_cookie_t> cookies; // asked all at once, answered in order
    for (xcb_window_t window : windows)
        cookies.push_back(AskProperty(c, window, XCB_ATOM_WM_CLASS, 64));
    std::vector<Property> classes;
    for (xcb_get_property_cookie_t cookie : cookies)
        classes.push_back(Answer(c, cookie));
    for (size_t i = 0; i < windows.size(); ++i) {
        if (IsHostClass(classes[i].value))
            return windows[i];
        if (descend && classes[i].type == XCB_ATOM_NONE)
            if (const xcb_window_t inner = FirstHost(c, Mapped(c, Children(c, windows[i])), false))
                return inner;
    }
    return XCB_WINDOW_NONE;
}

xcb_window_t FindHostWindow(xcb_connection_t* c) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < X11ScreenNumber() && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return XCB_WINDOW_NONE;
    const xcb_window_t root = it.data->root;
    // A window manager lists the windows it manages, shown or minimised, oldest first.
    const Property list = Answer(c, AskProperty(c, root, Atom(c, "_NET_CLIENT_LIST"), 4096));
    if (list.type == XCB_ATOM_WINDOW && !list.value.isEmpty()) {
        const auto* windows = reinterpret_cast<const xcb_window_t*>(list.value.constData());
        return FirstHost(c, {windows, windows + list.value.size() / sizeof(xcb_window_t)}, false);
    }
    return FirstHost(c, Mapped(c, Children(c, root)), true);
}

QString Title(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    constexpr uint32_t kLongs = kHostTitleLength; // up to four bytes a character in UTF-8
    const xcb_get_property_cookie_t netName = AskProperty(c, window, Atom(c, "_NET_WM_NAME"), kLongs);
    const xcb_get_property_cookie_t name = AskProperty(c, window, XCB_ATOM_WM_NAME, kLongs);
    const Property netTitle = Answer(c, netName);
    const Property title = netTitle.type == utf8 ? netTitle : Answer(c, name);
    if (title.type == XCB_ATOM_NONE)
        return {};
    // WM_NAME is Latin-1 (STRING) unless its type says UTF-8.
    const QString text =
        title.type == utf8 ? QString::fromUtf8(title.value) : QString::fromLatin1(title.value);
    return text.left(kHostTitleLength);
}

} // namespace

std::optional<QString> FindHostWindowTitle() {
    QString reason;
    xcb_connection_t* c = X11Connection(&reason);
    if (!c) {
        static bool said = false;
        if (!said) {
            said = true;
            const QString program = QCoreApplication::applicationName();
            std::fprintf(stderr, "%s: %s; files handed over by a host window are not taken\n",
                         qPrintable(program.isEmpty() ? u"loupe"_s : program), qPrintable(reason));
        }
        return std::nullopt;
    }
    const xcb_window_t host = FindHostWindow(c);
    std::optional<QString> title;
    if (host != XCB_WINDOW_NONE)
        title = Title(c, host);
    // A window gone between the questions answers with an error, queued as an event: dropped here,
    // as nothing else reads this connection.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c))
        std::free(event);
    return title;
}

} // namespace support
