#pragma once
// Event types of the class library: method values that a component calls back.

#include <QString>
#include <functional>

namespace classlib {

class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseMoveEvent = std::function<void(TObject* sender, int shift, int x, int y)>;
using TReaderError = std::function<void(TObject* reader, const QString& message, bool& handled)>;

// A method as a plain code/data pair, as published event properties store it.
struct TMethod {
    void* Code = nullptr;
    void* Data = nullptr;
    bool IsAssigned() const { return Code != nullptr; }
};

} // namespace classlib
