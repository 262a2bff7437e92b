#!/usr/bin/env python3
"""Builds the game's Debian package from a build folder and checks it as a user's machine
would get it: lintian finds no error and no warning, the desktop entry and the AppStream
metainfo are valid and point at files the package ships, every icon is the size its folder
says, the program and its library are hardened as Debian's own packages are (bound at
start, read-only relocations, checked libc calls), and the installed program answers
--help and --version with no display, says what to do rather than crash when it has no
display to start on, then starts offscreen to its first frame. While it runs, every file it
opens from the system must come from a package it depends on (directly or through their
dependencies). Then `cmake --install --strip` of the same build: a stripped program that
finds its library from where it is installed.

Usage: check_package.py BUILD_DIR
"""
import configparser
import glob
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def build_package(build, work):
    made = run(["cpack", "-G", "DEB", "--config", str(build / "CPackConfig.cmake"), "-B",
                str(work)])
    if made.returncode != 0:
        sys.exit("cpack failed:\n" + made.stdout + made.stderr)
    debs = glob.glob(str(work / "*.deb"))
    if len(debs) != 1:
        sys.exit(f"cpack made {debs}, not one package")
    return pathlib.Path(debs[0])


def field(deb, name):
    return run(["dpkg-deb", "--field", str(deb), name]).stdout.strip()


def check_lintian(deb):
    # Lintian's errors break Debian policy, its warnings are faults all the same; its notes
    # and pedantic remarks are read by people.
    result = run(["lintian", "--fail-on", "error,warning", "--suppress-tags",
                  "spelling-error-in-binary", str(deb)])
    print(result.stdout, end="")
    check(result.returncode == 0,
          "lintian reports errors or warnings:\n" + result.stdout + result.stderr)


def elf_files(root):
    return [path for path in sorted(root.rglob("*"))
            if path.is_file() and not path.is_symlink() and path.read_bytes()[:4] == b"\x7fELF"]


def check_hardening(root):
    """What dpkg-buildflags' hardening=+all leaves in a binary, as readelf shows it."""
    binaries = elf_files(root)
    check(len(binaries) >= 2, f"the package has {len(binaries)} ELF files, not the program "
          "and its sound library")
    for binary in binaries:
        name = binary.relative_to(root)
        dynamic = run(["readelf", "--wide", "--dynamic", str(binary)]).stdout
        headers = run(["readelf", "--wide", "--program-headers", str(binary)]).stdout
        symbols = run(["readelf", "--wide", "--dyn-syms", str(binary)]).stdout
        check(re.search(r"\(FLAGS\)\s.*\bBIND_NOW\b|\(FLAGS_1\)\s.*\bNOW\b", dynamic),
              f"{name} is not bound at start (no BIND_NOW: -Wl,-z,now)")
        check("GNU_RELRO" in headers, f"{name} has no read-only relocations (-Wl,-z,relro)")
        check("__stack_chk_fail" in symbols, f"{name} has no stack protector")
        if binary.parent.name in ("games", "bin"):
            check(re.search(r"\b__\w+_chk\b", symbols.replace("__stack_chk_fail", "")),
                  f"{name} calls no checked libc function (-D_FORTIFY_SOURCE)")


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def check_desktop_files(root, version):
    apps = list((root / "usr/share/applications").glob("*.desktop"))
    if not check(len(apps) == 1, f"the package has {len(apps)} desktop entries, not one"):
        return
    entry = apps[0]
    result = run(["desktop-file-validate", str(entry)])
    check(result.returncode == 0, "desktop-file-validate: " + result.stdout + result.stderr)
    desktop = configparser.ConfigParser(interpolation=None)
    desktop.optionxform = str
    desktop.read(entry)
    section = desktop["Desktop Entry"]
    program = section.get("Exec", "").split()[0]
    check(any((root / folder / program).is_file() for folder in ("usr/games", "usr/bin")),
          f"the desktop entry starts {program}, which the package does not ship on the PATH")

    icons = root / "usr/share/icons/hicolor"
    name = section.get("Icon", "")
    check((icons / "scalable/apps" / f"{name}.svg").is_file(),
          f"no scalable icon named {name}, the desktop entry's Icon")
    sizes = sorted(icons.glob(f"*x*/apps/{name}.png"))
    check(len(sizes) >= 4, f"only {len(sizes)} PNG sizes of the icon {name}")
    for png in sizes:
        side = int(png.parent.parent.name.split("x")[0])
        check(png_size(png) == (side, side),
              f"{png.relative_to(root)} is {png_size(png)}, not {side}x{side}")

    metainfo = list((root / "usr/share/metainfo").glob("*.metainfo.xml"))
    if not check(len(metainfo) == 1, f"the package has {len(metainfo)} metainfo files"):
        return
    result = run(["appstreamcli", "validate", "--no-net", str(metainfo[0])])
    check(result.returncode == 0, "appstreamcli validate: " + result.stdout + result.stderr)
    component = ElementTree.parse(metainfo[0]).getroot()
    check(component.findtext("launchable") == entry.name,
          f"the metainfo launches {component.findtext('launchable')}, not {entry.name}")
    check(component.findtext("id") + ".metainfo.xml" == metainfo[0].name,
          "the metainfo file is not named after its component id")
    release = component.find("releases/release")
    check(release is not None and release.get("version") == version,
          "the metainfo's newest release is not the package's version")
    return program


def start_environment(settings):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    environment["ELEMENT_QUIZ_SETTINGS_DIR"] = settings
    return environment


def check_answers_without_display(program, version, settings):
    environment = start_environment(settings)
    for argument, expected in (("--version", f"element-quiz {version}\n"),
                               ("--help", "Usage: element-quiz [options]")):
        result = run([str(program), argument], env=environment, timeout=60)
        check(result.returncode == 0 and expected in result.stdout,
              f"{argument} with no display: exit {result.returncode}, {result.stdout!r} "
              f"{result.stderr!r}")
    # A start with no display at all, and with one that nothing serves: Qt would abort.
    for extra, expected in (({}, "DISPLAY, which is not set"),
                            ({"DISPLAY": ":9999"}, "no X server answers on DISPLAY=:9999")):
        result = run([str(program)], env={**environment, **extra}, timeout=60)
        check(result.returncode == 1 and expected in result.stderr and
              "QT_QPA_PLATFORM=offscreen" in result.stderr,
              f"a start with no display ({extra or 'none'}): exit {result.returncode}, "
              f"{result.stderr!r}")


def installed_packages():
    """Each installed package's dependencies (alternatives as lists) and what provides it."""
    listing = run(["dpkg-query", "-W", "-f",
                   "${db:Status-Abbrev}\t${Package}\t${Essential}\t${Pre-Depends}\t"
                   "${Depends}\t${Provides}\n"]).stdout
    depends, providers, essential = {}, {}, set()
    for line in listing.splitlines():
        status, package, is_essential, pre, deps, provides = (line.split("\t") + [""] * 6)[:6]
        if not status.startswith("ii"):
            continue
        depends[package] = parse_depends(", ".join(x for x in (pre, deps) if x))
        providers.setdefault(package, set()).add(package)
        for name in parse_names(provides):
            providers.setdefault(name, set()).add(package)
        if is_essential == "yes":
            essential.add(package)
    return depends, providers, essential


def parse_names(text):
    return [re.split(r"[\s(:]", alt.strip())[0] for alt in text.split(",") if alt.strip()]


def parse_depends(text):
    return [parse_names(group.replace("|", ",")) for group in text.split(",") if group.strip()]


def dependency_closure(direct):
    depends, providers, essential = installed_packages()
    reached = set(essential)
    waiting = [alt for group in parse_depends(direct) for alt in group] + sorted(essential)
    while waiting:
        name = waiting.pop()
        for package in providers.get(name, ()):
            if package in reached and name not in essential:
                continue
            reached.add(package)
            waiting.extend(alt for group in depends.get(package, []) for alt in group)
    return reached


def file_owners():
    owners = {}
    for listing in glob.glob("/var/lib/dpkg/info/*.list"):
        package = os.path.basename(listing)[:-len(".list")].split(":")[0]
        with open(listing, encoding="utf-8", errors="replace") as paths:
            for path in paths:
                owners.setdefault(path.rstrip("\n"), package)
    return owners


def owner_of(path, owners):
    # Debian 12 merges /lib into /usr/lib, but dpkg knows many files by their old names.
    real = os.path.realpath(path)
    for candidate in (path, real, re.sub(r"^/usr/", "/", real), re.sub(r"^/usr/", "/", path)):
        if candidate in owners:
            return owners[candidate]
    return None


FONT_FILES = ("/usr/share/fonts/",)
# The machine's own settings, read where they are present: its time zone, its locales and
# the fonts that fontconfig knows of. Not the game's to depend on.
MACHINE_SETTINGS = ("/etc/", "/usr/share/zoneinfo/", "/usr/share/locale/", "/usr/lib/locale/",
                    "/usr/share/fontconfig/", "/var/cache/fontconfig/")
# Qt loads every plugin of these folders that a machine has (image formats, icon engines,
# input methods ...); only the platform plugin is one the game needs.
QT_PLUGINS = re.compile(r"/qt6/plugins/(?!platforms/)")


def check_start_and_dependencies(program, root, depends, recommends, settings, work):
    environment = start_environment(settings)
    environment.update(QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software",
                       ELEMENT_QUIZ_REPORT_FIRST_FRAME="1")
    # A player's start to the first frame, then a check that builds every screen.
    starts = (("--no-sound",), "first-frame LanguageMenu"), (("--check",), "screens are sound")
    opened = set()
    for number, (arguments, expected) in enumerate(starts):
        trace = work / f"opened-{number}.trace"
        command = ["strace", "-f", "-qq", "-e", "trace=openat,open,execve", "-o", str(trace),
                   str(program), *arguments]
        try:
            result = run(command, env=environment, timeout=120)
        except subprocess.TimeoutExpired:
            check(False, f"the installed program {' '.join(arguments)} ran for over 120 s")
            continue
        check(result.returncode == 0 and expected in result.stdout,
              f"the installed program {' '.join(arguments)}: exit {result.returncode}, "
              f"{result.stdout!r}\n{result.stderr}")
        for line in trace.read_text(errors="replace").splitlines():
            found = re.search(r'(?:openat|open|execve)\((?:AT_FDCWD, )?"([^"]+)".*\) = (\d+)',
                              line)
            if found and found.group(1).startswith("/"):
                opened.add(os.path.normpath(found.group(1)))

    owners = file_owners()
    system_files = {}
    for path in sorted(opened):
        if path.startswith(str(root)) or path.startswith(MACHINE_SETTINGS) or \
                os.path.isdir(path):
            continue
        package = owner_of(path, owners)
        if package is not None:
            system_files[path] = package
    # A plugin found on the machine may bring libraries of its own package and of the
    # packages that package needs. What the package recommends counts as named by it: once
    # the package is installed with apt, the Wayland platform plugin is on the machine, and
    # Qt reads every platform plugin's metadata at the start.
    found_plugins = {package for path, package in system_files.items() if QT_PLUGINS.search(path)}
    closure = dependency_closure(", ".join([d for d in (depends, recommends) if d] +
                                           sorted(found_plugins)))
    fonts_from_dependencies = 0
    strays = {}
    for path, package in system_files.items():
        if path.startswith(FONT_FILES):
            # The machine may have other fonts that fontconfig prefers for a few glyphs.
            fonts_from_dependencies += package in closure
            continue
        if package not in closure:
            strays.setdefault(package, path)
    for package, path in sorted(strays.items()):
        check(False, f"the installed program opens {path} from {package}, a package it "
              "neither depends on nor recommends")
    check(fonts_from_dependencies > 0,
          "the installed program drew its texts with no font from its dependencies")


def check_cmake_install(build, work):
    """cmake --install --strip, as the README has it, into a folder of its own."""
    prefix = work / "prefix"
    result = run(["cmake", "--install", str(build), "--strip", "--prefix", str(prefix)])
    if not check(result.returncode == 0, "cmake --install: " + result.stdout + result.stderr):
        return
    programs = [path for path in elf_files(prefix) if path.name == "element-quiz"]
    if not check(len(programs) == 1, f"cmake --install put {len(programs)} programs"):
        return
    program = programs[0]
    sections = run(["readelf", "--wide", "--sections", str(program)]).stdout
    check(".symtab" not in sections and ".debug_info" not in sections,
          f"cmake --install --strip left {program.name} unstripped "
          f"({program.stat().st_size / 1e6:.1f} MB)")
    # The program looks for its library by a path from its own folder, compiled in (as a
    # QString literal: UTF-16).
    name = re.escape("libenginesound.so".encode("utf-16-le"))
    paths = re.findall(rb"(?:[\w./-]\x00)*" + name, program.read_bytes())
    relative = [path.decode("utf-16-le") for path in paths if not path.startswith(b"/")]
    check(relative and (program.parent / relative[0]).is_file(),
          f"the installed program looks for its library at {relative}, which is not beside it")


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix="element-quiz-package-") as folder:
        work = pathlib.Path(folder)
        deb = build_package(build, work / "deb")
        version, depends = field(deb, "Version"), field(deb, "Depends")
        print(f"package {deb.name}, version {version}\nDepends: {depends}", flush=True)
        check_lintian(deb)

        root = work / "root"
        extracted = run(["dpkg-deb", "--extract", str(deb), str(root)])
        check(extracted.returncode == 0, "dpkg-deb --extract: " + extracted.stderr)
        check_hardening(root)
        program_name = check_desktop_files(root, version)
        program = next((root / folder / program_name for folder in ("usr/games", "usr/bin")
                        if program_name and (root / folder / program_name).is_file()), None)
        if program is not None:
            settings = work / "settings"
            settings.mkdir()
            check_answers_without_display(program, version, str(settings))
            check_start_and_dependencies(program, root, depends, field(deb, "Recommends"),
                                         str(settings), work)
        check_cmake_install(build, work)
    print(f"{'FAILED' if failures else 'passed'}: {len(failures)} problems with the package")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
