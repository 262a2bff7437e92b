#!/usr/bin/env python3
"""What a screen reader hears while a quiz is played, read off the real accessibility bus.

The game runs on a virtual display of its own, under a private D-Bus session with the
AT-SPI bus and registry (at-spi2-core); this script listens on that bus as a screen reader
does (pyatspi) and plays through it alone: it presses the quiz button and the cells with
their accessible actions. Readers speak a notification when it is shown
(object:state-changed:showing); the test checks each one's text against the game's own
tables: the first question, a right answer with the next question, a wrong one naming the
right element, the results, and nothing when only the clock moves.

Usage: spoken_events_test.py --binary PATH --source DIR LANGUAGE...
       (--orca-log FILE also runs Orca and keeps its debug log: SPEECH OUTPUT lines)
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PRIVATE_SESSION = "ELEMENT_QUIZ_ATSPI_SESSION"


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            key, _, value = line.rstrip("\n").partition("\t")
            table[key] = value
    return table


class Content:
    """The texts, questions and answers the game speaks from, for one language."""

    def __init__(self, source, code):
        content = os.path.join(source, "content")
        self.texts = read_table(os.path.join(content, "texts", code + ".tsv"))
        with open(os.path.join(content, "questions", code + ".txt"), encoding="utf-8") as bank:
            self.bank = [line.rstrip("\n") for line in bank]
        with open(os.path.join(content, "questions", "answers.txt")) as answers:
            self.answers = [int(line) for line in answers if line.strip()]
        self.symbols = {}
        with open(os.path.join(content, "elements.tsv"), encoding="utf-8") as elements:
            header = elements.readline().rstrip("\n").split("\t")
            for line in elements:
                row = dict(zip(header, line.rstrip("\n").split("\t")))
                self.symbols[int(row["number"])] = row["symbol"]

    def answer(self, question):
        return self.answers[self.bank.index(question)]

    def name(self, number):
        return self.bank[number - 1]

    def cell(self, number):
        return "%s %d" % (self.symbols[number], number)

    def asked(self, question):
        return "%s: %s" % (self.texts["question"], question)


def joined(first, second):
    """Two sentences as the game says them together."""
    if first.endswith("。"):
        return first + second
    if first[-1] in "!?.:;" or first.endswith("！"):
        return first + " " + second
    if "\u3040" <= first[-1] <= "\u30ff" or "\u4e00" <= first[-1] <= "\u9fff":
        return first + "。" + second
    return first + ". " + second


class Failure(Exception):
    pass


class Listener:
    """Notifications as a reader gets them, and the game's accessible tree."""

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid
        self.heard = []
        pyatspi.Registry.registerEventListener(self._event, "object:state-changed:showing")

    def _event(self, event):
        try:
            if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                self.heard.append(event.source.name)
        except Exception:  # a source gone by the time it is read: nothing a reader could say
            pass

    def pump(self, seconds):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)

    def wait_heard(self, count, seconds, what):
        end = time.monotonic() + seconds
        while len(self.heard) < count and time.monotonic() < end:
            self.pump(0.05)
        if len(self.heard) < count:
            raise Failure("no notification for %s; heard so far: %r" % (what, self.heard))
        return self.heard[count - 1]

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def find(self, role, name, seconds=60):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            app = self.application()
            if app is not None:
                found = self.pyatspi.findDescendant(
                    app, lambda node: node is not None and node.getRole() == role
                    and node.name == name and node.getState().contains(self.pyatspi.STATE_SHOWING))
                if found is not None:
                    return found
            self.pump(0.2)
        raise Failure("no %s named %r in the tree" % (role, name))

    def press(self, name):
        button = self.find(self.pyatspi.ROLE_PUSH_BUTTON, name)
        actions = button.queryAction()
        for i in range(actions.nActions):
            if actions.getName(i) in ("Press", "press", "click"):
                actions.doAction(i)
                return
        raise Failure("the button %r has no press action" % name)


def expect(heard, wanted, what):
    if heard != wanted:
        raise Failure("%s: heard %r, expected %r" % (what, heard, wanted))
    print("heard (%s): %s" % (what, heard))


def play(pyatspi, listener, content, pace):
    texts = content.texts
    listener.press(texts["questions_count"].replace("%1", "10"))
    prefix = texts["question"] + ": "

    # The first question, once the screen has settled.
    first = listener.wait_heard(1, 30, "the first question")
    if not first.startswith(prefix):
        raise Failure("the first notification is no question: %r" % first)
    question = first[len(prefix):]
    expect(first, content.asked(question), "the first question")

    # A right answer: the outcome and the next question, together.
    listener.pump(pace)
    listener.press(content.cell(content.answer(question)))
    said = listener.wait_heard(2, 10, "a right answer")
    following = said.rsplit(prefix, 1)[-1]
    expect(said, joined(texts["answer_right"], content.asked(following)), "a right answer")

    # A wrong answer names the right element.
    right = content.answer(following)
    wrong = 1 if right != 1 else 2
    listener.pump(pace)
    listener.press(content.cell(wrong))
    said = listener.wait_heard(3, 10, "a wrong answer")
    question = said.rsplit(prefix, 1)[-1]
    outcome = texts["answer_wrong"].replace("%1", content.name(right))
    expect(said, joined(outcome, content.asked(question)), "a wrong answer")

    # The counters are in the tree with their new values; the clock moves without a word.
    listener.find(pyatspi.ROLE_LABEL, texts["right_answers"] + ": 1", 10)
    listener.find(pyatspi.ROLE_LABEL, texts["wrong_answers"] + ": 1", 10)
    listener.pump(2.5)
    if len(listener.heard) != 3:
        raise Failure("said while nobody answered: %r" % listener.heard[3:])

    # The rest of the quiz, right each time, then the results.
    for number in range(3, 11):
        listener.pump(pace)
        listener.press(content.cell(content.answer(question)))
        said = listener.wait_heard(number + 1, 10, "answer %d" % number)
        if number < 10:
            question = said.rsplit(prefix, 1)[-1]
            expect(said, joined(texts["answer_right"], content.asked(question)),
                   "answer %d" % number)
        else:
            expect(said, texts["answer_right"], "the last answer")
    results = listener.wait_heard(12, 15, "the results")
    for part in (texts["right_answers"] + " 9", texts["wrong_answers"] + " 1",
                 texts["your_mistakes"], texts["new_record"]):
        if part not in results:
            raise Failure("the results say no %r: %r" % (part, results))
    print("heard (the results): %s" % results)


def start_display():
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE)
    number = xvfb.stdout.readline().decode().strip()
    if not number:
        raise Failure("Xvfb named no display")
    return xvfb, ":" + number


def focus_window(pid, display):
    env = dict(os.environ, DISPLAY=display)
    end = time.monotonic() + 60
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               env=env, capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], env=env)
            return
        time.sleep(0.2)
    raise Failure("the game showed no window")


def run_language(args, code, display):
    content = Content(args.source, code)
    work = tempfile.mkdtemp(prefix="spoken-events-")
    processes = []
    try:
        settings = os.path.join(work, "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "settings.json"), "w") as stored:
            json.dump({"lang": code}, stored)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_RUNTIME_DIR=work, QT_QUICK_BACKEND="software")
        env.pop("WAYLAND_DISPLAY", None)
        orca = None
        if args.orca_log:
            orca_env = dict(env, SPEECHD_CMD="/bin/false", GTK_A11Y="atspi")
            log = "%s.%s" % (args.orca_log, code)
            orca = subprocess.Popen(["orca", "-u", os.path.join(work, "orca"),
                                     "--debug-file", log], env=orca_env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            processes.append(orca)
            time.sleep(3)
        game = subprocess.Popen([args.binary, "--settings-dir", settings], env=env)
        processes.append(game)
        import pyatspi
        listener = Listener(pyatspi, game.pid)
        focus_window(game.pid, display)
        play(pyatspi, listener, content, 2.0 if orca else 0)
        if orca:
            listener.pump(8)
            orca.send_signal(signal.SIGINT)
            orca.wait(60)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--orca-log")
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()

    # A bus of our own: nothing of the machine's session, nor of another test, is heard.
    if os.environ.get(PRIVATE_SESSION) != "1":
        os.environ[PRIVATE_SESSION] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

    for tool, package in (("Xvfb", "xvfb"), ("xdotool", "xdotool"),
                          ("/usr/libexec/at-spi-bus-launcher", "at-spi2-core")):
        if not shutil.which(tool):
            print("%s is missing: install %s (./scripts/install-deps)" % (tool, package))
            return 1
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("pyatspi is missing: install python3-pyatspi (./scripts/install-deps)")
        return 1

    xvfb, display = start_display()
    os.environ["DISPLAY"] = display
    # The accessibility bus of this session, and the registry on it.
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                    "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                    "org.a11y.Status", "IsEnabled", "<true>"], capture_output=True)
    time.sleep(1)
    failed = []
    try:
        for code in args.languages:
            print("== %s" % code)
            try:
                run_language(args, code, display)
            except Failure as failure:
                print("FAIL (%s): %s" % (code, failure))
                failed.append(code)
    finally:
        launcher.terminate()
        xvfb.terminate()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
