// SPDX-License-Identifier: MIT

#include "ToolDownloadWindow.h"

#include "Host/Forms/MessageDisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace Quintrel::VideoDownload::Presentation {

using Quintrel::Windows::Forms::MessageDisplay;

// Installs a list of releases one after the other behind a modal dialog. StartNext takes the
// release at next and starts an installer for it; the installer's Progress signal feeds the bar
// and the detail line, and its Ended signal leads through OnEnded to the next release or to the
// end of the dialog. The running flag marks an installer at work, and reject relies on it to turn
// a close into a cancel. Run wraps all this in one call and shows the failure, if there is one,
// after the window has gone.
ToolDownloadWindow::ToolDownloadWindow(ToolSources toolSources, std::vector<Core::ToolRelease> wanted, QWidget* owner)
    : QDialog(owner)
    , sources(std::move(toolSources))
    , releases(std::move(wanted))
    , heading(new QLabel(this))
    , detailLabel(new QLabel(this))
    , bar(new QProgressBar(this))
    , cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("toolDownloadWindow"));
    setWindowTitle(tr("Getting the tools"));
    setAccessibleName(windowTitle());
    heading->setObjectName(QStringLiteral("toolDownloadHeading"));
    detailLabel->setObjectName(QStringLiteral("toolDownloadDetail"));
    bar->setObjectName(QStringLiteral("toolDownloadProgress"));
    bar->setAccessibleName(tr("Progress of the tool's download"));
    // Equal limits of 0 make the bar a busy indicator, until OnProgress learns a total.
    bar->setRange(0, 0);
    cancelButton->setObjectName(QStringLiteral("toolDownloadCancelButton"));
    cancelButton->setAccessibleName(tr("Cancel the tool's download"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(bar);
    layout->addWidget(detailLabel);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    connect(cancelButton, &QPushButton::clicked, this, &ToolDownloadWindow::reject);
    resize(420, sizeHint().height());
}

ToolDownloadWindow::~ToolDownloadWindow() = default;

bool ToolDownloadWindow::Run(const ToolSources& sources, std::vector<Core::ToolRelease> releases, QWidget* owner)
{
    ToolDownloadWindow window(sources, std::move(releases), owner);
    window.Start();
    const bool done = window.exec() == QDialog::Accepted;
    if (!window.Failure().isEmpty())
        MessageDisplay::ShowMessage(window.Failure(), tr("The tools could not be got"), owner);
    return done;
}

void ToolDownloadWindow::Start()
{
    next = 0;
    failure.clear();
    StartNext();
}

// The index moves on before the work starts, so it counts the releases already taken. With two
// releases the calls find next at 0, 1 and 2, and the third accepts the dialog.
void ToolDownloadWindow::StartNext()
{
    if (next == releases.size()) {
        accept();
        return;
    }
    const Core::ToolRelease& release = releases[next++];
    heading->setText(tr("Getting %1 from its official release...").arg(release.Name));
    heading->setAccessibleName(heading->text());
    detailLabel->clear();
    // Undoes the range, the text and the measurements of the tool before, which must not show up
    // in this one's progress.
    bar->setRange(0, 0);
    detail = ProgressDetail();
    try {
        installer = std::make_unique<Core::ToolInstaller>(release, sources.Folder, Core::ReleaseSite(sources.Site),
                                                          sources.SigningKey);
    } catch (const Core::ToolException& error) {
        failure = QString::fromUtf8(error.what());
        done(QDialog::Rejected);
        return;
    }
    // Zero means that no timeout was set here, and the installer keeps its own.
    if (stallMilliseconds > 0)
        installer->SetStallTimeout(stallMilliseconds);
    connect(installer.get(), &Core::ToolInstaller::Progress, this, &ToolDownloadWindow::OnProgress);
    connect(installer.get(), &Core::ToolInstaller::Ended, this, &ToolDownloadWindow::OnEnded);
    // Set before Start, so that an Ended emitted from within Start would not have its reset in
    // OnEnded overwritten.
    running = true;
    installer->Start();
}

void ToolDownloadWindow::OnProgress(qint64 received, qint64 total)
{
    // Without a known total the bar stays a busy indicator. Otherwise it counts in thousandths,
    // worked out in 64 bits so that byte counts beyond the range of int still fit: 3,000,000 of
    // 12,000,000 bytes gives 250.
    if (total > 0) {
        bar->setRange(0, 1000);
        bar->setValue(static_cast<int>(received * 1000 / total));
    }
    if (const std::optional<QString> text = detail.Update(received, total)) {
        detailLabel->setText(*text);
        detailLabel->setAccessibleName(*text);
    }
}

void ToolDownloadWindow::OnEnded()
{
    running = false;
    const Core::ToolInstaller& ended = *installer;
    // Every outcome but a failure moves on to the next tool, so one that needed no new copy does
    // not stop the row.
    if (ended.Result() != Core::ToolInstaller::Outcome::Failed) {
        StartNext();
        return;
    }
    const Core::ToolException& error = *ended.Error();
    // A cancel leaves failure empty, and so Run shows no message for it.
    if (error.FailedStep() != Core::ToolException::Step::Cancelled)
        failure = tr("%1 could not be got (%2): %3\nThe %1 that was there, if any, is kept.")
                      .arg(ended.Release().Name, StepName(error.FailedStep()), QString::fromUtf8(error.what()));
    done(QDialog::Rejected);
}

QString ToolDownloadWindow::StepName(Core::ToolException::Step step)
{
    switch (step) {
    case Core::ToolException::Step::Network:
        return tr("network");
    case Core::ToolException::Step::Signature:
        return tr("signature");
    case Core::ToolException::Step::Checksum:
        return tr("checksum");
    case Core::ToolException::Step::Disk:
        return tr("disk");
    case Core::ToolException::Step::Machine:
        return tr("this machine");
    case Core::ToolException::Step::Cancelled:
        break;
    }
    // Also the answer for a step that has no case above, so a new step needs its own case to be
    // named rightly.
    return tr("cancelled");
}

// Besides the Cancel button and Escape, the window's close button ends up here, as QDialog's close
// event calls reject. While the installer is still winding down, running stays true, so a further
// press only asks for the cancel again.
void ToolDownloadWindow::reject()
{
    // Cancel and Escape end the download; the window closes once the installer has cleaned up.
    if (running) {
        installer->Cancel();
        return;
    }
    QDialog::reject();
}

} // namespace Quintrel::VideoDownload::Presentation
