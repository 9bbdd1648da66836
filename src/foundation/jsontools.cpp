/*
 * Converts between JSON documents, file bytes and QString. json_save_file() passes the bytes of
 * json_dump() to save_with_backup(), and json_text() is the one conversion to text, shared by
 * from_json() and json_text_list().
 */
#include "jsontools.h"

#include "atomicwrite.h"
#include "backup.h"
#include "logger.h"

#include "platform/jsondepth.h"

#include <QFileInfo>

using json = nlohmann::ordered_json;

// The JSON library finds this pair by argument-dependent lookup, so both must stay in QString's
// own namespace, the global one.
void to_json(json &value, const QString &text)
{
    value = text.toStdString();
}

void from_json(const json &value, QString &text)
{
    text = json_text(value);
}

QByteArray json_dump(const json &value)
{
    const std::string text = value.dump(2, ' ', false, json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

json json_parse(const QByteArray &bytes)
{
    // The depth is checked on the raw bytes, before a document exists, because code that walks a
    // document recursively, as dump() does, uses stack for each level.
    if (!json_depth_within(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
        logger.print(
            {QStringLiteral("tools"), QStringLiteral("json_parse"),
             QStringLiteral("error : nested more than %1 levels deep").arg(json_depth_limit)});
        return json(json::value_t::discarded);
    }
    try {
        // With the last argument false, a syntax error gives a discarded value instead of an
        // exception, so it leaves no log line here.
        return json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    } catch (const std::exception &error) {
        logger.print({QStringLiteral("tools"), QStringLiteral("json_parse"),
                      QStringLiteral("error : ") + QString::fromUtf8(error.what())});
        return json(json::value_t::discarded);
    }
}

bool json_save_file(const QString &path, const json &document, int backup_limit, QString *error)
{
    return save_with_backup(path, json_dump(document), backup_limit, false, error);
}

QString json_text(const json &value)
{
    switch (value.type()) {
    case json::value_t::string:
        // Read directly because dump() would add quotes and escapes.
        return QString::fromStdString(value.get_ref<const std::string &>());
    case json::value_t::null:
    case json::value_t::discarded:
        return QString();
    default:
        return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
    }
}

QStringList json_text_list(const json &value)
{
    QStringList texts;
    if (!value.is_array())
        return texts;
    for (const json &element : value)
        texts.append(json_text(element));
    return texts;
}
