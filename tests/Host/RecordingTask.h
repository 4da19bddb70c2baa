// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Widgets/TaskSession.h"

// A task that counts its cancels and, like a download whose transfer stops, may dismiss its
// window from inside Cancel.
class RecordingTask : public Quintrel::Windows::Forms::Widgets::TaskSession {
public:
    explicit RecordingTask(bool dismissWhenCancelled = false)
        : dismissOnCancel(dismissWhenCancelled)
    {
    }

    void Cancel() override
    {
        TaskSession::Cancel();
        ++cancels;
        if (dismissOnCancel)
            Dismiss();
    }

    int cancels = 0;

private:
    bool dismissOnCancel;
};
