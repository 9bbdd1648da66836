/*
 * Runs a reader's load() under a catch-all and makes both outcomes end in end_loading(). A reader
 * that finishes normally calls start_loading() and end_loading() itself; one that throws is closed
 * by end_after_failure(). Two flags steer this: m_loading says whether a model reset is open, and
 * m_ended whether the end signals have begun, so neither is closed or sent twice in a run.
 */
#include "converttemplate.h"

#include "foundation/logger.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include "tree/catalogmodel.h"

#include <cstdio>
#include <exception>
#include <new>

// Members are initialised in declaration order, so cat_model exists before the addresses of its
// registries are taken. A null `tarvelo` leaves `creation` null.
ConvertTemplate::ConvertTemplate(TarveloDatas *tarvelo, const QString &file_path,
                                 const QString &bdd_title, bool conversion, QObject *parent)
    : QObject(parent), tarvelo(tarvelo), creation(tarvelo ? tarvelo->creation_line : nullptr),
      cat_model(new CatalogModel(this)), material_list(&cat_model->catalog_names().material_list),
      material_upper_list(&cat_model->catalog_names().material_upper_list),
      link_list(&cat_model->catalog_names().link_list),
      material_with_link_list(&cat_model->catalog_names().material_with_link_list),
      file_path(file_path), bdd_title(bdd_title), conversion(conversion)
{
    if (conversion && creation)
        creation->clear_value_cache();
    cat_model->set_catalog_name(bdd_title);
    counter.start();
}

ConvertTemplate::~ConvertTemplate() = default;

bool ConvertTemplate::run()
{
    m_ended = false;
    // What stopped the reading, kept without allocating: memory may be what ran out.
    bool out_of_memory = false;
    // Longer messages are cut to 255 characters plus the terminating zero; an empty text means
    // that no message is known.
    char what[256] = "";
    try {
        return load();
    } catch (const std::bad_alloc &) {
        out_of_memory = true;
    } catch (const std::exception &failure) {
        std::snprintf(what, sizeof what, "%s", failure.what());
    } catch (...) {
    }
    try {
        end_after_failure(out_of_memory, what);
    } catch (...) {
        // Nothing more can be told: the run stays closed to the event loop all the same.
    }
    return false;
}

void ConvertTemplate::end_after_failure(bool out_of_memory, const char *what)
{
    const QString detail = out_of_memory ? QStringLiteral("out of memory")
                           : *what       ? QString::fromLocal8Bit(what)
                                         : QStringLiteral("unknown exception");
    logger.print({QStringLiteral("convert_template"), QStringLiteral("ConvertTemplate"),
                  QStringLiteral("run"), file_path + QStringLiteral(" : ") + detail});
    // A receiver of the end signals threw: the run was told already.
    if (m_ended)
        return;
    // What was read is freed first: telling the user needs memory too.
    forget_read();
    // Only running out of memory drops the rows already read; after any other exception the
    // partial tree goes out with the signals. The rows go before end_loading(), while a reset that
    // was opened is still open.
    if (out_of_memory)
        cat_model->removeRows(0, cat_model->rowCount());
    if (out_of_memory)
        errors_list.append(tr("La mémoire ne suffit pas pour lire le fichier %1.").arg(file_path));
    else
        errors_list.append(stopped_message());
    end_loading();
}

QString ConvertTemplate::stopped_message() const
{
    return tr("La lecture du fichier %1 s'est arrêtée sur une erreur inattendue : le détail est "
              "écrit dans le journal du programme.")
        .arg(file_path);
}

void ConvertTemplate::start_loading()
{
    cat_model->begin_reset();
    m_loading = true;
    logger.print({QStringLiteral("convert_template"), QStringLiteral("ConvertTemplate"),
                  QStringLiteral("start_loading"), file_path});
}

void ConvertTemplate::end_loading()
{
    // A reader may fail before start_loading(), and then there is no reset to close.
    if (m_loading) {
        cat_model->end_reset();
        m_loading = false;
    }
    // Set before the first emit: if a receiver throws, end_after_failure() sees it and does not
    // send the signals again.
    m_ended = true;
    emit loading_completed(cat_model, expanded_list, selected_list, bdd_title);
    // The time counts from construction, not from run(), and includes the receivers called
    // directly by the signal above.
    logger.print({QStringLiteral("convert_template"), QStringLiteral("ConvertTemplate"),
                  QStringLiteral("end_loading"),
                  QStringLiteral("%1 : %2 ms").arg(bdd_title).arg(counter.elapsed())});
    if (!errors_list.isEmpty())
        emit errors_signal(errors_list);
    if (!number_error_list.isEmpty())
        emit number_error_signal(number_error_list);
}
