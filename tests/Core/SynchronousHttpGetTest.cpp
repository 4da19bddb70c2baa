// SPDX-License-Identifier: MIT

#include "Core/HttpRequestException.h"
#include "Core/SynchronousHttpGet.h"

#include "tests/support/NoProxy.h"
#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::NoProxy;
using Testing::VideoServiceProcess;

TEST(SynchronousHttpGet, WithoutAProxyTheServerThatCannotBeReachedIsNamed)
{
    VideoServiceProcess service;
    const QUrl closed = service.Address();
    // The address was taken while the service ran; with the service stopped, its port refuses the
    // connection.
    service.Stop();
    const NoProxy direct;
    try {
        SynchronousHttpGet::Body(closed, 1024, std::chrono::seconds(30));
        FAIL() << "the request succeeded";
    } catch (const HttpRequestException& error) {
        EXPECT_STREQ(error.what(), "127.0.0.1 could not be reached: Connection refused.");
    }
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
