// SPDX-License-Identifier: MIT

#include "Deadline.h"

#include <unistd.h>

namespace Quintrel::VideoDownload::Testing {

// Arms the process-wide alarm and cancels it on destruction, so deadlines cannot nest.
Deadline::Deadline(unsigned seconds)
{
    alarm(seconds);
}

Deadline::~Deadline()
{
    alarm(0);
}

} // namespace Quintrel::VideoDownload::Testing
