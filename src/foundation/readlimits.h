#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// The bounds the program puts on files it did not write itself: past them a file is refused
// with a message, rather than read at any cost of memory, disk or time.

// Levels of elements a catalog nests, its root included; libxml2 refuses deeper documents by
// itself. Deeper trees are no catalogs: folders rarely go ten levels down.
constexpr int catalog_depth_limit = 256;
// Levels of rows a reader builds, top-level rows counted 1: the catalog written from the tree
// nests, besides, its root, and a component's definition and attributes below its rows.
constexpr int tree_depth_limit = catalog_depth_limit - 3;

// Bytes of an XML file read whole (catalogs, display files, host and library files): a tree
// of a bigger file would not fit in memory.
constexpr qint64 xml_file_size_limit = qint64(1) << 30;

// Bytes of memory the open of a catalog takes per byte of its file, at its peak: the tree, the
// rows of the view and what the read holds meanwhile (bench/catalog_file_bench measures the
// open's added memory against the file's size), with a margin for catalogs of longer rows.
constexpr qint64 catalog_memory_per_file_byte = 16;

// Bytes of a text file read whole (host text files, library files): it is held several times
// over while it is decoded and split into lines.
constexpr qint64 text_file_size_limit = qint64(256) << 20;

// Bytes of a price list read line by line into compact rows: below it the memory the rows
// would take decides whether the list is read, past it the list is refused whatever the
// machine holds.
constexpr qint64 price_list_size_limit = qint64(1) << 30;

// What the entries of an archive may unpack into, in all: never more than
// archive_size_limit, and past archive_ratio_floor never more than archive_ratio times the
// archive's own size (honest tables and sheets compress ten to fifty times).
constexpr qint64 archive_size_limit = qint64(2) << 30;
constexpr qint64 archive_ratio = 100;
constexpr qint64 archive_ratio_floor = qint64(64) << 20;

// Pixels of a picture read for a preview (textures, filling bitmaps): the size a picture
// file gives in its header is only a claim, which a deflated file of a few kilobytes can make
// for gigabytes. 8192 x 8192 is as large as textures go.
constexpr qint64 picture_pixel_limit = qint64(8192) * 8192;

// Pixels of a folder icon: the tree shows icons at 16 x 16, and a picture named by a file that
// came from elsewhere (a catalog's display file) is decoded whole and kept in the icon cache.
// The icon picker accepts no more either.
constexpr int icon_side_limit = 1024;
constexpr qint64 icon_pixel_limit = qint64(icon_side_limit) * icon_side_limit;
static_assert(icon_pixel_limit <= picture_pixel_limit, "an icon is a picture");

// The pixels a picture file claims in its header, read without decoding the picture; -1 when
// it tells no size (no picture Qt reads). `format` forces the reader's format.
qint64 picture_claimed_pixels(const QString &path, const QByteArray &format = {});

// The bytes an archive of that size may unpack into.
qint64 archive_unpacked_limit(qint64 archive_size);

// The message telling that the file is too large to be read (its size and the limit in
// megabytes); empty when it is not larger than `limit` or cannot be measured.
QString file_size_refusal(const QString &path, qint64 limit = xml_file_size_limit);

// The memory the machine has available for the program now, in bytes; -1 when it cannot be
// told. Tests set a figure of their own with set_available_memory (a negative one gives the
// machine's back), or a probe asked at each call (an empty one gives the machine's back).
qint64 available_memory();
void set_available_memory(qint64 bytes);
void set_available_memory_probe(std::function<qint64()> probe);

// The message telling that opening the catalog would take more memory than the machine has
// available, and how large a catalog it can open; empty when the catalog fits, or when its size
// or the memory cannot be told.
QString catalog_memory_refusal(const QString &path);

// The same message for a file of `file_size` bytes whose reading takes about `needed` bytes of
// memory, when `available` are left; empty when it fits or a figure is unknown (negative).
QString memory_refusal(qint64 file_size, qint64 needed, qint64 available);

// The message telling that a catalog nests its elements deeper than catalog_depth_limit.
QString depth_refusal();

// The messages telling why an archive is refused: entries sharing their bytes (so that a few
// bytes unpack many times), or more to unpack than archive_unpacked_limit allows.
QString archive_overlap_refusal();
QString archive_size_refusal(qint64 archive_size);
