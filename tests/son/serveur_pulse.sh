# Sourced by the scripts that need a sound server: a private PulseAudio with
# a null sink named vocane_nul, which ALSA's default device reaches through
# libasound2-plugins, kept running by a stream of silence.
#
#   serveur_demarrer DIR   starts it, its sockets in DIR; exports the
#                          variables that make clients find it
#   serveur_arreter        stops what serveur_demarrer started

serveur_pid=""
serveur_silence=""

serveur_disponible() {
    for outil in pulseaudio pactl parec pacat; do
        command -v "$outil" >/dev/null 2>&1 || { echo "$outil not found (Debian: pulseaudio pulseaudio-utils libasound2-plugins)"; return 1; }
    done
    if [ ! -f /usr/share/alsa/alsa.conf.d/pulse.conf ] && [ ! -f /etc/alsa/conf.d/99-pulse.conf ]; then
        echo "ALSA's default device does not go to PulseAudio (Debian: pulseaudio, libasound2-plugins)"
        return 1
    fi
}

serveur_demarrer() {
    export XDG_RUNTIME_DIR="$1"
    export HOME="$1"
    export PULSE_RUNTIME_PATH="$1/pulse"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=false \
        -L module-native-protocol-unix \
        -L "module-null-sink sink_name=vocane_nul" \
        >"$1/serveur.log" 2>&1 &
    serveur_pid=$!
    i=0
    until pactl info >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -gt 50 ]; then
            echo "PulseAudio did not start:"; cat "$1/serveur.log"; return 1
        fi
        sleep 0.1
    done
    pactl set-default-sink vocane_nul
    # An idle null sink renders seconds of audio at a time and its monitor
    # stalls when a stream starts; a stream of silence keeps it running at a
    # low latency, as a sound card always does. Zeros add nothing to what
    # the monitor records.
    pacat -p --raw --latency-msec=20 --rate=10000 --channels=1 --format=s16le </dev/zero &
    serveur_silence=$!
    sleep 0.5
}

serveur_arreter() {
    if [ -n "$serveur_silence" ]; then kill "$serveur_silence" 2>/dev/null || true; fi
    if [ -n "$serveur_pid" ]; then kill "$serveur_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    serveur_silence=""
    serveur_pid=""
}
