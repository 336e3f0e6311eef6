// Appending to a cell's UTF-8 buffer on the per-row path of a fill.
#pragma once

#include <QByteArray>

#include <cstring>

namespace tallow {

// Appends n bytes, which must not lie in `to` itself. A fill keeps its cells' buffers from row to
// row, so there is nearly always room: this is a size change and a copy, where QByteArray::append
// goes through insert's general case, several times the work for a cell's few bytes.
inline void appendBytes(QByteArray &to, const char *bytes, qsizetype n)
{
    if (n <= 0)
        return;
    const qsizetype at = to.size();
    to.resize(at + n);
    std::memcpy(to.data() + at, bytes, size_t(n));
}

} // namespace tallow
