#pragma once
// Qt byte arrays as the form streams take them (the streams use the C++ library's strings only).

#include <QByteArrayView>
#include <string_view>

namespace classlib {

inline std::string_view StdView(QByteArrayView bytes) {
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

} // namespace classlib
