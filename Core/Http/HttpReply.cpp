// SPDX-License-Identifier: MIT

#include "HttpReply.h"

#include "RequestHead.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QSslSocket>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Quintrel::VideoDownload::Core {

namespace {

// What is read from the socket at a time, and what the socket itself holds at most: while the
// body waits in the reply, TCP holds the sender back.
constexpr qint64 ReadChunk = qint64{256} * 1024;

// Statuses such as 300 and 304 are not followed, even with a Location; the caller gets them as
// they are.
bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool HasNoBody(int status)
{
    // These answers end with their head even if they state a length, as a 304 may do for the
    // content it stands for; waiting for that many bytes would end in an error.
    return status == 204 || status == 304;
}

bool IsWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The first proxy of the application's settings that a socket can go through.
QNetworkProxy ProxyFor(const QUrl& address)
{
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(address))) {
        switch (proxy.type()) {
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
        case QNetworkProxy::Socks5Proxy:
            return proxy;
        case QNetworkProxy::NoProxy:
        // Answered with NoProxy, since a socket given DefaultProxy would look up the application's
        // proxy by itself.
        case QNetworkProxy::DefaultProxy:
            return QNetworkProxy(QNetworkProxy::NoProxy);
        case QNetworkProxy::FtpCachingProxy:
            // Leaves only the switch; the loop goes on to the next proxy of the list.
            break;
        }
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

bool IsHttpProxy(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
}

// As Qt's own client words them, for callers that tell them apart.
QNetworkReply::NetworkError ErrorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        // Reached with a status of 400 or more: 429 becomes UnknownContentError, 502 becomes
        // UnknownServerError.
        return status < 500 ? QNetworkReply::UnknownContentError : QNetworkReply::UnknownServerError;
    }
}

// With toProxy the socket was connected to the proxy as to a plain host, so its ordinary
// connection errors are about the proxy and are turned into the proxy's codes.
QNetworkReply::NetworkError ErrorOfSocket(QAbstractSocket::SocketError error, bool toProxy)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return toProxy ? QNetworkReply::ProxyConnectionRefusedError : QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::HostNotFoundError:
        return toProxy ? QNetworkReply::ProxyNotFoundError : QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return toProxy ? QNetworkReply::ProxyTimeoutError : QNetworkReply::TimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyProtocolError:
        return QNetworkReply::UnknownProxyError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

// A length the answer states; several equal ones count as one.
std::optional<qint64> LengthOf(const QByteArray& value)
{
    std::optional<qint64> length;
    // "5, 5" gives 5, while "5, 6", an empty part or a number too large for a qint64 gives none.
    // The digits are checked first because toLongLong() would also take a sign.
    for (const QByteArray& part : value.split(',')) {
        const QByteArray digits = part.trimmed();
        bool valid = !digits.isEmpty()
                     && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        const qint64 parsed = valid ? digits.toLongLong(&valid) : -1;
        if (!valid || (length && *length != parsed))
            return std::nullopt;
        length = parsed;
    }
    return length;
}

bool IsChunked(const QByteArray& encodings)
{
    // Only the last encoding tells how the body is framed, so "gzip, chunked" counts as chunked.
    // An empty value splits into one empty part, so there is always a last one.
    return encodings.split(',').constLast().trimmed().compare("chunked", Qt::CaseInsensitive) == 0;
}

} // namespace

// From here the reply runs on signals: Connect() opens the socket, Send() writes the request, and
// ReadSocket() feeds first the head and then the body until Complete() or Fail() leads to End(). A
// redirect goes back to Connect() with a new socket and a new head.
HttpReply::HttpReply(const QNetworkRequest& asked, QNetworkAccessManager& manager, qsizetype maximumHead)
    : QNetworkReply(&manager)
    , owner(manager)
    , maximumHeadSize(maximumHead)
{
    setRequest(asked);
    setUrl(asked.url());
    setOperation(QNetworkAccessManager::GetOperation);
    // Unbuffered, so that unread bytes stay in body, where Room() counts them against the read
    // buffer size.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    head.emplace(maximumHeadSize);
    transferTimer.setSingleShot(true);
    connect(&transferTimer, &QTimer::timeout, this, &HttpReply::abort);
    // The caller connects its slots once the manager has handed the reply over.
    QMetaObject::invokeMethod(this, &HttpReply::Connect, Qt::QueuedConnection);
}

HttpReply::~HttpReply()
{
    if (socket) {
        // abort() can emit disconnected, which must not reach the slots of an object being
        // destroyed. Retired sockets were disconnected when they were retired.
        socket->disconnect(this);
        socket->abort();
    }
}

void HttpReply::Connect()
{
    // The caller may have aborted the reply before this queued call came.
    if (phase == Phase::Done)
        return;
    const QUrl address = url();
    const bool secure = address.scheme() == QLatin1String("https");
    if (secure && !QSslSocket::supportsSsl()) {
        Fail(ProtocolUnknownError, tr("This system has no TLS library for the https address."));
        return;
    }
    socket = secure ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    socket->setReadBufferSize(ReadChunk);
    const QNetworkProxy proxy = ProxyFor(address);
    // Chosen anew for each connection, since a redirect may lead from http to https or to a host
    // with another proxy.
    directProxy.reset();
    // Plain http through an HTTP proxy is a request to the proxy itself, with the whole address in
    // its first line. For https the socket has the proxy open a tunnel, and a caching proxy is
    // restated as HttpProxy because Qt does not tunnel through the caching type. SOCKS and direct
    // connections are left to the socket.
    if (!secure && IsHttpProxy(proxy))
        directProxy = proxy;
    else if (IsHttpProxy(proxy))
        socket->setProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, proxy.hostName(), proxy.port(), proxy.user(), proxy.password()));
    else
        socket->setProxy(proxy);
    connect(socket.get(), &QAbstractSocket::readyRead, this, &HttpReply::ReadSocket);
    connect(socket.get(), &QAbstractSocket::disconnected, this, &HttpReply::OnPeerClosed);
    connect(socket.get(), &QAbstractSocket::errorOccurred, this, &HttpReply::OnSocketError);
    RestartTransferTimer();
    const auto port = static_cast<quint16>(address.port(secure ? 443 : 80));
    if (auto* tls = qobject_cast<QSslSocket*>(socket.get())) {
        // Sending waits for encrypted rather than connected, so that no part of the request leaves
        // before the TLS handshake is done.
        connect(tls, &QSslSocket::encrypted, this, &HttpReply::Send);
        tls->setSslConfiguration(request().sslConfiguration());
        tls->connectToHostEncrypted(address.host(), port);
        return;
    }
    connect(socket.get(), &QAbstractSocket::connected, this, &HttpReply::Send);
    if (directProxy)
        socket->connectToHost(directProxy->hostName(), directProxy->port());
    else
        socket->connectToHost(address.host(), port);
}

void HttpReply::Send()
{
    QList<QNetworkCookie> cookies;
    const int loading =
        request().attribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Automatic).toInt();
    // With manual loading the jar is left out, and the request's own Cookie header, if it has one,
    // goes out as it is. The cookies are those for url(), which after a redirect is the new
    // address and not the one first asked for.
    if (loading == QNetworkRequest::Automatic && owner.cookieJar() != nullptr)
        cookies = owner.cookieJar()->cookiesForUrl(url());
    socket->write(RequestHead::Get(request(), url(), cookies, directProxy ? &*directProxy : nullptr));
    RestartTransferTimer();
}

// Slots and redirects can end the reply or replace its socket while this loop runs, so both are
// checked again on every pass. Comparing pointers is enough, because a replaced socket lives on in
// retired and its address cannot be used again.
void HttpReply::ReadSocket()
{
    const QTcpSocket* const reading = socket.get();
    while (phase != Phase::Done && socket.get() == reading && socket->bytesAvailable() > 0) {
        // The head is read without regard to the buffer size, so body bytes that arrive along with
        // it may overfill the body by up to one ReadChunk; Room() is then negative.
        const qint64 room = phase == Phase::Head ? ReadChunk : std::min(ReadChunk, Room());
        // The rest stays in the socket, and a close by the server stays unhandled, until the
        // caller reads and ScheduleRead() comes back here.
        if (room <= 0)
            return;
        const QByteArray bytes = socket->read(room);
        RestartTransferTimer();
        QByteArrayView rest(bytes);
        if (phase == Phase::Head)
            rest = rest.sliced(TakeHead(rest));
        // A redirect has a connection of its own; what else came on this one is not its.
        if (phase != Phase::Body || socket.get() != reading || rest.isEmpty())
            continue;
        TakeBody(rest);
        if (!body.isEmpty())
            emit readyRead();
        // A slot of readyRead may have aborted the reply, hence the second look at the phase. A
        // body of unknown length has remaining at -1 and so never completes here.
        if (phase == Phase::Body && (chunks ? chunks->Complete() : remaining == 0))
            Complete();
    }
    // The end counts only once the socket is empty; bytes that came before the close still belong
    // to the answer.
    if (phase != Phase::Done && socket.get() == reading && peerClosed && socket->bytesAvailable() == 0)
        OnEndOfStream();
}

// Returns how many bytes belonged to the head, so that the caller can treat the rest as body. The
// count is taken first, as OnHeadComplete() may put a new head in place of this one.
qsizetype HttpReply::TakeHead(QByteArrayView bytes)
{
    const qsizetype taken = head->Take(bytes);
    switch (head->Progress()) {
    case ResponseHead::State::Incomplete:
        break;
    case ResponseHead::State::Complete:
        OnHeadComplete();
        break;
    case ResponseHead::State::TooLarge:
        // Set before the signal, whose slots look for it. If one of them aborts the reply, the
        // Fail() below does nothing and the error stays OperationCanceledError.
        setAttribute(HeadCutOffAttribute, true);
        Publish();
        emit metaDataChanged();
        Fail(ProtocolFailure, tr("The server sent more than %1 KiB of headers.").arg(maximumHeadSize / 1024));
        break;
    case ResponseHead::State::Malformed:
        Fail(ProtocolFailure, tr("The server did not answer in HTTP."));
        break;
    }
    return taken;
}

void HttpReply::OnHeadComplete()
{
    // Before the redirect is followed, so that a cookie set by the redirecting answer is in the
    // jar when the next request is sent.
    SaveCookies();
    const int status = head->Status();
    // An interim answer ("100 Continue") comes before the real one.
    if (status < 200 && status != 101) {
        head.emplace(maximumHeadSize);
        return;
    }
    if (FollowsRedirect())
        return;
    Publish();
    emit metaDataChanged();
    // A slot of metaDataChanged may have aborted the reply, which must not come back to life as a
    // body.
    if (phase == Phase::Head)
        StartBody();
}

// True means that the answer is dealt with, either followed or refused with an error; false means
// that it goes to the caller as an ordinary answer.
bool HttpReply::FollowsRedirect()
{
    const QByteArray location = head->Value("Location");
    if (!IsRedirect(head->Status()) || location.isEmpty())
        return false;
    const QVariant asked = request().attribute(QNetworkRequest::RedirectPolicyAttribute);
    // The request's own policy comes before the manager's.
    const auto policy = asked.isValid() ? static_cast<QNetworkRequest::RedirectPolicy>(asked.toInt())
                                        : owner.redirectPolicy();
    if (policy == QNetworkRequest::ManualRedirectPolicy)
        return false;
    // A Location may be relative: "/b" keeps the scheme and host of the current address.
    const QUrl target = url().resolved(QUrl::fromEncoded(location));
    std::optional<std::pair<NetworkError, QString>> refusal;
    if (!IsWebScheme(target.scheme()))
        refusal = {ProtocolUnknownError, tr("Protocol \"%1\" is unknown").arg(target.scheme())};
    else if (url().scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http"))
        refusal = {InsecureRedirectError, tr("Insecure redirect")};
    else if (redirects >= request().maximumRedirectsAllowed())
        refusal = {TooManyRedirectsError, tr("Too many redirects")};
    if (refusal) {
        // Lets the caller still read the status and the target from the failed reply.
        Publish();
        Fail(refusal->first, refusal->second);
        return true;
    }
    ++redirects;
    // The old connection is closed and the address changed before the signal, so slots see the new
    // url() and may abort.
    RetireSocket();
    setUrl(target);
    emit redirected(target);
    if (phase == Phase::Done)
        return true;
    head.emplace(maximumHeadSize);
    // The close was that of the old connection; left set, it would end the new one as soon as its
    // socket was empty. chunks and remaining need no reset, as only StartBody() sets them and it
    // has not run yet.
    peerClosed = false;
    Connect();
    return true;
}

void HttpReply::Publish()
{
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, head->Status());
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(head->Reason()));
    // One header per name, repeated ones joined as Qt's own client joins them, in one pass: a head
    // of thousands of small headers takes no longer than its size.
    QList<QPair<QByteArray, QByteArray>> merged;
    // Maps the name in lower case to its place in merged. A place stays valid while the list
    // grows, which a pointer would not. "Via: a" and "via: b" become "Via: a, b", with the
    // spelling of the first.
    QHash<QByteArray, qsizetype> byName;
    for (const auto& [name, value] : head->Headers()) {
        const QByteArray key = name.toLower();
        const auto known = byName.constFind(key);
        if (known == byName.cend()) {
            byName.insert(key, merged.size());
            merged.append({name, value});
            continue;
        }
        // Several cookies a line each, as their dates hold commas.
        QByteArray& joined = merged[*known].second;
        joined += key == "set-cookie" ? "\n" : ", ";
        joined += value;
    }
    for (const auto& [name, value] : merged)
        setRawHeader(name, value);
    const QByteArray location = head->Value("Location");
    // The target is given as the server sent it, so it may be relative.
    if (IsRedirect(head->Status()) && !location.isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
}

// The order decides how the body ends: the status comes first, then chunks, then the stated
// length, so a Content-Length beside a chunked encoding is ignored. With none of them, remaining
// stays -1 and the body lasts until the connection closes.
void HttpReply::StartBody()
{
    phase = Phase::Body;
    if (HasNoBody(head->Status())) {
        Complete();
        return;
    }
    if (IsChunked(head->Value("Transfer-Encoding"))) {
        // The lines around the chunks are held to the same size as the head.
        chunks.emplace(maximumHeadSize);
        return;
    }
    const QByteArray length = head->Value("Content-Length");
    if (length.isNull())
        return;
    const std::optional<qint64> stated = LengthOf(length);
    if (!stated) {
        Fail(ProtocolFailure,
             tr("The server stated the length of its answer as \"%1\".").arg(QString::fromLatin1(length)));
        return;
    }
    remaining = *stated;
    // Completed at once, since no further byte may arrive that would make ReadSocket() notice the
    // end.
    if (remaining == 0)
        Complete();
}

// Bytes past the last chunk or past the stated length are dropped: with 10 remaining and 15 given,
// 10 are kept and remaining becomes 0.
void HttpReply::TakeBody(QByteArrayView bytes)
{
    if (chunks) {
        chunks->Take(bytes, body);
        if (chunks->Malformed())
            Fail(ProtocolFailure, tr("The server broke the rules of a body sent in chunks."));
        return;
    }
    if (remaining < 0) {
        body.append(bytes);
        return;
    }
    const auto length = static_cast<qsizetype>(std::min<qint64>(remaining, bytes.size()));
    body.append(bytes.first(length));
    remaining -= length;
}

// Only notes the close and reads on, because the socket may still hold data. Both disconnected and
// RemoteHostClosedError lead here; a second call after the end finds the phase Done and does
// nothing.
void HttpReply::OnPeerClosed()
{
    peerClosed = true;
    ReadSocket();
}

// A close is a proper end only for a body of unknown length. If 1000 bytes were stated and 600
// came, remaining is 400 and the answer was cut off; a close within the head or between chunks is
// an error too.
void HttpReply::OnEndOfStream()
{
    if (phase == Phase::Body && !chunks && remaining < 0)
        Complete();
    else
        Fail(RemoteHostClosedError, tr("Connection closed"));
}

void HttpReply::OnSocketError(QAbstractSocket::SocketError error)
{
    // The request asks for "Connection: close", so this is how an answer normally ends;
    // ReadSocket() decides whether it was complete.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        OnPeerClosed();
        return;
    }
    const bool toProxy = directProxy.has_value();
    if (error == QAbstractSocket::HostNotFoundError && !toProxy) {
        Fail(HostNotFoundError, tr("Host %1 not found").arg(url().host()));
        return;
    }
    Fail(ErrorOfSocket(error, toProxy), socket->errorString());
}

void HttpReply::SaveCookies()
{
    QNetworkCookieJar* jar = owner.cookieJar();
    const int saving =
        request().attribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Automatic).toInt();
    if (jar == nullptr || saving != QNetworkRequest::Automatic)
        return;
    QList<QNetworkCookie> cookies;
    // Goes through the single headers, so that each Set-Cookie value is parsed by itself. url() is
    // still the address that answered, as a redirect changes it only later.
    for (const auto& [name, value] : head->Headers()) {
        if (name.compare("Set-Cookie", Qt::CaseInsensitive) == 0)
            cookies += QNetworkCookie::parseCookies(value);
    }
    if (!cookies.isEmpty())
        jar->setCookiesFromUrl(cookies, url());
}

// Called once the whole body is in, and Fail() leaves the body alone, so the caller can read the
// page that came with an error status.
void HttpReply::Complete()
{
    const int status = head->Status();
    if (status >= 400) {
        Fail(ErrorOfStatus(status), tr("Error transferring %1 - server replied: %2")
                                        .arg(url().toString(), QString::fromLatin1(head->Reason())));
        return;
    }
    End();
}

void HttpReply::Fail(NetworkError code, const QString& text)
{
    if (phase == Phase::Done)
        return;
    // The error and the phase are set before any signal, so that slots see the final state and an
    // abort() from within them does nothing. The first failure stands.
    setError(code, text);
    phase = Phase::Done;
    RetireSocket();
    emit errorOccurred(code);
    End();
}

// The last step of success and failure alike. After Fail() the socket is already retired and the
// second call has no effect; setFinished() comes before the signal so that slots find isFinished()
// true.
void HttpReply::End()
{
    phase = Phase::Done;
    transferTimer.stop();
    RetireSocket();
    setFinished(true);
    emit finished();
}

void HttpReply::abort()
{
    if (phase == Phase::Done)
        return;
    // Unlike other failures, an abort also drops what the caller has not read yet.
    body.clear();
    Fail(OperationCanceledError, tr("Operation canceled"));
}

// Called inside the socket's own signals, where it may not be deleted; it goes with the reply.
void HttpReply::RetireSocket()
{
    if (!socket)
        return;
    // Disconnected first, or the abort could come back through OnPeerClosed() into a reply that is
    // just moving on or ending.
    socket->disconnect(this);
    socket->abort();
    // The move leaves socket null, which ReadSocket() and ScheduleRead() rely on to see that the
    // connection is gone.
    retired.push_back(std::move(socket));
}

qint64 HttpReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable() + body.size();
}

void HttpReply::setReadBufferSize(qint64 size)
{
    QNetworkReply::setReadBufferSize(size);
    // A larger buffer may make room for bytes the socket holds back.
    ScheduleRead();
}

qint64 HttpReply::readData(char* data, qint64 maxSize)
{
    // 0 means nothing yet and -1 the end. The body is looked at first, so what is left of it can
    // still be read after finished.
    if (body.isEmpty())
        return phase == Phase::Done ? -1 : 0;
    const auto length = static_cast<qsizetype>(std::min<qint64>(maxSize, body.size()));
    std::memcpy(data, body.constData(), static_cast<size_t>(length));
    body.remove(0, length);
    ScheduleRead();
    return length;
}

// What the socket holds waits for room in the body; the socket signals no more for it.
void HttpReply::ScheduleRead()
{
    // One queued call serves any number of small reads. It is queued so that readyRead is not
    // emitted from inside the caller's own read().
    if (readScheduled || phase == Phase::Done)
        return;
    readScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before reading, so that a slot of readyRead that reads can schedule the next
            // call. The socket may have gone while the call was waiting.
            readScheduled = false;
            if (socket)
                ReadSocket();
        },
        Qt::QueuedConnection);
}

qint64 HttpReply::Room() const
{
    // A size of 0 means no limit, as for Qt's own replies.
    if (readBufferSize() == 0)
        return std::numeric_limits<qint64>::max();
    // Negative when the body is over the limit, for instance after the limit was lowered: 100
    // allowed and 150 held give -50.
    return readBufferSize() - body.size();
}

// Started again when connecting, after sending and at each read, so it limits a pause and not the
// whole transfer. The request's own time comes before the manager's; with neither above 0 there is
// no limit.
void HttpReply::RestartTransferTimer()
{
    const int timeout = request().transferTimeout() > 0 ? request().transferTimeout() : owner.transferTimeout();
    if (timeout > 0)
        transferTimer.start(timeout);
}

} // namespace Quintrel::VideoDownload::Core
