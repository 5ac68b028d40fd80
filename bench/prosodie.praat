# Prints "time F0" for every voiced 10 ms frame of a sound file.
form f0
  sentence fichier x.wav
endform
s = Read from file: fichier$
p = To Pitch: 0.01, 60, 350
n = Get number of frames
for i to n
  t = Get time from frame number: i
  f = Get value in frame: i, "Hertz"
  if f <> undefined
    appendInfoLine: fixed$(t, 3), " ", fixed$(f, 2)
  endif
endfor
