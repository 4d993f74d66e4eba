#!/usr/bin/env python3
"""A D-Bus bus that answers once and then stops, as a bus does that hangs a moment after a
program's first question: the first connection to SOCKET is carried to the real bus at
ADDRESS_OF_REAL_BUS (a unix:path= address) and answered in full; every later connection is
taken in and read, and never answered. Each connection taken in is written to LOG.

Usage: bus_answering_once.py SOCKET ADDRESS_OF_REAL_BUS LOG
"""
import os
import socket
import sys
import threading


def carry(source, sink):
    try:
        while data := source.recv(65536):
            sink.sendall(data)
    except OSError:
        pass


def swallow(connection):
    try:
        while connection.recv(65536):
            pass
    except OSError:
        pass


def main():
    path, real, log = sys.argv[1:4]
    real_path = real.split("unix:path=", 1)[1].split(",", 1)[0]
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(64)
    taken = 0
    while True:
        connection, _ = server.accept()
        taken += 1
        with open(log, "a") as out:
            out.write(f"connection {taken}: {'answered' if taken == 1 else 'never answered'}\n")
        if taken == 1:
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(real_path)
            threading.Thread(target=carry, args=(connection, upstream), daemon=True).start()
            threading.Thread(target=carry, args=(upstream, connection), daemon=True).start()
        else:
            threading.Thread(target=swallow, args=(connection,), daemon=True).start()


if __name__ == "__main__":
    main()
