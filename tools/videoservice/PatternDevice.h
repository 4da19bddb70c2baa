// SPDX-License-Identifier: MIT

#pragma once

#include <QIODevice>

// A read-only stream of a given length whose bytes are made as they are read: a large stream
// that needs no disk space.
class PatternDevice : public QIODevice {
    Q_OBJECT

public:
    explicit PatternDevice(qint64 byteCount);

    bool isSequential() const override { return false; }
    qint64 size() const override { return length; }

protected:
    qint64 readData(char* data, qint64 maximumSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 length;
};
