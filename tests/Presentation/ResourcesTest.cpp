// SPDX-License-Identifier: MIT

#include "Presentation/Properties/Resources.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Quintrel::VideoDownload::Presentation::Properties::ResourceManager;
using Quintrel::VideoDownload::Presentation::Properties::Resources;

// Selects the signature that HasSignatureOf looks for in the embedded file.
enum class Kind { Png, Gif };

// Ties a picture's function to its key in the resource table. The two are written separately
// because a key may start with a digit or contain a hyphen, which a C++ name cannot.
struct Entry {
    QPixmap (*picture)();
    const char* key;
    Kind kind;
    // Width and height in pixels; the pictures are square.
    int size;
};

// Keys cannot be derived from the function names: most names that start with an underscore drop it
// in the key, but _1319867047_tick_64 keeps it, and edit_paste_7 has hyphens. A picture is tested
// only if it has a row here.
const Entry entries[] = {
    {&Resources::_1319866466_youtube, "1319866466_youtube", Kind::Png, 32},
    {&Resources::_1319866567_audacity, "1319866567_audacity", Kind::Png, 32},
    {&Resources::_1319867033_green01, "1319867033_green01", Kind::Png, 27},
    {&Resources::_1319867047_tick_64, "_1319867047_tick_64", Kind::Png, 64},
    {&Resources::_1319867204_green02, "1319867204_green02", Kind::Png, 27},
    {&Resources::AddFiles_16, "AddFiles_16", Kind::Png, 16},
    {&Resources::AddFiles_32, "AddFiles_32", Kind::Png, 32},
    {&Resources::ControlPlay16, "ControlPlay16", Kind::Png, 16},
    {&Resources::ControlPlay32, "ControlPlay32", Kind::Png, 32},
    {&Resources::Cross_16, "Cross_16", Kind::Png, 16},
    {&Resources::Cross_32, "Cross_32", Kind::Png, 32},
    {&Resources::edit_paste_7, "edit-paste-7", Kind::Png, 16},
    {&Resources::Exit_16, "Exit_16", Kind::Png, 16},
    {&Resources::FromClipboard, "FromClipboard", Kind::Gif, 20},
    {&Resources::Info_32, "Info_32", Kind::Png, 32},
    {&Resources::logo, "logo", Kind::Png, 200},
    {&Resources::Open_16, "Open_16", Kind::Png, 16},
    {&Resources::Open_32, "Open_32", Kind::Png, 32},
    {&Resources::Processing_16, "Processing_16", Kind::Png, 16},
    {&Resources::Reset_16, "Reset_16", Kind::Png, 16},
    {&Resources::Reset_32, "Reset_32", Kind::Png, 32},
    {&Resources::Stop_16, "Stop_16", Kind::Png, 16},
    {&Resources::Stop_32, "Stop_32", Kind::Png, 32},
    {&Resources::Tick_16, "Tick_16", Kind::Png, 16},
    {&Resources::Tick_32, "Tick_32", Kind::Png, 32},
    {&Resources::Wait_16, "Wait_16", Kind::Png, 16},
};

bool HasSignatureOf(const QByteArray& bytes, Kind kind)
{
    // The PNG signature is eight bytes long and both GIF ones are six, so the eight bytes the test
    // reads are enough for either kind.
    if (kind == Kind::Png)
        return bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

class ResourcesTest : public ::testing::Test {
protected:
    // The culture is static and outlives a test, so it is cleared here; otherwise the check that
    // it starts as none would depend on the order of the tests.
    void TearDown() override { Resources::SetCulture(std::nullopt); }
};

TEST_F(ResourcesTest, EveryEntryIsEmbeddedUnderItsKeyWithItsKindAndSize)
{
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.key);
        // The C locale has no language of its own, so this asks for the neutral entry.
        const std::optional<QString> path = Resources::ResourceManager().FilePath(QString::fromLatin1(entry.key),
                                                                                  QLocale::c());
        // Fatal, because the path is dereferenced next; it ends the whole loop, so later entries
        // go unchecked until this one is found.
        ASSERT_TRUE(path.has_value()) << "not in the resource table";
        QFile file(*path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Looks at the stored bytes themselves, since a pixmap no longer tells which format it was
        // loaded from.
        EXPECT_TRUE(HasSignatureOf(file.read(8), entry.kind));

        // A QPixmap needs a running QGuiApplication, so the test program must have created one by
        // now.
        const QPixmap picture = entry.picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(entry.size, entry.size));
        EXPECT_TRUE(picture.hasAlphaChannel()) << "the pictures stand on any background";
    }
}

TEST_F(ResourcesTest, TheManagerIsCreatedOnceAndKept)
{
    // Compares addresses, so two equal managers would not pass; both calls must return the same
    // object.
    EXPECT_EQ(&Resources::ResourceManager(), &Resources::ResourceManager());
}

TEST_F(ResourcesTest, AMissingEntryThrowsNamingItsKey)
{
    try {
        Resources::ResourceManager().GetBitmap(QStringLiteral("Logo_300"), QLocale());
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Logo_300"), std::string::npos) << error.what();
    }
}

TEST_F(ResourcesTest, CultureIsNoneUntilSetAndPicturesStayAvailableInAnyCulture)
{
    EXPECT_EQ(Resources::Culture(), std::nullopt);

    // The table is expected to have no Japanese pictures, so the logo below must come from the
    // neutral entry.
    Resources::SetCulture(QLocale(QLocale::Japanese, QLocale::Japan));

    EXPECT_EQ(Resources::Culture(), QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(Resources::logo().size(), QSize(200, 200)) << "a culture without its own pictures gets the neutral ones";
}

// A table of its own on disk, with culture-specific entries as a translated build would have.
class ResourceManagerCulture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that could not be created.
        ASSERT_TRUE(root.isValid());
        // The empty prefix puts the neutral entry directly in the root. Culture folders are
        // written with a hyphen, "de-AT", while QLocale's own name for it is "de_AT".
        for (const char* folder : {"", "de/", "de-AT/"})
            Write(QString::fromLatin1(folder) + QStringLiteral("Open_16"));
    }

    void Write(const QString& relativePath)
    {
        const QString path = root.filePath(relativePath);
        // The folder must exist before the file can be opened for writing; mkpath also succeeds
        // when it is already there, as for the neutral entry. A failed assertion leaves only
        // Write, and SetUp goes on with the next folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(relativePath.toUtf8());
    }

    QString Found(const QLocale& culture) const
    {
        // The manager is built anew over the temporary folder for each question, apart from the
        // one that Resources keeps.
        const std::optional<QString> path = ResourceManager(root.path()).FilePath(QStringLiteral("Open_16"), culture);
        // The path is made relative because the temporary folder has a different name in each run;
        // "(none)" matches no expected entry, so a miss shows up as a plain difference.
        return path ? QDir(root.path()).relativeFilePath(*path) : QStringLiteral("(none)");
    }

    // Created anew for each test and deleted with its contents when the fixture is destroyed.
    QTemporaryDir root;
};

TEST_F(ResourceManagerCulture, PrefersTheCulturesOwnEntryThenItsLanguagesThenTheNeutralOne)
{
    // Austria has a folder of its own. Switzerland has none and gets "de", not the Austrian entry.
    // French has neither a country nor a language folder and ends at the root, where the C locale
    // ends too.
    const struct {
        QLocale culture;
        const char* expected;
    } rows[] = {
        {QLocale(QLocale::German, QLocale::Austria), "de-AT/Open_16"},
        {QLocale(QLocale::German, QLocale::Switzerland), "de/Open_16"},
        {QLocale(QLocale::French, QLocale::France), "Open_16"},
        {QLocale::c(), "Open_16"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.culture.name().toStdString());
        EXPECT_EQ(Found(row.culture), QString::fromLatin1(row.expected));
    }
}

TEST_F(ResourceManagerCulture, AKeyWithoutAnyEntryIsNone)
{
    // The application's own table has "Open_32" but this folder does not, so the manager must look
    // only under its root. FilePath reports the miss as an empty optional, where GetBitmap throws.
    EXPECT_EQ(ResourceManager(root.path()).FilePath(QStringLiteral("Open_32"), QLocale()), std::nullopt);
}

} // namespace
