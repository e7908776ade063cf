#!/usr/bin/env python3
"""Runs a command on a new pseudo-terminal, copies what the terminal shows to standard output and
exits with the command's status. With --interrupt-when TEXT, types Ctrl+C once TEXT has been shown,
as a user at the terminal would."""
import os
import pty
import select
import sys


def main():
    args = sys.argv[1:]
    interrupt_when = None
    if args[:1] == ["--interrupt-when"]:
        interrupt_when = args[1].encode()
        args = args[2:]
    if args[:1] == ["--"]:
        args = args[1:]
    pid, terminal = pty.fork()
    if pid == 0:
        os.execvp(args[0], args)
    shown = b""
    interrupted = False
    while True:
        ready, _, _ = select.select([terminal], [], [], 0.05)
        if ready:
            try:
                data = os.read(terminal, 65536)
            except OSError:   # the command has closed the terminal
                break
            if not data:
                break
            shown += data
        if interrupt_when and not interrupted and interrupt_when in shown:
            os.write(terminal, b"\x03")
            interrupted = True
    _, status = os.waitpid(pid, 0)
    sys.stdout.buffer.write(shown)
    sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main()
