#!/usr/bin/env python3
"""serve.py FORM: the web server of the sample form. It hands the form out and answers a submission with its values.

Prints the form's address once it is listening.
"""
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path
from urllib.parse import parse_qsl

HOST, PORT = "127.0.0.1", 8080  # Where the sample form submits to.


class Handler(BaseHTTPRequestHandler):
    def reply(self, content_type, body):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.reply("application/x-Vellumcraft", Path(sys.argv[1]).read_bytes())

    def do_POST(self):
        # The plug-in breaks its post into lines; the breaks are not part of any value.
        body = self.rfile.read(int(self.headers["Content-Length"])).decode("latin-1").replace("\n", "")
        lines = [f"{name:24} {' / '.join(value.splitlines())}" for name, value in parse_qsl(body, encoding="latin-1")]
        self.reply("text/plain", "\n".join(["Thank you. The server has received:", "", *lines]).encode("latin-1"))

    def log_message(self, *_):
        pass


try:
    server = HTTPServer((HOST, PORT), Handler)
except OSError as error:
    sys.exit(f"The sample's server cannot listen on port {PORT} ({error.strerror}); Submit goes to whatever does.")
print(f"http://{HOST}:{PORT}/order.vlm", flush=True)
server.serve_forever()
