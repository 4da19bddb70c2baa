// SPDX-License-Identifier: MIT

#include "Host/Shell/ShellFolders.h"

#include "tests/support/OpenedUrlRecorder.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Quintrel::Framework::ShellFolders;

// Checks that opening a folder passes a file URL on only when the path names an existing folder.
// The tests build their paths under a temporary root and then read the URLs that the recorder has
// collected.
class ShellFoldersTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    OpenedUrlRecorder opened;
};

TEST_F(ShellFoldersTest, OpensAnExistingFolderAsFileUrl)
{
    const QString folder = root.filePath(QStringLiteral("My videos #1"));
    ASSERT_TRUE(QDir().mkpath(folder));

    EXPECT_TRUE(ShellFolders::OpenFolder(folder));

    ASSERT_EQ(opened.Urls().size(), 1);
    EXPECT_EQ(opened.Urls().first().toLocalFile(), folder);
    // The space and the # must be percent-encoded: a bare # would begin the URL's fragment and cut
    // the folder name short.
    EXPECT_EQ(opened.Urls().first().toString(QUrl::FullyEncoded),
              QStringLiteral("file://") + root.path() + QStringLiteral("/My%20videos%20%231"));
}

TEST_F(ShellFoldersTest, RefusesWhatIsNoFolder)
{
    // An empty file is enough here: the path exists, but it is not a folder.
    QFile file(root.filePath(QStringLiteral("clip.mp4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Three kinds of refusal: an empty path, a path that does not exist, and a path that exists as
    // a plain file.
    for (const QString& path : {QString(), root.filePath(QStringLiteral("missing")), file.fileName()})
        EXPECT_FALSE(ShellFolders::OpenFolder(path)) << path.toStdString();
    EXPECT_TRUE(opened.Urls().isEmpty());
}

} // namespace
