#include "../tree/treerows.h"
#include "document/converttemplate.h"

#include <QEventLoop>
#include <QStandardItem>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// A reader whose source fails: it throws what it is given, before or after it started the
// model's reset, as a reader does when memory or its library runs out.
class ThrowingReader : public ConvertTemplate
{
public:
    ThrowingReader(bool started, std::function<void()> failure)
        : ConvertTemplate(nullptr, QStringLiteral("/nowhere/ROOT.KAT"), QStringLiteral("Bible")),
          m_started(started), m_failure(std::move(failure))
    {
    }

protected:
    bool load() override
    {
        if (m_started) {
            start_loading();
            cat_model->appendRow(folder_row(QStringLiteral("Lu avant la panne")));
        }
        m_failure();
        end_loading();
        return true;
    }

private:
    bool m_started;
    std::function<void()> m_failure;
};

} // namespace

// Readers run on the GUI thread behind the busy window: what one throws must not reach the
// event loop, which would end the program and every unsaved edit with it.
TEST(ConvertTemplateTest, WhatAReaderThrowsEndsItsRunWithTheEndSignalsAndAnError)
{
    const struct
    {
        const char *name;
        bool started;
        std::function<void()> failure;
        int rows;
    } cases[] = {
        // What was read is freed first when memory ran out: telling the user needs some.
        {"memory out once reading", true, [] { throw std::bad_alloc(); }, 0},
        {"memory out before reading", false, [] { throw std::bad_alloc(); }, 0},
        {"library error", true, [] { throw std::runtime_error("zip -- broken"); }, 1},
        {"anything else", true, [] { throw 42; }, 1},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ThrowingReader reader(test.started, test.failure);
        QStringList emitted;
        QStringList errors;
        std::unique_ptr<QStandardItemModel> model;
        QObject::connect(&reader, &ConvertTemplate::loading_completed,
                         [&](QStandardItemModel *read, const QStringList &, const QStringList &,
                             const QString &) {
                             read->setParent(nullptr);
                             model.reset(read);
                             emitted.append(QStringLiteral("loading_completed"));
                         });
        QObject::connect(&reader, &ConvertTemplate::errors_signal, [&](const QStringList &texts) {
            errors = texts;
            emitted.append(QStringLiteral("errors_signal"));
        });

        int resets_ended = 0;
        QObject::connect(reader.model(), &QAbstractItemModel::modelReset,
                         [&resets_ended] { ++resets_ended; });

        QEventLoop loop;
        bool done = true;
        QTimer::singleShot(0, &loop, [&] {
            done = reader.run();
            loop.quit();
        });
        bool escaped = false;
        try {
            loop.exec();
        } catch (...) {
            escaped = true;
        }

        EXPECT_FALSE(escaped);
        EXPECT_FALSE(done);
        EXPECT_EQ(emitted, (QStringList{"loading_completed", "errors_signal"}));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->rowCount(), test.rows);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_FALSE(errors.first().isEmpty());
        // What the library said is for the log: the user reads a sentence of the program.
        EXPECT_FALSE(errors.first().contains("zip -- broken")) << errors.first().toStdString();
        // A reset begun is ended, so that views follow the model again.
        EXPECT_EQ(resets_ended, test.started ? 1 : 0);
    }
}
