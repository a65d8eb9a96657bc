/*
 * Keeps one process-wide slot per request to the user interface and forwards each request to the
 * handler installed there. The Set functions replace the slot's content, and the request functions
 * test it before calling, so requests may come before any handler is installed. The control look
 * and the designing flag are plain shared values kept the same way, without a callback.
 */
#include "classlib/uihooks.h"

#include <cstdio>

namespace classlib {

namespace {

// A static inside a function is built on first call, so a handler can be installed even while
// other files' globals are being initialised. The accessors below follow the same pattern.
TShowMessageHandler& MessageHandler() {
    static TShowMessageHandler handler;
    return handler;
}

TBringToFrontHandler& FrontHandler() {
    static TBringToFrontHandler handler;
    return handler;
}

TMainFormHandler& MainFormHandler() {
    static TMainFormHandler handler;
    return handler;
}

TMarkPlaceholderHandler& PlaceholderHandler() {
    static TMarkPlaceholderHandler handler;
    return handler;
}

TRefreshHandler& RefreshHandler() {
    static TRefreshHandler handler;
    return handler;
}

TFormPictureHandler& PictureHandler() {
    static TFormPictureHandler handler;
    return handler;
}

TPlatformLookHandler& PlatformLookHandler() {
    static TPlatformLookHandler handler;
    return handler;
}

} // namespace

// Installing replaces the previous handler; an empty function removes it and brings back the
// behaviour without one.
void SetPlatformLookHandler(TPlatformLookHandler handler) {
    PlatformLookHandler() = std::move(handler);
}

void UsePlatformLook(const QString& platform) {
    if (PlatformLookHandler())
        PlatformLookHandler()(platform);
}

void SetRefreshHandler(TRefreshHandler handler) {
    RefreshHandler() = std::move(handler);
}

void Refresh(TComponent* control) {
    if (RefreshHandler())
        RefreshHandler()(control);
}

namespace {
QString& ControlLookName() {
    static QString name;
    return name;
}
} // namespace

void SetControlLook(const QString& name) {
    ControlLookName() = name;
}

// The reference is to the shared string itself, so a later SetControlLook shows through it. Copy
// it to keep the old name.
const QString& ControlLook() {
    return ControlLookName();
}

namespace {
bool& DesigningFlag() {
    static bool designing = false;
    return designing;
}
} // namespace

void SetDesigning(bool designing) {
    DesigningFlag() = designing;
}

bool Designing() {
    return DesigningFlag();
}

void SetFormPictureHandler(TFormPictureHandler handler) {
    PictureHandler() = std::move(handler);
}

TFormPicture ShowFormPicture(TComponent* form, TComponent* holder) {
    // The value-initialised result has shown false and an empty beyondLimits.
    return PictureHandler() ? PictureHandler()(form, holder) : TFormPicture{};
}

void SetMainFormHandler(TMainFormHandler handler) {
    MainFormHandler() = std::move(handler);
}

TComponent* MainForm() {
    // The first pair of parentheses fetches the slot, the second calls the handler in it.
    return MainFormHandler() ? MainFormHandler()() : nullptr;
}

void SetMarkPlaceholderHandler(TMarkPlaceholderHandler handler) {
    PlaceholderHandler() = std::move(handler);
}

void SetShowMessageHandler(TShowMessageHandler handler) {
    MessageHandler() = std::move(handler);
}

void SetBringToFrontHandler(TBringToFrontHandler handler) {
    FrontHandler() = std::move(handler);
}

void ShowMessage(const QString& text) {
    if (MessageHandler())
        MessageHandler()(text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void BringToFront(TComponent* control) {
    if (FrontHandler())
        FrontHandler()(control);
}

void MarkPlaceholder(TComponent* placeholder, const QString& className) {
    // A null placeholder is dropped here, so the handler can count on an object; Refresh and
    // BringToFront pass null on.
    if (PlaceholderHandler() && placeholder)
        PlaceholderHandler()(placeholder, className);
}

} // namespace classlib
