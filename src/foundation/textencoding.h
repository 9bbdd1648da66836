#pragma once

#include <QByteArray>
#include <QString>

// The system's ANSI code page of the host world is windows-1252.

// Decodes windows-1252; the five bytes that code page leaves undefined are dropped.
QString decode_ansi(const QByteArray &bytes);

// Restores text that was stored in UTF-8 and decoded as windows-1252 ("Ã©tÃ©" becomes "été").
// Each run of characters that, written back in windows-1252, forms a well-formed UTF-8
// sequence of two to four bytes is replaced by the character it encodes; all other text is
// left alone, so text that was decoded right comes back unchanged.
QString repair_text_encoding(const QString &text);

// Decodes windows-1252 and repairs UTF-8 read that way. Unlike decode_ansi followed by
// repair_text_encoding, the undefined bytes still take part in the repair (0x81 is the second
// byte of "Á" in UTF-8) and are dropped only when they remain.
QString decode_ansi_repaired(const QByteArray &bytes);
