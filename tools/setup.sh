# Installs what ./dev needs and is missing. Sourced by ./dev.

packages=(
    # Building
    clang-19 libclang-rt-19-dev cmake ninja-build ccache mold git
    # Qt
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-websockets-dev
    qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libgl1-mesa-dri
    qml6-module-qtqml{,-models,-workerscript}
    qml6-module-qtquick{,-window,-controls,-templates,-layouts,-shapes,-particles,-dialogs}
    qml6-module-qt-labs-folderlistmodel
    gstreamer1.0-plugins-{base,good} qtkeychain-qt6-dev libqrcodegencpp-dev
    # Art
    sox libsox-fmt-mp3 librsvg2-bin fonts-inter
    # Checks and tests
    clang-format-19 clang-tidy-19 llvm-19 qt6-qmllint-plugins qt6-base-private-dev qt6-declarative-private-dev
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth zbar-tools openssl default-jdk-headless
)

fail() {
    echo "$1" >&2
    exit 1
}

install_packages() {
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        [[ -n ${PARLOUR_OWN_PACKAGES:-} ]] && return
        fail "./dev sets up Debian 12 only. Elsewhere, install the equivalents of the packages in
tools/setup.sh yourself and set PARLOUR_OWN_PACKAGES=1."
    fi

    local installed missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${packages[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "These packages are missing: ${missing[*]}
Install them as root, or install sudo, and run ./dev again."
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

install_node_modules() {
    cmp -s package-lock.json node_modules/.installed && return
    npm ci --loglevel=error || fail "npm could not install the packages that package-lock.json lists."
    cp package-lock.json node_modules/.installed
}

set_up() {
    install_packages
    install_node_modules
}
