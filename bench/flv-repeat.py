#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Builds a large FLV from the audio tags of a small one: the audio is repeated, with increasing
timestamps, and interleaved with video tags of about 5 KB (one every 40 ms, as 25 frames a second),
until the file reaches the requested size.

    flv-repeat.py SOURCE.flv TARGET.flv SIZE_IN_MIB
"""
import os
import random
import struct
import sys

AUDIO_TAG = 8
VIDEO_TAG = 9
VIDEO_INTERVAL_MS = 40
AAC_SOUND_FORMAT = 10
AAC_SEQUENCE_HEADER = 0


def read_audio_tags(path):
    """Returns the (timestamp, body) of every audio tag of the FLV file at path."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:4] != b"FLV\x01":
        sys.exit(f"{path} is not an FLV file")
    position = struct.unpack(">I", data[5:9])[0] + 4
    tags = []
    while position + 11 <= len(data):
        tag_type = data[position]
        size = int.from_bytes(data[position + 1:position + 4], "big")
        timestamp = int.from_bytes(data[position + 4:position + 7], "big") | (data[position + 7] << 24)
        body = data[position + 11:position + 11 + size]
        if len(body) < size:
            break
        if tag_type == AUDIO_TAG and size > 0:
            tags.append((timestamp, body))
        position += 11 + size + 4
    return tags


def is_aac_sequence_header(body):
    return body[0] >> 4 == AAC_SOUND_FORMAT and len(body) > 1 and body[1] == AAC_SEQUENCE_HEADER


def tag_bytes(tag_type, timestamp, body):
    header = struct.pack(">B3s3sB3s", tag_type, len(body).to_bytes(3, "big"),
                         (timestamp & 0xFFFFFF).to_bytes(3, "big"), timestamp >> 24, b"\0\0\0")
    return header + body + struct.pack(">I", 11 + len(body))


def video_bodies(count):
    # Inter frames of the FLV video codec 2; the content is noise, which no reader here decodes.
    rng = random.Random(1)
    noise = os.urandom(6000)
    return [b"\x22" + noise[:rng.randint(4500, 5500)] for _ in range(count)]


def cycle_tags(audio_tags, cycle_ms, videos):
    """The tags of one pass over the audio, video tags merged in by timestamp: (type, ms, body)."""
    merged = [(ts, AUDIO_TAG, body) for ts, body in audio_tags]
    merged += [(ms, VIDEO_TAG, videos[i % len(videos)])
               for i, ms in enumerate(range(0, cycle_ms, VIDEO_INTERVAL_MS))]
    merged.sort(key=lambda tag: (tag[0], tag[1]))
    return merged


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, target, size_mib = sys.argv[1], sys.argv[2], int(sys.argv[3])
    audio = read_audio_tags(source)
    if not audio:
        sys.exit(f"{source} holds no audio tags")
    headers = [tag for tag in audio if is_aac_sequence_header(tag[1])][:1]
    frames = [tag for tag in audio if not is_aac_sequence_header(tag[1])]
    first = frames[0][0]
    frames = [(ts - first, body) for ts, body in frames]
    cycle_ms = frames[-1][0] + max(1, frames[-1][0] // max(1, len(frames) - 1))
    tags = cycle_tags(frames, cycle_ms, video_bodies(64))
    limit = size_mib * 1024 * 1024
    with open(target, "wb") as out:
        out.write(b"FLV\x01\x05" + struct.pack(">II", 9, 0))
        written = 13
        for _, body in headers:
            written += out.write(tag_bytes(AUDIO_TAG, 0, body))
        offset = 0
        while written < limit:
            block = b"".join(tag_bytes(tag_type, offset + ms, body) for ms, tag_type, body in tags)
            written += out.write(block)
            offset += cycle_ms
    print(f"{target}: {written / 1048576:.0f} MiB, {offset / 1000:.0f} s of audio")


if __name__ == "__main__":
    main()
