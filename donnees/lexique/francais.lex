# French words that the letter rules misread, said the same in every
# context. A word whose reading depends on the word before or after it
# (homographs such as "couvent", "os", "est", "plus", "tous"; liaison forms;
# number words and the words the normalisation stage writes) stays in
# langue/exceptions.regles. The regular plural (word + s) is found without
# being written.
#
# word  IPA  [+liaison]

# -- h aspiré: no liaison, no elision ------------------------------------------
hache        'aʃ
haine        'ɛn
hall         'ɔl
halles       'al
halte        'alt
hamac        'amak
hamburger    'ɑ̃bœʁɡœʁ
hameau       'amo
hameaux      'amo
hamster      'amstɛʁ
hanche       'ɑ̃ʃ
handicap     'ɑ̃dikap
hangar       'ɑ̃ɡaʁ
hareng       'aʁɑ̃
haricot      'aʁiko
harpe        'aʁp
hasard       'azaʁ
hâte         'ɑt
hausse       'os
haut         'o
haute        'ot
hauteur      'otœʁ
héron        'eʁɔ̃
héros        'eʁo
hérisson     'eʁisɔ̃
hêtre        'ɛtʁ
hibou        'ibu
hiboux       'ibu
hockey       'ɔkɛ
hollandais   'ɔlɑ̃dɛ
hollandaise  'ɔlɑ̃dɛz
hollande     'ɔlɑ̃d
homard       'ɔmaʁ
honte        'ɔ̃t
hoquet       'ɔkɛ
horde        'ɔʁd
hors         'ɔʁ
housse       'us
hublot       'yblo
hurler       'yʁle
hutte        'yt

# -- a final consonant said or silent against the letter rules -----------------
aspect       aspɛ
bœufs        bø
bus          bys
but          byt
cap          kap
cassis       kasis
cerf         sɛʁ
clef         kle
corps        kɔʁ
doigt        dwa
estomac      ɛstɔma
fils         fis
fusil        fyzi
gentil       ʒɑ̃ti
hélas        elas
lys          lis
net          nɛt
œufs         ø
ouest        wɛst
ours         uʁs
outil        uti
plomb        plɔ̃
respect      ʁɛspɛ
sens         sɑ̃s
sud          syd
tabac        taba
test         tɛst
# -us, -is, -os, -as said with their s
airbus       ɛʁbys
autobus      ɔtɔbys
bis          bis
bonus        bɔnys
cactus       kaktys
campus       kɑ̃pys
consensus    kɔ̃sɛ̃sys
maïs         mais
prospectus   pʁɔspɛktys
rébus        ʁebys
tennis       tenis
terminus     tɛʁminys
virus        viʁys
# -er said ɛʁ
amer         amɛʁ
cancer       kɑ̃sɛʁ
cher         ʃɛʁ
cuiller      kɥijɛʁ
enfer        ɑ̃fɛʁ
éther        etɛʁ
fer          fɛʁ
fier         fjɛʁ
hier         jɛʁ
hiver        ivɛʁ
joker        ʒɔkɛʁ
leader       lidœʁ
manager      manadʒœʁ
master       mastɛʁ
mer          mɛʁ
poker        pɔkɛʁ
reporter     ʁəpɔʁtɛʁ
revolver     ʁevɔlvɛʁ
super        sypɛʁ
vers         vɛʁ

# -- -ent: nouns, adjectives and adverbs, and verbs the rules take for them -----
absent       apsɑ̃
accent       aksɑ̃
aiment       ɛm
client       klijɑ̃
dorment      dɔʁm
gradient     ɡʁadjɑ̃
inconvénient ɛ̃kɔ̃venjɑ̃
ingrédient   ɛ̃ɡʁedjɑ̃
innocent     inɔsɑ̃
lent         lɑ̃
orient       ɔʁjɑ̃
parent       paʁɑ̃
patient      pasjɑ̃
quotient     kɔsjɑ̃
récipient    ʁesipjɑ̃
serpent      sɛʁpɑ̃
souvent      suvɑ̃
talent       talɑ̃
vent         vɑ̃
vraiment     vʁɛmɑ̃

# -- vowels, qu, ch, gn, and the rest --------------------------------------------
adéquat      adekwa
album        albɔm
anaïs        anais
aquarium     akwaʁjɔm
aquatique    akwatik
archaïque    aʁkaik
archange     aʁkɑ̃ʒ
automne      otɔn
bunker       bunkɛʁ
chaos        kao
christ       kʁist
clown        klun
cratère      kʁatɛʁ
cuillère     kɥijɛʁ
dehors       dəɔʁ
dessous      dəsu
dessus       dəsy
écho         eko
ennemi       ɛnmi
ennui        ɑ̃nɥi
équateur     ekwatœʁ
équation     ekwasjɔ̃
équidistant  ekɥidistɑ̃
établi       etabli
eu           y
eue          y
eus          y
examen       ɛɡzamɛ̃
faisait      fəzɛ
faisant      fəzɑ̃
faisons      fəzɔ̃
faon         fɑ̃
femme        fam
jésus        ʒezy
laon         lɑ̃
lille        lil
longtemps    lɔ̃tɑ̃
magnum       maɡnɔm
médecin      medsɛ̃
œil          œj
oignon       ɔɲɔ̃
orchestral   ɔʁkɛstʁal
orchestre    ɔʁkɛstʁ
orchidée     ɔʁkide
paon         pɑ̃
parfum       paʁfœ̃
psychologie  psikɔlɔʒi
quartz       kwaʁts
ressembler   ʁəsɑ̃ble
saône        son
square       skwaʁ
taon         tɑ̃
villeneuve   vilnœv
yaourt       jauʁt

# -- English words of daily French -------------------------------------------------
email        imɛl
e-mail       imɛl
football     futbɔl
footing      futiŋ
internet     ɛ̃tɛʁnɛt
mail         mɛl
pizza        pidza
podcast      pɔdkast
shopping     ʃɔpiŋ
smartphone   smaʁtfɔn
web          wɛb
week-end     wikɛnd
