/*
 * Keeps a registry in one JSON document: each operation loads the file and looks for the hive,
 * then the key, then the value; a change is made in memory and the document is written back whole.
 * Names of hives, keys and values match without regard to case, and key paths are compared only
 * once normalised_key has brought them to one form. Keys are stored flat, the full path being one
 * string, so parents and children are worked out from prefixes. Since a damaged file reads as an
 * empty document, the writing methods look at the error text before they change anything.
 */
#include "registrystore.h"
#include "jsondepth.h"
#include "stagedwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>

using json = nlohmann::ordered_json;

namespace {

// Brings a key path to the form in which paths are compared: "/Software/Foo/" becomes
// "Software\Foo". Only separators at the two ends are dropped; a doubled one inside stays, which
// is why subkeys has to deal with empty names.
QString normalised_key(QString key_path)
{
    key_path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (key_path.endsWith(QLatin1Char('\\')))
        key_path.chop(1);
    while (key_path.startsWith(QLatin1Char('\\')))
        key_path.remove(0, 1);
    return key_path;
}

bool same_text(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file is small and read a few dozen times at start, so it is read anew at every access:
// a test or another process that rewrites it is seen at once. A file that cannot be read or
// parsed reads as empty, with the reason in *error (empty when the file is sound or absent).
json read_document(const QString &path, QString *error)
{
    if (error)
        error->clear();
    // An absent file is a normal state, not an error: *error stays empty, so set_value can start a
    // new document from it.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return json::object();
    auto fail = [&](const QString &reason) {
        if (error)
            *error =
                QStringLiteral("registry file %1 : %2").arg(QDir::toNativeSeparators(path), reason);
        return json::object();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray bytes = file.readAll();
    if (!json_depth_within(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return fail(QStringLiteral("nested more than %1 levels deep").arg(json_depth_limit));
    try {
        json document = json::parse(bytes.constBegin(), bytes.constEnd());
        // An array or a number is valid JSON too, but the callers ask iterators for key(), which
        // throws on anything but an object.
        if (!document.is_object())
            return fail(QStringLiteral("not a JSON object"));
        return document;
    } catch (const std::exception &parse_error) {
        return fail(QString::fromUtf8(parse_error.what()));
    }
}

// The pointer leads into `document`, so the caller must keep the document alive while using it. An
// entry with the right name that is not an object is passed over.
const json *find_hive(const json &document, const QString &hive)
{
    for (auto it = document.begin(); it != document.end(); ++it)
        if (same_text(QString::fromStdString(it.key()), hive) && it->is_object())
            return &*it;
    return nullptr;
}

// Finds only a key that is listed itself. With "Software\Foo\Bar" alone in the file,
// "Software\Foo" gives null here although key_exists says true, because a key known only as a
// parent has no values. The pointer leads into `hive`.
const json *find_key(const json &hive, const QString &key_path)
{
    const QString wanted = normalised_key(key_path);
    for (auto it = hive.begin(); it != hive.end(); ++it)
        if (same_text(normalised_key(QString::fromStdString(it.key())), wanted) && it->is_object())
            return &*it;
    return nullptr;
}

QVariant to_variant(const json &data, int *type)
{
    // The type follows from the kind of JSON value, as the file stores no type. The number is
    // handed over in 64 bits, so 5000000000 keeps its value although it is labelled a DWORD.
    if (data.is_number_integer() || data.is_number_unsigned()) {
        *type = RegistryStore::RegDword;
        return QVariant::fromValue<qlonglong>(data.get<qlonglong>());
    }
    *type = RegistryStore::RegSz;
    if (data.is_string())
        return QString::fromStdString(data.get<std::string>());
    // Other kinds are given as their JSON text: true as "true", 1.5 as "1.5".
    return QString::fromStdString(data.dump());
}

QString system_reason(int error_number)
{
    return QString::fromLocal8Bit(std::strerror(error_number));
}

// The whole text staged beside the file and put in place by one rename: the file holds its
// former or its new content at every moment. Every step is checked, a write cut short
// included.
bool write_document(const QString &path, const json &document, QString *error, int *error_number)
{
    StagedWrite file(path);
    const std::string text = document.dump(2) + "\n";
    // Each step runs only while `reason` is 0. The first failure is therefore the one reported,
    // and commit is not reached after a failed write or flush, which leaves the former file in
    // place.
    int reason = file.create();
    if (reason == 0)
        reason = file.write(text.data(), qint64(text.size()));
    if (reason == 0)
        reason = file.flush();
    if (reason == 0)
        reason = file.commit();
    if (reason == 0)
        return true;
    if (error)
        *error = QStringLiteral("registry file %1 : %2")
                     .arg(QDir::toNativeSeparators(path), system_reason(reason));
    if (error_number)
        *error_number = reason;
    return false;
}

} // namespace

QString RegistryStore::file_path()
{
    return QString::fromLocal8Bit(qgetenv("QUILLORY_REGISTRY"));
}

bool RegistryStore::key_exists(const QString &hive, const QString &key_path, QString *error)
{
    const json document = read_document(file_path(), error);
    const json *hive_object = find_hive(document, hive);
    if (!hive_object)
        return false;
    const QString wanted = normalised_key(key_path);
    // An empty path means the hive itself, which has just been found.
    if (wanted.isEmpty())
        return true;
    for (auto it = hive_object->begin(); it != hive_object->end(); ++it) {
        const QString key = normalised_key(QString::fromStdString(it.key()));
        // The backslash added to the prefix keeps the match to whole names: "Software\Foo" is
        // found through "Software\Foo\Bar" but not through "Software\Foobar".
        if (same_text(key, wanted) ||
            key.startsWith(wanted + QLatin1Char('\\'), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<RegistryStore::Value> RegistryStore::value(const QString &hive,
                                                         const QString &key_path,
                                                         const QString &name, QString *error)
{
    const json document = read_document(file_path(), error);
    const json *hive_object = find_hive(document, hive);
    const json *key = hive_object ? find_key(*hive_object, key_path) : nullptr;
    if (!key)
        return std::nullopt;
    for (auto it = key->begin(); it != key->end(); ++it) {
        if (same_text(QString::fromStdString(it.key()), name)) {
            Value result;
            // The name as the file spells it, which may differ in case from the one asked for.
            result.name = QString::fromStdString(it.key());
            result.data = to_variant(*it, &result.type);
            return result;
        }
    }
    return std::nullopt;
}

std::vector<RegistryStore::Value> RegistryStore::values(const QString &hive,
                                                        const QString &key_path, QString *error)
{
    std::vector<Value> result;
    const json document = read_document(file_path(), error);
    const json *hive_object = find_hive(document, hive);
    const json *key = hive_object ? find_key(*hive_object, key_path) : nullptr;
    // A missing key and a key without values both give an empty list; key_exists tells them apart.
    if (!key)
        return result;
    for (auto it = key->begin(); it != key->end(); ++it) {
        Value value;
        value.name = QString::fromStdString(it.key());
        value.data = to_variant(*it, &value.type);
        result.push_back(value);
    }
    return result;
}

QStringList RegistryStore::subkeys(const QString &hive, const QString &key_path, QString *error)
{
    QStringList result;
    const json document = read_document(file_path(), error);
    const json *hive_object = find_hive(document, hive);
    if (!hive_object)
        return result;
    const QString wanted = normalised_key(key_path);
    // At the hive itself the prefix is empty, so that each listed key passes the test below and
    // gives its first name.
    const QString prefix = wanted.isEmpty() ? QString() : wanted + QLatin1Char('\\');
    for (auto it = hive_object->begin(); it != hive_object->end(); ++it) {
        const QString key = normalised_key(QString::fromStdString(it.key()));
        // The size test drops the key asked for when it is listed with its closing backslash
        // removed by nothing but an empty prefix, that is, a key with an empty path.
        if (!key.startsWith(prefix, Qt::CaseInsensitive) || key.size() == prefix.size())
            continue;
        // Under the prefix "Software\", the key "Software\Foo\Bar" leaves "Foo\Bar", of which the
        // first part, "Foo", is the child.
        const QString child = key.mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        // "a\\b" holds no key with an empty name: a walk down it would never end.
        if (child.isEmpty())
            continue;
        // Several listed keys can share a child: "Software\Foo\A" and "Software\foo\B" give one
        // "Foo", in the spelling met first.
        const bool known = std::any_of(result.cbegin(), result.cend(),
                                       [&](const QString &name) { return same_text(name, child); });
        if (!known)
            result.append(child);
    }
    std::sort(result.begin(), result.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return result;
}

bool RegistryStore::set_value(const QString &hive, const QString &key_path, const QString &name,
                              const QVariant &data, int type, bool create_key, QString *error,
                              int *error_number)
{
    const auto refuse = [&](const QString &reason, int number) {
        if (error)
            *error = reason;
        if (error_number)
            *error_number = number;
        return false;
    };
    const QString path = file_path();
    if (path.isEmpty())
        return refuse(QStringLiteral("no registry file (QUILLORY_REGISTRY is not set)"), ENOENT);
    // Kept in a string of its own, since `error` may be null and damage must be noticed all the
    // same.
    QString damage;
    json document = read_document(path, &damage);
    // A damaged file is left as it is: writing it back would lose everything it held.
    if (!damage.isEmpty())
        return refuse(damage, EBADMSG);
    // The spelling already in the file is taken over; a new one would add a second hive that
    // differs only in case.
    std::string hive_name = hive.toStdString();
    for (auto it = document.begin(); it != document.end(); ++it)
        if (same_text(QString::fromStdString(it.key()), hive))
            hive_name = it.key();
    // A missing hive is inserted by operator[] as null and made an object below. Until
    // write_document runs this changes only the copy in memory, so a refusal further down leaves
    // the file untouched.
    json &hive_object = document[hive_name];
    if (!hive_object.is_object())
        hive_object = json::object();

    const QString wanted = normalised_key(key_path);
    std::string key_name;
    for (auto it = hive_object.begin(); it != hive_object.end(); ++it)
        if (same_text(normalised_key(QString::fromStdString(it.key())), wanted))
            key_name = it.key();
    if (key_name.empty()) {
        // key_exists reads the file again, so a hive just inserted in memory does not count. A key
        // known only as the parent of a listed one passes, and gets an entry of its own even
        // without create_key.
        if (!create_key && !key_exists(hive, key_path))
            return refuse(QStringLiteral("the key does not exist"), ENOENT);
        key_name = wanted.toStdString();
    }
    json &key = hive_object[key_name];
    if (!key.is_object())
        key = json::object();

    std::string value_name = name.toStdString();
    for (auto it = key.begin(); it != key.end(); ++it)
        if (same_text(QString::fromStdString(it.key()), name))
            value_name = it.key();
    // Any type but RegDword is stored as a string and so reads back as RegSz. Data that does not
    // convert to a number is stored as 0, as toLongLong gives it.
    if (type == RegDword)
        key[value_name] = data.toLongLong();
    else
        key[value_name] = data.toString().toStdString();
    return write_document(path, document, error, error_number);
}

bool RegistryStore::remove_value(const QString &hive, const QString &key_path, const QString &name,
                                 QString *error, int *error_number)
{
    // Without a registry file the document reads as empty, the loops find nothing and the removal
    // counts as done, whereas set_value refuses.
    const QString path = file_path();
    QString damage;
    json document = read_document(path, &damage);
    if (!damage.isEmpty()) {
        if (error)
            *error = damage;
        if (error_number)
            *error_number = EBADMSG;
        return false;
    }
    for (auto hive_it = document.begin(); hive_it != document.end(); ++hive_it) {
        if (!same_text(QString::fromStdString(hive_it.key()), hive) || !hive_it->is_object())
            continue;
        for (auto key_it = hive_it->begin(); key_it != hive_it->end(); ++key_it) {
            if (!same_text(normalised_key(QString::fromStdString(key_it.key())),
                           normalised_key(key_path)))
                continue;
            for (auto value_it = key_it->begin(); value_it != key_it->end(); ++value_it) {
                if (same_text(QString::fromStdString(value_it.key()), name)) {
                    // Erasing invalidates the iterators of this key, so the loops must not go on
                    // after it; the return sees to that. The key stays listed even when this was
                    // its last value, and so still exists for key_exists.
                    key_it->erase(value_it);
                    return write_document(path, document, error, error_number);
                }
            }
        }
    }
    return true; // nothing to remove
}

std::vector<std::pair<QString, QString>> RegistryStore::drives()
{
    std::vector<std::pair<QString, QString>> result;
    const QString path = file_path();
    const json document = read_document(path, nullptr);
    // Unlike the names of hives, "drives" is looked up exactly as written.
    const auto it = document.find("drives");
    if (it == document.end() || !it->is_object())
        return result;
    const QDir base = QFileInfo(path).absoluteDir();
    for (auto drive = it->begin(); drive != it->end(); ++drive) {
        if (!drive->is_string())
            continue;
        const QString folder = QString::fromStdString(drive->get<std::string>());
        // For a registry file "/srv/test/registry.json", the entry "c:" with "disk/../c" gives
        // "C:" and "/srv/test/c". An absolute folder keeps its place.
        result.emplace_back(QString::fromStdString(drive.key()).toUpper(),
                            QDir::cleanPath(base.absoluteFilePath(folder)));
    }
    return result;
}
