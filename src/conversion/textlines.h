#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
class QTextCodec;
class QTextDecoder;

// The lines of a text file written by a spreadsheet or by hand, read one at a time from the
// device, so that only the line at hand is held: each line decoded on its own (UTF-8 when its
// bytes are valid UTF-8, else the host's code page windows-1252 with UTF-8 pieces repaired,
// which gives the same text as deciding for the whole file), "\n", "\r\n" and "\r" ending
// lines, a byte-order mark before the first line removed. A file that begins with a UTF-16
// byte-order mark (Excel's "Unicode text") is read as UTF-16 of that byte order. As a split at
// line feeds would, a file ending with a line break ends with an empty line, and an empty file
// is one empty line.
class TextLines
{
public:
    // Bytes a line may hold: past it the reading stops (too_long()), as no line of a table
    // is that long and the rest of the file would be held in memory as one line.
    static constexpr int line_length_limit = 16 * 1024 * 1024;

    explicit TextLines(QIODevice *device);
    ~TextLines();

    // The next line, false after the last one or once the reading has stopped.
    bool next(QString *line);
    // Gives `line` back: the next call of next() returns it again.
    void push_back(const QString &line);
    // The line numbers of the file, from 1: the number of the line next() gave last.
    int number() const { return m_number; }
    // A line past line_length_limit stopped the reading.
    bool too_long() const { return m_too_long; }

private:
    // The next line's bytes, valid until the next call.
    bool next_bytes(QByteArray *line);
    QString decoded(const QByteArray &bytes) const;
    // Reads up to `size` bytes of the file into `into`, as UTF-8 when the file is UTF-16: the
    // bytes given, -1 at the end of the file.
    qint64 read_chunk(QByteArray &into, int at, qint64 size);

    QIODevice *m_device;
    QTextCodec *m_utf8;
    // Set when the file begins with a UTF-16 byte-order mark: its chunks are turned into UTF-8.
    std::unique_ptr<QTextDecoder> m_utf16;
    bool m_started = false;
    QByteArray m_buffer;
    int m_start = 0;   // first byte of the line being looked for
    int m_scanned = 0; // bytes from m_start already looked at, without a line end among them
    bool m_device_done = false;
    bool m_done = false;
    bool m_too_long = false;
    int m_number = 0;
    QString m_pending;
    bool m_has_pending = false;
};
