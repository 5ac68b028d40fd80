# Measures one WAVE file for bench/voix.sh.
# Arguments: file, what ("formants", "voyelles", "impulsions", "hauteur" or "intensite")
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
elsif quoi$ = "voyelles"
    # Every voiced stretch longer than 30 ms: start, end, F1 and F2 at its middle.
    selectObject: son
    formant = To Formant (burg): 0, 5, 5000, 0.025, 50
    selectObject: son
    impulsions = To PointProcess (periodic, cc): 60, 300
    grille = To TextGrid (vuv): 0.02, 0.01
    n = Get number of intervals: 1
    writeInfo: ""
    for i to n
        selectObject: grille
        etiquette$ = Get label of interval: 1, i
        debut = Get start time of interval: 1, i
        fin = Get end time of interval: 1, i
        if etiquette$ = "V" and fin - debut > 0.03
            selectObject: formant
            f1 = Get value at time: 1, (debut + fin) / 2, "hertz", "linear"
            f2 = Get value at time: 2, (debut + fin) / 2, "hertz", "linear"
            appendInfoLine: fixed$(debut, 3), " ", fixed$(fin, 3), " ", fixed$(f1, 0), " ", fixed$(f2, 0)
        endif
    endfor
elsif quoi$ = "impulsions"
    # Glottal pulse times, one a line.
    selectObject: son
    impulsions = To PointProcess (periodic, cc): 50, 400
    n = Get number of points
    writeInfo: ""
    for i to n
        t = Get time from index: i
        appendInfoLine: fixed$(t, 5)
    endfor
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
