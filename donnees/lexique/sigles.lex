# Acronyms said as words, and lower-case acronyms and codes that are
# spelled (the engine spells words in capitals by itself).
#
# word  IPA (broad, as French speakers say it)  [# comment]

abi       a be i
acpi      a se pe i
adami     adami
adn       a de ɛn
aele      a ø ɛl ø
aes       a ø ɛs
afnor     afnɔʁ
afp       a ɛf pe
afpa      afpa
agpl      a ʒe pe ɛl
ahci      a aʃ se i
ald       a ɛl de
alena     alena
alstom    alstɔm
amd       a ɛm de
amoa      a ɛm o a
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
arp       aʁp
arpanet   aʁpanɛt
ARS       a ɛʁ ɛs
asap      azap
asean     azean
asp       a ɛs pe
assedic   asedik
avc       a ve se
aws       a dubləve ɛs
bbc       be be se
bce       be se ø
bep       be ø pe
bepc      be ø pe se
berd      bɛʁd
bios      bjɔs
bit       bit
bmw       be ɛm dubləve
brics     bʁiks
bts       be te ɛs
cac       kak
CAP       se a pe
CAPES     kapɛs
cd-rom    sedeʁɔm
cdd       se de de
cdi       se de i
cdrom     sedeʁɔm
cedeao    sedeao
cee       se ø ø
cel       sɛl
ceo       si i o
cern      sɛʁn
cfa       se ɛf a
cfe       se ɛf ø
cgi       se ʒe i
cgroup    se ɡʁup
CHU       se aʃ y
cia       se i a
cic       se i se
cidr      se i de ɛʁ
cio       se i o
cli       se ɛl i
cmjn      se ɛm ʒi ɛn
cmu       se ɛm y
cnam      knam
cned      knɛd
cnes      knɛs
cnil      knil
cnn       se ɛn ɛn
cnous     knus
cnrs      se ɛn ɛʁ ɛs
codevi    kɔdevi
covid     kɔvid
cpam      se pam
cpe       se pe ø
cpge      se pe ʒe ø
cpme      se pe ɛm ø
cpu       se pe y
credoc    kʁedɔk
creps     kʁɛps
crm       se ɛʁ ɛm
crous     kʁus
crud      kʁœd
csa       se ɛs a
csirt     se ɛs i ɛʁ te
css       se ɛs ɛs
cto       si ti o
daech     daɛʃ
dalf      dalf
ddass     das
ddos      de dɔs
dea       de ø a
dess      de ø ɛs ɛs
deug      døɡ
devfs     dɛv ɛf ɛs
devpts    dɛv pe te ɛs
dgse      de ʒe ɛs ø
dhcp      de aʃ se pe
dicom     dikɔm
dji       de ʒi aj
dm        de ɛm
dma       de ɛm a
dns       de ɛn ɛs
DOM       dɔm
DOM-TOM   dɔmtɔm
dpe       de pe ø
dpo       de pe o
drac      dʁak
dreal     dʁeal
drh       de ɛʁ aʃ
dsa       de ɛs a
dsi       de ɛs i
dut       de y te
dvd       deve de
dvd-rom   devedeʁɔm
dvi       de ve i
ecdsa     ø se de ɛs a
ects      ø se te ɛs
edf       ø de ɛf
edhec     edɛk
eelv      ø ø ɛl ve
efi       ø ɛf i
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
esn       ø ɛs ɛn
essec     esɛk
esso      eso
eta       eta
etf       ø te ɛf
euratom   øʁatɔm
eurl      œʁl
eurostat  øʁɔstat
ext       ɛkst
FAI       ɛf a i
fao       fao
farc      faʁk
fbi       ɛf be i
fc        ɛf se
fed       fɛd
fmi       ɛf ɛm i
fnac      fnak
fnsea     ɛf ɛn ɛs ø a
fps       ɛf pe ɛs
fsu       ɛf ɛs y
gafa      ɡafa
gafam     ɡafam
gdf       ʒe de ɛf
gign      ʒe i ʒe ɛn
gnome     ɡnom
gnu       ɡny
gpa       ʒe pe a
gps       ʒe pe ɛs
gpt       ʒe pe te
gpu       ʒe pe y
greta     ɡʁeta
gsm       ʒe ɛs ɛm
hdd       aʃ de de
hdmi      aʃ de ɛm i
hec       aʃ ø se
hid       aʃ i de
hlm       aʃ ɛl ɛm
hmac      aʃ mak
hp        aʃ pe
hsbc      aʃ ɛs be se
ht        aʃ te
html      aʃ te ɛm ɛl
http      aʃ te te pe
https     aʃ te te pe ɛs
ia        i a
iaas      i a a ɛs
iae       i a ø
iam       i a ɛm
ibm       i be ɛm
icmp      i se ɛm pe
icq       i se ky
IDE       i de ø
iep       i ø pe
ietf      i ø te ɛf
ifi       ifi
ifop      ifɔp
ihm       i aʃ ɛm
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
ipc       i pe se
ips       i pe ɛs
ipsec     i pe sɛk
ipsos     ipsɔs
ipv       i pe ve
ira       iʁa
irc       i ɛʁ se
irm       i ɛʁ ɛm
irq       i ɛʁ ky
iscsi     i skyzi
isep      izɛp
isf       i ɛs ɛf
isp       i ɛs pe
ist       i ɛs te
iut       i y te
jbl       ʒi be ɛl
jsp       ʒi ɛs pe
kfc       ka ɛf se
kgb       ka ʒe be
kpi       ka pe i
lan       lan
lcd       ɛl se de
lci       ɛl se i
ldap      ɛl de a pe
led       lɛd
lfi       ɛl ɛf i
lg        ɛl ʒe
lgbt      ɛl ʒe be te
lidar     lidaʁ
lte       ɛl te ø
maaf      maf
mac       mak
macOS     makoɛs
macos     makoɛs
maif      majf
maser     mazɛʁ
mba       ɛm be a
mdr       ɛm de ɛʁ
medef     medɛf
mercosur  mɛʁkɔsyʁ
mgen      ɛm ʒe ø ɛn
MIT       ɛm i te
mma       ɛm ɛm a
mms       ɛm ɛm ɛs
moa       ɛm o a
moe       ɛm o ø
mp        ɛm pe
msn       ɛm ɛs ɛn
mtu       ɛm te y
mvc       ɛm ve se
namespace nɛmspɛs
nas       nas
nat       nat
nato      nato
nba       ɛn be a
nec       nɛk
nimby     nimbi
nis       ɛn i ɛs
npa       ɛn pe a
nvme      ɛn ve ɛm ø
ocde      o se de ø
ocr       o se ɛʁ
ogm       o ʒe ɛm
OIT       o i te
oled      olɛd
omc       o ɛm se
oms       o ɛm ɛs
onf       o ɛn ɛf
ong       o ɛn ʒe
onisep    ɔnizɛp
opa       o pe a
opcvm     o pe se ve ɛm
opep      ɔpɛp
opj       o pe ʒi
orano     ɔʁano
orl       o ɛʁ ɛl
orm       o ɛʁ ɛm
ortf      o ɛʁ te ɛf
OS        o ɛs
otp       o te pe
oua       o y a
ovh       o ve aʃ
paas      pas
pac       pak
pacs      paks
pc        pe se
pci       pe se i
pcie      pe se i ø
pdg       pe de ʒe
pea       pe ø a
pel       pɛl
pem       pe ø ɛm
PhD       pe aʃ de
phd       pe aʃ de
pib       pe i be
PIN       pin
pki       pe ka i
PLU       pe ɛl y
pma       pe ɛm a
pme       pe ɛm ø
pmi       pe ɛm i
pnb       pe ɛn be
pnud      pnyd
posix     pɔziks
procfs    pʁɔk ɛf ɛs
psg       pe ɛs ʒe
ptdr      pe te de ɛʁ
puk       pyk
qa        ky a
qos       ky o ɛs
qr        ky ɛʁ
ram       ʁam
RAS       ɛʁ a ɛs
ratp      ɛʁ a te pe
rca       ɛʁ se a
rda       ɛʁ de a
rdv       ʁɑ̃devu
rer       ɛʁ ø ɛʁ
rest      ʁɛst
rfa       ɛʁ ɛf a
rfi       ɛʁ ɛf i
rgb       ɛʁ ʒe be
rmi       ɛʁ ɛm i
rom       ʁɔm
rsa       ɛʁ ɛs a
rssi      ɛʁ ɛs ɛs i
rte       ɛʁ te ø
rtfm      ɛʁ te ɛf ɛm
rtt       ɛʁ te te
saas      sas
sacem     sasɛm
sarl      saʁl
sata      sata
sav       ɛs a ve
schengen  ʃɛnɡɛn
scop      skɔp
scsi      skyzi
sdf       ɛs de ɛf
sdk       ɛs de ka
selinux   ɛs ø linuks
seo       ɛs ø o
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
ssid      ɛs ɛs i de
ssii      ɛs ɛs i i
ssl       ɛs ɛs ɛl
sso       ɛs ɛs o
stp       siltəplɛ
supaero   sypaeʁo
supelec   sypelɛk
suv       ɛs y ve
sysfs     sis ɛf ɛs
tcp       te se pe
tdd       te de de
TER       te ø ɛʁ
tgi       te ʒe i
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
ua        y a
udf       y de ɛf
udi       y de i
udp       y de pe
ue        y ø
uefa      ɥefa
uefi      y ø ɛf i
uemoa     yemoa
ufc       y ɛf se
ufr       y ɛf ɛʁ
ui        y i
uk        y ka
uml       y ɛm ɛl
ump       y ɛm pe
unedic    ynedik
unef      ynɛf
unhcr     y ɛn aʃ se ɛʁ
unrwa     ynʁwa
unsa      ynsa
uri       y ɛʁ i
url       y ɛʁ ɛl
USA       y ɛs a
usb       y ɛs be
usep      yzɛp
utf       y te ɛf
ux        y iks
veolia    veɔlja
vfat      ve fat
vga       ve ʒe a
vih       ve i aʃ
VLAN      ve lan
vpn       ve pe ɛn
wan       wan
watchos   wɔtʃoɛs
wep       wɛp
wlan      dubləve lan
wpa       dubləve pe a
wtf       dubləve te ɛf
zad       zad
zep       zɛp
zup       zyp
