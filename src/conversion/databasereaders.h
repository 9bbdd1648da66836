#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class ConvertTemplate;
class TarveloDatas;

// Builds the reader of one database kind: (host data, path or address, title, conversion flag).
using ReaderFactory = std::unique_ptr<ConvertTemplate> (*)(TarveloDatas *tarvelo,
                                                           const QString &file_path,
                                                           const QString &title, bool conversion);

template <class Reader>
std::unique_ptr<ConvertTemplate> make_reader(TarveloDatas *tarvelo, const QString &file_path,
                                             const QString &title, bool conversion)
{
    return std::make_unique<Reader>(tarvelo, file_path, title, conversion);
}

// Whether a database of the kind can become a new catalog.
enum class Convertible
{
    no,
    yes,
    with_ctrl // only while the Ctrl key is held
};

// One database kind and everything that hangs on it. Detection, the catalog document, the
// catalog dialog and the library tabs all go through this table; a new reader is one
// `make_reader<Reader>` in its row of databasereaders.cpp.
struct DatabaseReader
{
    QString kind;
    // Word of a web address that names the kind (tried in table order), or empty.
    QString address_word;
    // Loader code the catalog document converts the kind with, or empty.
    QString loader;
    Convertible convertible = Convertible::no;
    // Reader of a library tab; null while the format has no reader yet.
    ReaderFactory library_reader = nullptr;
    // Reader of a conversion into a new catalog; null for the kinds that cannot be converted.
    ReaderFactory conversion_reader = nullptr;
};

// Every kind, in the order of bdd_icons_dict, then "Csv".
const QVector<DatabaseReader> &database_readers();
// The row of a kind, or null for a text that is no kind.
const DatabaseReader *database_reader(const QString &kind);
// The row whose address word the lower-case address holds, or null.
const DatabaseReader *database_reader_for_address(const QString &address);
// The icon of a kind in the library; empty for a kind the library does not show.
QString database_kind_icon(const QString &kind);

// The reader of a library tab for a database of that kind at that path; null (logged) when the
// kind has none.
std::unique_ptr<ConvertTemplate> make_library_reader(const QString &kind, TarveloDatas *tarvelo,
                                                     const QString &file_path,
                                                     const QString &title);
// The reader that converts a database of the loader code ("ZORV", "VELKOR", "PENDRIX") into a
// new catalog; null (logged) when the loader has none.
std::unique_ptr<ConvertTemplate> make_conversion_reader(const QString &loader,
                                                        TarveloDatas *tarvelo,
                                                        const QString &file_path,
                                                        const QString &title);
// The loader codes of the convertible kinds, each once.
QStringList conversion_loaders();
// The kinds that can become a catalog (`convert_valid_bdd`).
QStringList convert_valid_bdd();
// The loader code of a kind that can be converted now, or empty.
QString conversion_loader(const QString &kind, bool ctrl_held);
