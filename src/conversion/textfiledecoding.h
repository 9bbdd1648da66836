#pragma once

#include <QByteArray>
#include <QString>

// The text of a delimited file written by a spreadsheet or by hand: UTF-8 when the bytes are
// valid UTF-8, else the host's code page windows-1252 (with UTF-8 pieces repaired); a leading
// byte-order mark removed.
QString decode_text_file(const QByteArray &bytes);
