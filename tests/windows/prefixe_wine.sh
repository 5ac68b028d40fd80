# Sourced by the Wine tests: a Wine prefix of their own, made once and kept
# (creating one takes several seconds), with PulseAudio as its only audio
# driver (no probing of absent ALSA cards). It lives in BUILD_WIN64/wine,
# or where VOCANE_WINEPREFIX says (CI keeps it across runs that way).
#
#   prefixe_preparer BUILD_WIN64   exports WINEPREFIX and WINEDEBUG=-all

wine=/usr/lib/wine/wine64

prefixe_preparer() {
    if [ -n "${VOCANE_WINEPREFIX:-}" ]; then
        mkdir -p "$VOCANE_WINEPREFIX"
        WINEPREFIX="$(cd "$VOCANE_WINEPREFIX" && pwd)"
    else
        WINEPREFIX="$(cd "$1" && pwd)/wine/prefixe"
    fi
    WINEDEBUG=-all
    export WINEPREFIX WINEDEBUG
    if [ ! -f "$WINEPREFIX/.vocane-pret" ]; then
        echo "Preparing the Wine prefix $WINEPREFIX (once)"
        mkdir -p "$WINEPREFIX"
        "$wine" wineboot -i >/dev/null 2>&1 || true
        "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d pulse /f >/dev/null 2>&1 || true
        /usr/lib/wine/wineserver -w 2>/dev/null || true
        touch "$WINEPREFIX/.vocane-pret"
    fi
}

prefixe_arreter() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
}
