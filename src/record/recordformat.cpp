// SPDX-License-Identifier: MIT
#include "recordformat.h"

#include "game/errors.h"
#include "game/numbertext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace zorkan {

namespace {

constexpr auto RecordEncoding = "windows-1251";
constexpr char CR = '\r';

// The text's Windows-1251 bytes, or nothing when some character has none: decoding
// back catches what the encoder would quietly replace.
std::optional<QByteArray> windows1251(const QString &text)
{
    QStringEncoder encoder(RecordEncoding);
    const QByteArray bytes = encoder(text);
    if (!encoder.isValid() || encoder.hasError() || QStringDecoder(RecordEncoding)(bytes) != text)
        return std::nullopt;
    return bytes;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QByteArray storableLine(const QString &text)
{
    const std::optional<QByteArray> bytes = windows1251(text);
    if (!bytes || hasLineBreak(text))
        throw Error(QStringLiteral("Текст «%1» нельзя сохранить в файле рекорда: в нём есть "
                                   "перевод строки или знаки не из кодировки Windows-1251")
                        .arg(quotedValue(text)));
    return *bytes;
}

// The record time as the file holds it. Some locales' decimal separators (the Arabic
// one, say) have no Windows-1251 byte; such a time is stored with ".", which every
// locale reads back.
QString storableTime(const QString &time)
{
    if (isStorableText(time))
        return time;
    QString respelled = time;
    respelled.replace(timeLocale().decimalPoint(), QStringLiteral("."));
    return respelled;
}

// Walks the unscrambled text line by line with range-checked steps.
class LineReader
{
public:
    explicit LineReader(const QByteArray &plain) : m_plain(plain) {}

    // Collects up to the next CR into target, then steps over CR and LF. Text that ends
    // first still lands in target before the range error.
    void readText(QString &target)
    {
        const qsizetype end = m_plain.indexOf(CR, m_position);
        const qsizetype stop = end < 0 ? m_plain.size() : end;
        target = QStringDecoder(RecordEncoding)(m_plain.mid(m_position, stop - m_position));
        if (end < 0)
            throw Error::rangeCheck();
        m_position = end + 2;
    }

    int readInteger(int min, int max)
    {
        QString text;
        readText(text);
        return std::clamp(integerValue(text), min, max);
    }

private:
    const QByteArray &m_plain;
    qsizetype m_position = 0;
};

} // namespace

bool isStorableText(const QString &text)
{
    return !hasLineBreak(text) && windows1251(text).has_value();
}

bool isStorableName(const QString &name)
{
    return isStorableText(name) && printableText(name) == name;
}

QByteArray encodeRecord(const Board &board)
{
    // Only a name edited into the file by hand holds a line break. It is stored as the
    // status line shows it, with spaces, or no save, new settings included, could succeed.
    QString name = board.RecordName;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray lineEnd("\r\n");
    QByteArray plain;
    for (const QString &line :
         {name, storableTime(board.RecordTime), integerText(board.CellWidth),
          integerText(board.CellHeight), integerText(board.Columns), integerText(board.Rows)})
        plain += storableLine(line) + lineEnd;
    for (char &byte : plain)
        byte = static_cast<char>(static_cast<quint8>(byte) + RecordScrambleAddend);
    return plain + lineEnd;
}

void decodeRecord(const QByteArray &fileBytes, Board &board)
{
    if (fileBytes.size() > MaxRecordFileSize)
        throw Error::rangeCheck();
    // Only the final CR LF is the file's own; a scrambled name may hold any byte.
    QByteArray plain = fileBytes;
    if (plain.endsWith("\r\n"))
        plain.chop(2);
    for (char &byte : plain)
        byte = static_cast<char>(static_cast<quint8>(byte) - RecordScrambleAddend);

    LineReader reader(plain);
    reader.readText(board.RecordName);
    reader.readText(board.RecordTime);
    // Every finished game compares with this time: an unreadable one is a broken file.
    recordTimeValue(board.RecordTime);
    board.CellWidth = reader.readInteger(MinCellSize, MaxCellSize);
    board.CellHeight = reader.readInteger(MinCellSize, MaxCellSize);
    board.Columns = reader.readInteger(MinColumns, MaxColumns);
    board.Rows = reader.readInteger(MinRows, MaxRows);
    board.CellCount = board.Rows * board.Columns;
}

QString noRecordStatusText()
{
    return QStringLiteral("Рекорд не установлен");
}

QString recordStatusText(const Board &board)
{
    // The status line has one line: a name edited by hand may hold line breaks or tabs.
    return QStringLiteral("Рекорд: %1  %2 сек.")
        .arg(printableText(board.RecordName), board.RecordTime);
}

} // namespace zorkan
