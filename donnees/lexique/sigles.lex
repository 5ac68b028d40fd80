# Acronyms said as words, and lower-case acronyms and codes that are
# spelled (the engine spells words in capitals by itself).
#
# word  IPA (broad, as French speakers say it)  [# comment]

acpi      a se pe i
adami     adami
adn       a de ɛn
aes       a ø ɛs
afnor     afnɔʁ
afp       a ɛf pe
afpa      afpa
alena     alena
alstom    alstɔm
amd       a ɛm de
anpe      a ɛn pe ø
anssi     ansi
aol       a o ɛl
apec      apɛk
api       a pe i
apl       a pe ɛl
arcep     aʁsɛp
arcom     aʁkɔm
areva     aʁeva
arn       a ɛʁ ɛn
arpanet   aʁpanɛt
asean     azean
asp       a ɛs pe
assedic   asedik
aws       a dubləve ɛs
bbc       be be se
bce       be se ø
berd      bɛʁd
bios      bjɔs
bit       bit
bmw       be ɛm dubləve
brics     bʁiks
bts       be te ɛs
cac       kak
cd-rom    sedeʁɔm
cdd       se de de
cdi       se de i
cdrom     sedeʁɔm
cedeao    sedeao
cel       sɛl
ceo       si i o
cern      sɛʁn
cgi       se ʒe i
cia       se i a
cio       se i o
cli       se ɛl i
cmjn      se ɛm ʒi ɛn
cnam      knam
cned      knɛd
cnil      knil
cnn       se ɛn ɛn
cnous     knus
cnrs      se ɛn ɛʁ ɛs
codevi    kɔdevi
covid     kɔvid
cpu       se pe y
credoc    kʁedɔk
creps     kʁɛps
crm       se ɛʁ ɛm
crous     kʁus
crud      kʁœd
csa       se ɛs a
css       se ɛs ɛs
cto       si ti o
daech     daɛʃ
dalf      dalf
ddass     das
deug      døɡ
dgse      de ʒe ɛs ø
dhcp      de aʃ se pe
dji       de ʒi aj
dm        de ɛm
dns       de ɛn ɛs
drac      dʁak
dreal     dʁeal
drh       de ɛʁ aʃ
dut       de y te
dvd       deve de
dvd-rom   devedeʁɔm
dvi       de ve i
edf       ø de ɛf
edhec     edɛk
ehpad     epad
ena       ena
enac      enak
engie     ɑ̃ʒi
ensimag   ɛnsimaɡ
epita     epita
epitech   epitɛk
erasmus   eʁasmys
erp       ø ɛʁ pe
esa       eza
essec     esɛk
esso      eso
eta       eta
euratom   øʁatɔm
eurl      œʁl
eurostat  øʁɔstat
fao       fao
farc      faʁk
fbi       ɛf be i
fc        ɛf se
fmi       ɛf ɛm i
fnac      fnak
fps       ɛf pe ɛs
gafa      ɡafa
gafam     ɡafam
gdf       ʒe de ɛf
gign      ʒe i ʒe ɛn
gnome     ɡnom
gnu       ɡny
gps       ʒe pe ɛs
gpt       ʒe pe te
gpu       ʒe pe y
greta     ɡʁeta
gsm       ʒe ɛs ɛm
hdd       aʃ de de
hdmi      aʃ de ɛm i
hlm       aʃ ɛl ɛm
hp        aʃ pe
hsbc      aʃ ɛs be se
ht        aʃ te
html      aʃ te ɛm ɛl
http      aʃ te te pe
https     aʃ te te pe ɛs
ia        i a
ibm       i be ɛm
icq       i se ky
ifi       ifi
ifop      ifɔp
imap      imap
imei      imɛj
ina       ina
ined      inɛd
ing       i ɛn ʒe
inpi      inpi
inra      inʁa
inrae     inʁa
inria     inʁija
insa      insa
insead    insead
insee     inse
insep     insɛp
inserm    insɛʁm
iOS       ajoɛs
ios       ajoɛs
iot       i o te
ip        i pe
ipados    ajpadoɛs
ipsos     ipsɔs
ipv       i pe ve
ira       iʁa
irc       i ɛʁ se
irm       i ɛʁ ɛm
isep      izɛp
iut       i y te
jbl       ʒi be ɛl
jsp       ʒi ɛs pe
kfc       ka ɛf se
kgb       ka ʒe be
kpi       ka pe i
lan       lan
lcd       ɛl se de
ldap      ɛl de a pe
led       lɛd
lg        ɛl ʒe
lgbt      ɛl ʒe be te
lidar     lidaʁ
lte       ɛl te ø
mac       mak
macOS     makoɛs
macos     makoɛs
maser     mazɛʁ
mba       ɛm be a
mdr       ɛm de ɛʁ
medef     medɛf
mercosur  mɛʁkɔsyʁ
mms       ɛm ɛm ɛs
mp        ɛm pe
msn       ɛm ɛs ɛn
mvc       ɛm ve se
nas       nas
nat       nat
nato      nato
nba       ɛn be a
nec       nɛk
nimby     nimbi
nvme      ɛn ve ɛm ø
ocr       o se ɛʁ
ogm       o ʒe ɛm
oled      olɛd
omc       o ɛm se
oms       o ɛm ɛs
ong       o ɛn ʒe
onisep    ɔnizɛp
opa       o pe a
opep      ɔpɛp
orano     ɔʁano
orl       o ɛʁ ɛl
orm       o ɛʁ ɛm
ortf      o ɛʁ te ɛf
ovh       o ve aʃ
pac       pak
pacs      paks
pc        pe se
pci       pe se i
pcie      pe se i ø
pdg       pe de ʒe
pel       pɛl
PhD       pe aʃ de
phd       pe aʃ de
pib       pe i be
pme       pe ɛm ø
pnb       pe ɛn be
posix     pɔziks
psg       pe ɛs ʒe
ptdr      pe te de ɛʁ
puk       pyk
qa        ky a
qr        ky ɛʁ
ram       ʁam
ratp      ɛʁ a te pe
rdv       ʁɑ̃devu
rer       ɛʁ ø ɛʁ
rfi       ɛʁ ɛf i
rgb       ɛʁ ʒe be
rmi       ɛʁ ɛm i
rom       ʁɔm
rsa       ɛʁ ɛs a
rtfm      ɛʁ te ɛf ɛm
rtt       ɛʁ te te
sacem     sasɛm
sarl      saʁl
sata      sata
schengen  ʃɛnɡɛn
scop      skɔp
scsi      skyzi
sdf       ɛs de ɛf
sdk       ɛs de ka
sha       ʃa
sicav     sikav
sim       sim
siren     siʁɛn
siret     siʁɛt
sla       ɛs ɛl a
sms       ɛs ɛm ɛs
smtp      ɛs ɛm te pe
smur      smyʁ
sncf      ɛs ɛn se ɛf
snes      snɛs
sofres    sɔfʁɛs
sonar     sɔnaʁ
sql       ɛs ky ɛl
sras      sʁas
ssd       ɛs ɛs de
ssl       ɛs ɛs ɛl
stp       siltəplɛ
supaero   sypaeʁo
supelec   sypelɛk
tcp       te se pe
tdd       te de de
tgv       te ʒe ve
thales    talɛs
tisseo    tiseo
tls       te ɛl ɛs
toefl     tɔfɛl
toeic     tɔik
tpe       te pe ø
tsmc      te ɛs ɛm se
ttc       te te se
tva       te ve a
tvos      teveoɛs
udp       y de pe
uefa      ɥefa
uefi      y ø ɛf i
uemoa     yemoa
ufr       y ɛf ɛʁ
unedic    ynedik
unef      ynɛf
unhcr     y ɛn aʃ se ɛʁ
unrwa     ynʁwa
unsa      ynsa
uri       y ɛʁ i
url       y ɛʁ ɛl
usb       y ɛs be
usep      yzɛp
utf       y te ɛf
ux        y iks
veolia    veɔlja
vga       ve ʒe a
vih       ve i aʃ
vpn       ve pe ɛn
wan       wan
watchos   wɔtʃoɛs
wlan      dubləve lan
wtf       dubləve te ɛf
zad       zad
zep       zɛp
zup       zyp
