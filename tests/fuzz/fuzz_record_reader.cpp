// SPDX-License-Identifier: MIT
// libFuzzer entry point: any bytes through the record file reader.

#include "game/board.h"
#include "game/errors.h"
#include "record/recordformat.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken after a complete read: %s\n", what);
        std::abort();
    }
}

// b as written from a: a line break in a name edited into the file is written as a space.
bool sameFields(const zorkan::Board &a, const zorkan::Board &b)
{
    QString name = a.RecordName;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name == b.RecordName && a.RecordTime == b.RecordTime && a.CellWidth == b.CellWidth &&
           a.CellHeight == b.CellHeight && a.Columns == b.Columns && a.Rows == b.Rows &&
           a.CellCount == b.CellCount;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Raw data, not a copy: a read past the input's end then trips AddressSanitizer.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    zorkan::Board board;
    board.setDefaults(1024, QString());
    try {
        zorkan::decodeRecord(bytes, board);
    } catch (const zorkan::Error &) {
        // Malformed files are refused with an Error; that is the reader working.
        return 0;
    }

    // A complete read leaves a board the game can lay out.
    require(board.Columns >= zorkan::MinColumns && board.Columns <= zorkan::MaxColumns, "columns");
    require(board.Rows >= zorkan::MinRows && board.Rows <= zorkan::MaxRows, "rows");
    require(board.CellWidth >= zorkan::MinCellSize && board.CellWidth <= zorkan::MaxCellSize,
            "cell width");
    require(board.CellHeight >= zorkan::MinCellSize && board.CellHeight <= zorkan::MaxCellSize,
            "cell height");
    require(board.CellCount == board.Rows * board.Columns, "cell count");

    // What was read and can be written again must read back the same.
    QByteArray rewritten;
    try {
        rewritten = zorkan::encodeRecord(board);
    } catch (const zorkan::Error &) {
        // A name or time holding a line break or an undefined byte cannot be stored.
        return 0;
    }
    zorkan::Board reread;
    try {
        zorkan::decodeRecord(rewritten, reread);
    } catch (const zorkan::Error &) {
        require(false, "a written file does not read back");
    }
    require(sameFields(board, reread), "a written file reads back different");
    return 0;
}
