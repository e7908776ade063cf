#!/usr/bin/env python3
"""Runs a command on a new pseudo-terminal, copies what the terminal shows to standard output and
exits with the command's status. With --interrupt-when TEXT, types Ctrl+C once TEXT has been shown,
as a user at the terminal would; given more than once, one Ctrl+C for each TEXT in turn, each TEXT
looked for after the one before it. With --timing FILE, writes into FILE the seconds from the last
Ctrl+C to the command's end."""
import os
import pty
import select
import sys
import time


def main():
    args = sys.argv[1:]
    interrupt_when = []
    timing = None
    while args[:1] in (["--interrupt-when"], ["--timing"]):
        if args[0] == "--timing":
            timing = args[1]
        else:
            interrupt_when.append(args[1].encode())
        args = args[2:]
    if args[:1] == ["--"]:
        args = args[1:]
    pid, terminal = pty.fork()
    if pid == 0:
        os.execvp(args[0], args)
    shown = b""
    searched_from = 0
    interrupted_at = None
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
        if interrupt_when:
            found = shown.find(interrupt_when[0], searched_from)
            if found != -1:
                os.write(terminal, b"\x03")
                interrupted_at = time.monotonic()
                searched_from = found + len(interrupt_when[0])
                interrupt_when.pop(0)
    _, status = os.waitpid(pid, 0)
    if timing and interrupted_at is not None:
        with open(timing, "w") as out:
            out.write("%.3f\n" % (time.monotonic() - interrupted_at))
    sys.stdout.buffer.write(shown)
    sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main()
