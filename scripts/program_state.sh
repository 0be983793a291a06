# Sourced by the scripts: whether the program's build and its install are
# current, and the program's build. A program build leaves a stamp file behind.
prefix=/opt/vexaro
entry=/usr/share/applications/vexaro.desktop
link=/usr/local/bin/vexaro
# Where the install is looked for: the system, or a staging folder (DESTDIR).
root=
stamp=build/.program-built

# No file outside the tests and the build is newer than the last program build.
build_is_current() {
  [ -f "$stamp" ] && [ -x build/bin/vexaro ] && [ -x build/bin/ffmpeg ] || return 1
  [ -z "$(find . \( -path ./build -o -path ./.git -o -path ./tests \) -prune \
            -o -newer "$stamp" -print -quit)" ]
}

# The installed files are the built ones (each diff compares every file given
# with the one of the same name in the folder), with the link and the entry.
installed_is_current() {
  diff -q --to-file="$root$prefix/bin" build/bin/vexaro build/bin/ffmpeg >/dev/null 2>&1 || return 1
  diff -q --to-file="$root$prefix/Resources" build/Resources/* >/dev/null 2>&1 || return 1
  [ "$(readlink "$root$link")" = "$prefix/bin/vexaro" ] || return 1
  grep -qx "Exec=$prefix/bin/vexaro %F" "$root$entry" 2>/dev/null || return 1
  [ "$(grep '^MimeType=' "$root$entry")" = "$(grep '^MimeType=' desktop/vexaro.desktop.in)" ]
}

# Builds the program (the executable, its converter tool and pictures) when a
# file it is built from changed. Files changed while it builds are seen next time.
build_program_if_changed() {
  build_is_current && return 0
  mkdir -p build && touch "$stamp.new"
  scripts/setup.sh vexaro
  mv "$stamp.new" "$stamp"
}
