# Measures one WAVE file for bench/voix.sh.
# Arguments: file, what ("formants" or "hauteur" or "intensite")
form Mesure
    sentence fichier
    word quoi formants
endform
son = Read from file: fichier$
duree = Get total duration
if quoi$ = "formants"
    # The middle of the loud part: where the intensity stays within 6 dB of its peak.
    selectObject: son
    intensite = To Intensity: 100, 0, "yes"
    crete = Get maximum: 0, 0, "parabolic"
    n = Get number of frames
    premier = 0
    dernier = 0
    for i to n
        v = Get value in frame: i
        if v > crete - 6
            if premier = 0
                premier = Get time from frame number: i
            endif
            dernier = Get time from frame number: i
        endif
    endfor
    t = (premier + dernier) / 2
    selectObject: son
    formant = To Formant (burg): 0, 5, 5000, 0.025, 50
    f1 = Get value at time: 1, t, "hertz", "linear"
    f2 = Get value at time: 2, t, "hertz", "linear"
    writeInfoLine: fixed$(f1, 0), " ", fixed$(f2, 0)
elsif quoi$ = "hauteur"
    selectObject: son
    pitch = To Pitch: 0, 50, 400
    f0 = Get quantile: 0, 0, 0.5, "Hertz"
    writeInfoLine: fixed$(f0, 1)
else
    selectObject: son
    rms = Get root-mean-square: 0, 0
    writeInfoLine: fixed$(20 * log10(rms), 2)
endif
