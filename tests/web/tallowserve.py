"""The report server as a child process, for the browser check and the load bench."""
import socket
import subprocess
import time
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start(cli, book_args):
    """Starts `serve` on a free loopback port with the book options given; the process and its URL,
    once it answers."""
    port = free_port()
    base = f"http://127.0.0.1:{port}"
    server = subprocess.Popen([cli, "serve", *book_args, "--listen", f"127.0.0.1:{port}"],
                              stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            urllib.request.urlopen(base + "/login", timeout=1)
            break
        except OSError:
            time.sleep(0.1)
    return server, base
