/*
 * Checks that messages raised during one action are held back and delivered as one when the
 * outermost UserMessageGroup is destroyed. RecordedMessages gathers what is shown, so the tests
 * open groups in inner blocks and look at the record after the block ends.
 */
#include "foundation/usermessage.h"

#include "support/recordedmessages.h"

#include <gtest/gtest.h>

TEST(UserMessageGroup, WhatOneActionTellsComesAsOneMessage)
{
    RecordedMessages recorded;
    {
        const UserMessageGroup group;
        show_user_message("La copie de sauvegarde de a.ini a échoué", "backup");
        {
            // An action within the action: the outer group gathers.
            const UserMessageGroup inner;
            show_user_message("Le fichier b.ini n'a pas pu être écrit", "write");
        }
        EXPECT_TRUE(recorded.isEmpty());
    }
    ASSERT_EQ(recorded.size(), 1);
    // The first message gives the text and icon; the later one survives only as a line of details,
    // its "write" icon lost.
    EXPECT_EQ(recorded.at(0).message, "La copie de sauvegarde de a.ini a échoué");
    EXPECT_EQ(recorded.at(0).icon, "backup");
    EXPECT_EQ(recorded.at(0).details.toStringList(),
              QStringList{"Le fichier b.ini n'a pas pu être écrit"});

    // After the group, each message is shown as it comes.
    show_user_message("un", "i");
    EXPECT_EQ(recorded.size(), 2);
}

TEST(UserMessageGroup, ALoneMessageKeepsItsDetailsAndAnEmptyGroupTellsNothing)
{
    RecordedMessages recorded;
    {
        const UserMessageGroup group;
    }
    EXPECT_TRUE(recorded.isEmpty());
    {
        const UserMessageGroup group;
        show_user_message("seul", "i", QStringList{"d1", "d2"}, true);
    }
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).details.toStringList(), QStringList({"d1", "d2"}));
    EXPECT_TRUE(recorded.at(0).details_display);
}
