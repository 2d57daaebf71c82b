// SPDX-License-Identifier: MIT
// Comparing the record file's fields, for the tests of its bytes and of the file on disk,
// and reading back what a window stored.
#pragma once

#include "game/board.h"
#include "record/recordformat.h"

#include <QFile>
#include <QString>
#include <QTest>

namespace zorkan::testing {

// Every field the record file or its reading touches, each compared by name so that a
// failure says which one differs.
inline void compareFields(const Board &actual, const Board &expected)
{
    QCOMPARE(actual.RecordFile, expected.RecordFile);
    QCOMPARE(actual.RecordName, expected.RecordName);
    QCOMPARE(actual.RecordTime, expected.RecordTime);
    QCOMPARE(actual.CellWidth, expected.CellWidth);
    QCOMPARE(actual.CellHeight, expected.CellHeight);
    QCOMPARE(actual.Columns, expected.Columns);
    QCOMPARE(actual.Rows, expected.Rows);
    QCOMPARE(actual.CellCount, expected.CellCount);
}

// board with the six fields the record file holds set as given; the rest as they were.
inline Board withRecordFields(Board board, const QString &name, const QString &time, int width,
                              int height, int columns, int rows)
{
    board.RecordName = name;
    board.RecordTime = time;
    board.CellWidth = width;
    board.CellHeight = height;
    board.Columns = columns;
    board.Rows = rows;
    return board;
}

// The record and settings the file holds now; the defaults where it cannot be read.
inline Board storedRecord(const QString &path)
{
    QFile file(path);
    Board board;
    if (file.open(QIODevice::ReadOnly))
        decodeRecord(file.readAll(), board);
    return board;
}

} // namespace zorkan::testing
