# Draws the pitch tracks of four sound files (Vocane above espeak-ng, for two
# sentences) into one PNG picture.
form image
  sentence v1 v1.wav
  sentence e1 e1.wav
  sentence v2 v2.wav
  sentence e2 e2.wav
  sentence t1 phrase 1
  sentence t2 phrase 2
  sentence sortie prosodie.png
endform
Erase all
Font size: 10
fichiers$# = {v1$, e1$, v2$, e2$}
titres$# = {"Vocane: " + t1$, "espeak-ng: " + t1$, "Vocane: " + t2$, "espeak-ng: " + t2$}
for k to 4
  x = ((k - 1) div 2) * 5
  y = ((k - 1) mod 2) * 2.5
  Select outer viewport: x, x + 5, y, y + 2.5
  s = Read from file: fichiers$#[k]
  p = To Pitch: 0.01, 60, 350
  Draw: 0, 0, 60, 250, "yes"
  Text top: "no", titres$#[k]
  removeObject: s, p
endfor
Select outer viewport: 0, 10, 0, 5
Save as 300-dpi PNG file: sortie$
