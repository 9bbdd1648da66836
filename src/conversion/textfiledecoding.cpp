/*
 * Decodes the whole buffer as UTF-8 first; one invalid sequence, or one cut off at the end, sends
 * all the bytes through decode_ansi_repaired instead.
 */
#include "textfiledecoding.h"

#include "foundation/textencoding.h"

#include <QTextCodec>

QString decode_text_file(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        text = decode_ansi_repaired(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
