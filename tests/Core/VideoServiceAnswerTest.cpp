// SPDX-License-Identifier: MIT

#include "Core/SynchronousHttpGet.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <chrono>
#include <fstream>
#include <string>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::TemporaryFolder;
using Testing::VideoServiceProcess;

struct AnswerCase {
    const char* videoId;
    std::string fileText;
    QByteArray body;
};

// The local service writes an answer file's bytes as they are, percent-encoded: bytes that are no
// UTF-8 reach the lookup unchanged, so that tests can give it answers that no text could carry.
TEST(VideoServiceAnswer, ServesTheBytesOfItsAnswerFile)
{
    const AnswerCase cases[] = {
        {"plain", "title=a b&c~.-_\n", "title=a%20b%26c~.-_"},
        {"utf8", "title=caf\\xC3\\xA9 \xE2\x82\xAC\n", "title=caf%C3%A9%20%E2%82%AC"},
        {"escaped-byte", "title=a\\xFFb\n", "title=a%FFb"},
        {"raw-byte",
         "title=a\xFF"
         "b\n",
         "title=a%FFb"},
        {"raw-byte-in-key", "k\xFE=1\n", "k%FE=1"},
        {"encoded-part", "url={{a\\xFF b}}\n", "url=a%25FF%2520b"},
        {"lone-continuation-bytes", "title=\\x80\\xBF\\xC3\n", "title=%80%BF%C3"},
    };
    const TemporaryFolder answers;
    for (const AnswerCase& answer : cases)
        std::ofstream(answers.File(std::string(answer.videoId) + ".txt"), std::ios::binary) << answer.fileText;
    VideoServiceProcess service(QString::fromStdString(answers.Path().string()));
    for (const AnswerCase& answer : cases) {
        SCOPED_TRACE(answer.videoId);
        const QUrl info(QStringLiteral("http://www.youtube.com/get_video_info?video_id=")
                        + QString::fromLatin1(answer.videoId));
        EXPECT_EQ(SynchronousHttpGet::Body(info, 1024, std::chrono::seconds(30)).toStdString(),
                  answer.body.toStdString());
    }
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
