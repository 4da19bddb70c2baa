# SPDX-License-Identifier: MIT
# Sourced by ./run and ./test: installs the Debian packages that are missing, and nothing else.

# Prints the packages of "$@" that dpkg does not list as installed.
missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
            || echo "$package"
    done
}

ensure_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    local apt=(apt-get)
    [ "$(id -u)" -eq 0 ] || apt=(sudo apt-get)
    echo "Installing: $missing"
    # A fresh machine's package lists may be empty, so update first.
    "${apt[@]}" update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends $missing
}

# qt6-l10n-tools: lrelease compiles the translations into the program; libarchive-dev unpacks the
# tools' archives; libfontconfig-dev: the program sets fontconfig up early, on a thread.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libvulkan-dev qt6-l10n-tools libarchive-dev
                libfontconfig-dev)
# What the program uses at run time besides its libraries: the fonts its windows are laid out in, and
# Qt's own translations, which it loads beside its own (the save dialog's buttons), and gpgv, which
# checks the signature of the yt-dlp it downloads.
RUN_PACKAGES=(fonts-dejavu-core qt6-translations-l10n gpgv libarchive13)
# What packaging/make-deb adds: CPack's Debian generator reads dependencies with dpkg-shlibdeps and
# finds the programs with file; dpkg-buildflags gives Debian's hardening flags.
DEB_PACKAGES=(dpkg-dev file)
# What the tests add to a build: GoogleTest, ffmpeg for the video service's streams and the audio
# checks, gpg, which signs the tests' own tool releases, python3, which packs them, openssl, which makes the certificate of the tests' https server, yt-dlp, which the tests run against web servers of their own on 127.0.0.1, the fonts the window tests measure, a D-Bus daemon for a private session bus, and the
# checkers of the menu entry, the AppStream metadata, the manual pages and the Debian package; lupdate
# (qt6-l10n-tools) checks that the translations hold every text; clang-tidy checks the code and
# clang-format the layout of the C++ files.
TEST_PACKAGES=(googletest libgtest-dev ffmpeg yt-dlp gpg openssl python3 "${RUN_PACKAGES[@]}" dbus-daemon
               desktop-file-utils appstream groff-base man-db lintian "${DEB_PACKAGES[@]}" clang-tidy
               clang-format)

# Configures (once) and builds the given targets, or everything, in the given folder. With
# WARNINGS_AS_ERRORS=ON (as ./test sets it), a compiler warning fails the build, in a folder
# configured before as well.
build_project() {
    local dir=$1; shift
    local flags=(-DCMAKE_BUILD_TYPE=Release)
    [ -n "${SANITIZE:-}" ] && flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON)
    [ "${WARNINGS_AS_ERRORS:-}" = ON ] && flags+=(-DWARNINGS_AS_ERRORS=ON)
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" "${flags[@]}"
    elif [ "${WARNINGS_AS_ERRORS:-}" = ON ] && ! grep -qx 'WARNINGS_AS_ERRORS:BOOL=ON' "$dir/CMakeCache.txt"; then
        cmake -S . -B "$dir" -DWARNINGS_AS_ERRORS=ON
    fi
    cmake --build "$dir" -j "$(nproc)" "$@"
}
