// SPDX-License-Identifier: MIT

#include "PatternDevice.h"

#include <algorithm>

PatternDevice::PatternDevice(qint64 byteCount)
    : length(byteCount)
{
    open(QIODevice::ReadOnly);
}

qint64 PatternDevice::readData(char* data, qint64 maximumSize)
{
    const qint64 start = pos();
    const qint64 count = std::min(maximumSize, length - start);
    // Not all one value, so that a lost or repeated chunk shows in the bytes.
    for (qint64 index = 0; index < count; ++index)
        data[index] = static_cast<char>((start + index) % 251);
    return count;
}

qint64 PatternDevice::writeData(const char*, qint64)
{
    return -1;
}
