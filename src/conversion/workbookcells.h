#pragma once

#include "foundation/xlsx/xlsxtime.h"

#include <QString>
#include <QVariant>
#include <QVector>

// How the workbook readers turn the stored value of a cell (as the xlsx reader gives it: text,
// whole number, decimal number, logical value, date, time, or nothing) into text.

bool cell_is_text(const QVariant &cell);
bool cell_is_whole(const QVariant &cell);
bool cell_is_decimal(const QVariant &cell);

// The cell `index` (from 0) of a row; nothing beyond its last value. A sheet row is as long as
// its last value, so the readers count a row's cells by the sheet's column count instead.
const QVariant &row_cell(const QVector<QVariant> &row, int index);

// Text as it stands; anything else empty.
QString cell_text_only(const QVariant &cell);
// Text as it stands, a whole number as its digits; anything else empty.
QString cell_text_or_whole(const QVariant &cell);
// A value cell: text as it stands, a whole number as its digits, a logical value "True" or
// "False", a date as "dd/MM/yyyy", a time of day as "HH:mm" ("HH:mm:ss" when its format shows
// seconds), a date with its time as both joined by a blank, a span as its first unit's count
// and the rest ("30:00" for thirty hours), a decimal number with `decimals` digits after the
// point (its shortest exact form when negative); nothing gives empty text.
QString cell_value_text(const QVariant &cell, int decimals);
// A time of day, a date with its time or a span, as cell_value_text writes it.
QString time_text(const XlsxTime &time);
// A price: a number written with two decimals and a point (7 gives 7.00), a text as written,
// anything else empty.
QString cell_price_text(const QVariant &cell);
