#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves one file on 127.0.0.1 with Accept-Ranges and ETag, as a web server serves a video, but
ends every connection after DROP bytes of body (0: never). Prints its port, then serves until
killed; on SIGTERM it writes the body bytes it sent in all to COUNT_FILE.

    dropping-server.py FILE DROP COUNT_FILE
"""
import os
import signal
import socket
import sys
import threading

path, drop, count_file = sys.argv[1], int(sys.argv[2]), sys.argv[3]
size = os.path.getsize(path)
sent = 0
lock = threading.Lock()


def answer(connection):
    global sent
    request = b""
    while b"\r\n\r\n" not in request:
        chunk = connection.recv(4096)
        if not chunk:
            return
        request += chunk
    start = 0
    for line in request.split(b"\r\n"):
        if line.lower().startswith(b"range: bytes="):
            start = int(line.split(b"=")[1].split(b"-")[0])
    head = "HTTP/1.1 206 Partial Content\r\n" if start else "HTTP/1.1 200 OK\r\n"
    head += "Content-Length: %d\r\nAccept-Ranges: bytes\r\nETag: \"1\"\r\nConnection: close\r\n" % (size - start)
    if start:
        head += "Content-Range: bytes %d-%d/%d\r\n" % (start, size - 1, size)
    connection.sendall((head + "\r\n").encode())
    length = size - start if drop == 0 else min(drop, size - start)
    with open(path, "rb") as source:
        offset = start
        while offset < start + length:
            written = os.sendfile(connection.fileno(), source.fileno(), offset, start + length - offset)
            if written == 0:
                break
            offset += written
            with lock:
                sent += written


def serve(connection):
    try:
        answer(connection)
    except OSError:
        pass
    finally:
        connection.close()


def stop(*_):
    with open(count_file, "w") as out:
        out.write("%d\n" % sent)
    os._exit(0)


signal.signal(signal.SIGTERM, stop)
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(16)
print(server.getsockname()[1], flush=True)
while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
