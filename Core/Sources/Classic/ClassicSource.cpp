// SPDX-License-Identifier: MIT

#include "ClassicSource.h"

#include "ClassicAddress.h"
#include "ClassicTexts.h"
#include "ClassicVideo.h"
#include "VideoInfo.h"

#include "Core/Sources/AddressRefusedException.h"

namespace Quintrel::VideoDownload::Core {

// Accept rewrites a pasted address and lets only watch pages through; LookUp wraps what
// VideoInfo::Create returns and does not check the address again.
QString ClassicSource::Accept(const QString& address) const
{
    QString normalized = ClassicAddress::Normalize(address);
    if (!ClassicAddress::IsWatchPage(normalized))
        throw AddressRefusedException(ClassicTexts::NotAVideoPage(address), ClassicTexts::NotAVideoPageCaption());
    return normalized;
}

QString ClassicSource::WaitCaption() const
{
    return ClassicTexts::WaitCaption();
}

std::shared_ptr<const ISourceVideo> ClassicSource::LookUp(
    const QString& address, const Framework::Threading::CancellationToken& cancellation) const
{
    return std::make_shared<ClassicVideo>(VideoInfo::Create(address, cancellation));
}

} // namespace Quintrel::VideoDownload::Core
