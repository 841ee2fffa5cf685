#!/usr/bin/env python3
"""Serves a folder over HTTPS on every address of this machine, with the
certificate and key given (scripts/web.sh --lan makes a self-signed pair).

  serve_https.py FOLDER CERT KEY PORT
"""
import functools
import http.server
import ssl
import sys


def main():
    folder, cert, key, port = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("", port), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
