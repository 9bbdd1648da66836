/*
 * Applies the same change to a NameRegistry and to a plain QStringList, then checks that both hold
 * the same names and that the registry's counts agree with its own list. The changes form a table
 * of functions that take the registry, the list and a random generator. The first test runs each
 * change on fresh registries, with and without asking for counts beforehand, then mixes the
 * changes on one registry. After each change the list is copied back from the registry, so both
 * start the next one in the same order. A second test covers emptying and refilling.
 */
#include "foundation/nameregistry.h"

#include <QRandomGenerator>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// What a registry answers must be what its list says, whatever changed it and whether it was
// asked before the change (counts made) or not (counts made afterwards from the list).
void expect_counts_follow_list(const NameRegistry &registry, const QStringList &asked)
{
    // The names asked may be absent from the list: for those, count must give 0 and contains must
    // give false.
    for (const QString &name : asked) {
        EXPECT_EQ(registry.count(name), int(registry.names().count(name))) << name.toStdString();
        EXPECT_EQ(registry.contains(name), registry.names().contains(name)) << name.toStdString();
    }
}

// The names come by value, so sorting leaves the caller's list in its own order. Two sorted lists
// are equal when they hold the same names the same number of times, wherever these stood.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Draws with replacement, so a name can come up several times: 30 draws from a pool of 24 must
// repeat at least one. The pool must not be empty, as there would be no valid index to read.
QStringList names_from(QRandomGenerator &random, const QStringList &pool, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(pool.at(int(random.bounded(pool.size()))));
    return names;
}

} // namespace

// Each change of the registry, on a list holding repeated names: the list holds what it would
// hold after the same change of a plain list, and the counts follow it, when they were made before
// the change and when they were not.
TEST(NameRegistryTest, CountsFollowEveryChangeOfTheList)
{
    // The 24 names are 12 pairs differing in case. "Mur 3" in upper case is "MUR 3", also in the
    // pool, so the upper case removals find entries to take, while a registry that mixed up the
    // two spellings would give wrong counts.
    QStringList pool;
    for (int i = 0; i < 12; ++i)
        pool.append(QStringLiteral("Mur %1").arg(i));
    for (int i = 0; i < 12; ++i)
        pool.append(QStringLiteral("MUR %1").arg(i));

    using Change = std::function<void(NameRegistry &, QStringList &, QRandomGenerator &)>;
    // Each entry must do the same to registry and list, and draw its names once for both, or the
    // comparison after it means nothing. The functions hold the pool by reference, so it has to
    // outlive this table.
    const QList<QPair<const char *, Change>> changes = {
        {"append one",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             const QString name = names_from(random, pool, 1).first();
             registry.append(name);
             list.append(name);
         }},
        {"append many",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             const QStringList names = names_from(random, pool, 10);
             registry.append(names);
             list.append(names);
         }},
        {"append missing",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             // The upper bound is left out, so this gives 1 to 13 names. The loop below looks in
             // the list as it grows: a name drawn twice is added once at most.
             const QStringList names = names_from(random, pool, int(random.bounded(1, 14)));
             registry.append_missing(names);
             for (const QString &name : names) {
                 if (!list.contains(name))
                     list.append(name);
             }
         }},
        {"remove one",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             const QString name = names_from(random, pool, 1).first();
             // The results are compared too: removing a name that is not there must give false on
             // both sides.
             EXPECT_EQ(registry.removeOne(name), list.removeOne(name));
         }},
        {"remove each, apart",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             const QStringList names = names_from(random, pool, int(random.bounded(1, 14)));
             // One copy goes for each time a name is given, and absent names are passed over: A, A
             // taken from A, B, A, A leaves B, A.
             registry.remove_each(names);
             for (const QString &name : names)
                 list.removeOne(name);
         }},
        {"remove each, together at the end",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             // Takes the last 8 to 13 entries, or the whole list when it is shorter; an empty list
             // gives no names and nothing changes.
             const int count = std::min(int(list.size()), int(random.bounded(8, 14)));
             const QStringList names = list.mid(list.size() - count);
             registry.remove_each(names);
             for (const QString &name : names)
                 list.removeOne(name);
         }},
        {"remove each, most of the list together, a copy of it held",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             // With at least 12 entries, the count below, which is the size less 0 to 3, stays at
             // 9 or more.
             if (list.size() < 12) {
                 const QStringList more = names_from(random, pool, 20);
                 registry.append(more);
                 list.append(more);
             }
             const QStringList before = list;
             // A copy of the names taken before the removal must keep its content and order
             // afterwards, even if the registry changes its own list in place.
             const QStringList held = registry.names();
             const int count = int(list.size()) - int(random.bounded(0, 4));
             // The start is drawn so that the run fits: with 30 entries and a count of 28, it is
             // 0, 1 or 2.
             const int first = int(random.bounded(int(list.size()) - count + 1));
             const QStringList names = list.mid(first, count);
             registry.remove_each(names);
             list.erase(list.begin() + first, list.begin() + first + count);
             EXPECT_EQ(held, before);
         }},
        {"remove upper case of names",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             // "Mur 3" and "MUR 3" both ask for "MUR 3" to go, so drawing both takes two copies of
             // it; entries spelled "Mur 3" stay.
             const QStringList names = names_from(random, pool, int(random.bounded(1, 14)));
             registry.remove_upper_of(names);
             for (const QString &name : names)
                 list.removeOne(name.toUpper());
         }},
        {"remove upper case of names together",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             const int count = std::min(int(list.size()), int(random.bounded(8, 14)));
             // Lower case names such as "mur 3" match no entry as they stand, so the removal has
             // to go through the upper case form.
             QStringList names;
             for (const QString &entry : list.mid(list.size() - count))
                 names.append(entry.toLower());
             registry.remove_upper_of(names);
             for (const QString &name : names)
                 list.removeOne(name.toUpper());
         }},
        {"replace all",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             // The new name may already be in the list, and its count must then grow: two A and
             // one B become three B. Both names may also be the same, which changes nothing.
             const QStringList names = names_from(random, pool, 2);
             registry.replace_all(names.at(0), names.at(1));
             for (QString &entry : list) {
                 if (entry == names.at(0))
                     entry = names.at(1);
             }
         }},
        {"replace first",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             const QStringList names = names_from(random, pool, 2);
             // The index is -1 when the name is absent; the registry must then answer false and
             // the list stays as it is.
             const int index = int(list.indexOf(names.at(0)));
             EXPECT_EQ(registry.replace_first(names.at(0), names.at(1)), index >= 0);
             if (index >= 0)
                 list[index] = names.at(1);
         }},
        {"truncate",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             // Sizes run from 0 to one more than the list holds, so emptying, keeping all and
             // asking for more than there is all come up.
             const int size = int(random.bounded(int(list.size()) + 2));
             registry.truncate(size);
             if (size < list.size())
                 list.erase(list.begin() + size, list.end());
         }},
        {"assign",
         [&](NameRegistry &registry, QStringList &list, QRandomGenerator &random) {
             list = names_from(random, pool, 30);
             registry = list;
         }},
    };

    for (const auto &change : changes) {
        SCOPED_TRACE(change.first);
        for (const bool asked_before : {true, false}) {
            SCOPED_TRACE(asked_before ? "counted before" : "counted after");
            // The fixed seed makes a failure repeatable, and both passes over a change start from
            // the same draws.
            QRandomGenerator random(7);
            for (int round = 0; round < 40; ++round) {
                QStringList list = names_from(random, pool, 30);
                NameRegistry registry;
                registry = list;
                if (asked_before)
                    expect_counts_follow_list(registry, pool);
                // Twice: the second change works on counts kept by the first.
                for (int time = 0; time < 2; ++time) {
                    change.second(registry, list, random);
                    // Stops the test at the first difference, as later rounds would compare lists
                    // that have already parted.
                    ASSERT_EQ(sorted(registry.names()), sorted(list));
                    expect_counts_follow_list(registry, pool);
                    // Which of equal entries left does not matter, but where the others stand
                    // does for the next change.
                    list = registry.names();
                }
            }
        }
    }

    // Changes of every kind one after another on the same registry: names that left come back
    // (and are counted again), names that came back leave again, a registry emptied of most of
    // its names takes new ones.
    QRandomGenerator random(11);
    for (int round = 0; round < 40; ++round) {
        QStringList list = names_from(random, pool, 30);
        NameRegistry registry;
        registry = list;
        // Counts are asked here and after each change, so each of the 30 changes meets a registry
        // that has already been asked.
        expect_counts_follow_list(registry, pool);
        for (int time = 0; time < 30; ++time) {
            const auto &change = changes.at(int(random.bounded(int(changes.size()))));
            SCOPED_TRACE(change.first);
            change.second(registry, list, random);
            ASSERT_EQ(sorted(registry.names()), sorted(list));
            expect_counts_follow_list(registry, pool);
            list = registry.names();
        }
    }
}

// Emptied, a registry knows none of its former names, and counts the new ones from nothing.
TEST(NameRegistryTest, AClearedRegistryForgetsItsNames)
{
    NameRegistry registry{QStringLiteral("Dalle"), QStringLiteral("Dalle")};
    EXPECT_EQ(registry.count(QStringLiteral("Dalle")), 2);
    registry.clear();
    EXPECT_FALSE(registry.contains(QStringLiteral("Dalle")));
    // A count kept through clear() would show here as 3 instead of 1.
    registry.append(QStringLiteral("Dalle"));
    EXPECT_EQ(registry.count(QStringLiteral("Dalle")), 1);
    EXPECT_EQ(registry.names(), QStringList{QStringLiteral("Dalle")});
}
