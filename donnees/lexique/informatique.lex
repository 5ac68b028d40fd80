# Computing and free software: distributions, desktops, tools and
# commands, languages, formats, and the English words of French IT.
#
# word  IPA (broad, as French speakers say it)  [# comment]

.net                 dɔtnɛt
aac                  a a se
abiword              abiwœʁd
actionscript         akʃənskʁipt
adblock              adblɔk
add-on               adɔn
addon                adɔn
adduser              adjuzœʁ
adware               adwɛʁ
akregator            akʁeɡatœʁ
alias                aljas
alt                  alt
anacron              anakʁɔn
angular              aŋɡjulaʁ
angularjs            aŋɡjulaʁ ʒe ɛs
apfs                 a pe ɛf ɛs
apk                  a pe ka
applescript          apəlskʁipt
apt                  apt
apt-cache            apt kaʃ
apt-file             apt fajl
apt-get              apt ɡɛt
apt-mark             apt maʁk
ascii                aski
asciidoc             aski dɔk
asp.net              a ɛs pe dɔtnɛt
atom                 atɔm
atop                 atɔp
audacious            odeʃəs
aur                  a y ɛʁ
automake             otomɛk
autotools            ototuls
awesome              ɔsœm
awk                  ok
back-end             bakɛnd
back-office          bakɔfis
backdoor             bakdɔʁ
backend              bakɛnd
backlog              baklɔɡ
backspace            bakspɛs
backup               bakœp
badblocks            badblɔks
banshee              banʃi
bazaar               bazaʁ
bbox                 bebɔks
benchmark            bɛnʃmaʁk
bg                   be ʒe
bibtex               bibtɛk
bind                 bajnd
binutils             binjutils
bitbucket            bitbœkɛt
bitcoin              bitkɔjn
bitwarden            bitwɔʁdən
blender              blɛndœʁ
blkid                be ɛl ka i de
bloatware            blotwɛʁ
blockchain           blɔktʃɛn
blogger              blɔɡœʁ
bluetooth            blutus
bmp                  be ɛm pe
boot                 but
bootable             butabl
bootctl              but se te ɛl
booter               bute
bootloader           butlodœʁ
bootloop             butlup
bootstrap            butstʁap
borgbackup           bɔʁɡ bakœp
botnet               bɔtnɛt
box                  bɔks
brasero              bʁazeʁo
browser              bʁawzœʁ
btop                 betɔp
btrfs                be te ɛʁ ɛf ɛs
buffer               bœfœʁ
bug                  bœɡ
bugfix               bœɡfiks
bugtracker           bœɡtʁakœʁ
bugzilla             bœɡzila
build                bild
buildbot             bildbɔt
builder              bildœʁ
bun                  bœn
bundler              bœndlœʁ
busybox              byzibɔks
buzz                 bœz
buzzword             bœzwœʁd
byobu                bjobu
bzip                 be zip
c#                   se ʃaʁp
c++                  se plys plys
cairo-dock           kɛʁodɔk
callback             kɔlbak
caml                 kamɛl
cat                  kat
cd                   se de
cdn                  se de ɛn
celluloid            sɛlylɔjd
centos               sɛntɔs
certbot              sœʁtbɔt
cfdisk               se ɛf disk
changelog            tʃɛndʒlɔɡ
chatbot              tʃatbɔt
chatter              tʃate
chattr               ʃe atʁ
checkbox             tʃɛkbɔks
checkout             tʃɛkawt
checkpoint           tʃɛkpɔjnt
checksum             tʃɛksœm
cheese               tʃiz
cherry-pick          tʃɛʁipik
cherrytree           tʃɛʁitʁi
chgrp                ʃe ɡʁup
chm                  se aʃ ɛm
chmod                ʃe mɔd
chown                ʃe ɔn
chroot               ʃe ʁut
chsh                 se aʃ ɛs aʃ
cifs                 se i ɛf ɛs
cinnamon             sinamɔn
circleci             sœʁkœl si aj
clang                klɑ̃ɡ
claws-mail           klosmɛl
clear                kliʁ
click                klik
clojure              klɔʒuʁ
clonezilla           klonzila
cloud                klawd
cloud-computing      klawdkɔmpjutiŋ
cloud-init           klawd init
cluster              klœstœʁ
cmake                se mɛk
cmp                  se ɛm pe
cmus                 se mœs
cockpit              kɔkpit
codeblocks           kɔdblɔks
codelite             kɔdlajt
coffeescript         kɔfiskʁipt
commit               kɔmit
community            kɔmjuniti
community-manager    kɔmjunitimanadʒœʁ
computer             kɔmpjutœʁ
computing            kɔmpjutiŋ
conda                kɔnda
conntrack            kɔntʁak
container            kɔntɛnœʁ
control              kɔntʁɔl
cookie               kuki
copy-paste           kɔpipɛst
core-dump            kɔʁdœmp
coreutils            kɔʁjutils
coverity             kɔvɛʁiti
cp                   se pe
crapware             kʁapwɛʁ
cron                 kʁɔn
crontab              kʁɔntab
crowdfunding         kʁawdfœndiŋ
crowdsourcing        kʁawdsɔʁsiŋ
cryptsetup           kʁiptsɛtœp
csh                  se ɛs aʃ
csrf                 se ɛs ɛʁ ɛf
csv                  se ɛs ve
ctrl                 kɔ̃tʁɔl
cucumber             kjukœmbœʁ
cuda                 kuda
cups                 kœps
cups-pdf             kœps pe de ɛf
curl                 kœʁl
curses               kœʁsis
cvs                  se ve ɛs
cyber                sibɛʁ
cyberattaque         sibɛʁatak
cypress              sajpʁɛs
cython               sitɔn
daemon               dimɔn
darknet              daʁknɛt
darktable            daʁktɛbəl
dart                 daʁt
dashboard            daʃbɔʁd
data-center          datasɛntœʁ
datacenter           datasɛntœʁ
dataset              datasɛt
dbus                 de bys
ddrescue             de de ʁɛskju
deadline             dɛdlajn
deadlock             dɛdlɔk
debhelper            dɛbɛlpœʁ
debian               debjan
debootstrap          debutstʁap
deborphan            debɔʁfan
debug                debœɡ
debugger             debœɡœʁ
debugging            debœɡiŋ
debuild              debild
deep-learning        diplœʁniŋ
deepfake             dipfɛk
deja-dup             deʒa dup
delete               dilit
deluser              dɛljuzœʁ
deno                 deno
deployment           deplɔjmɛnt
design               dizajn
designer             dizajnœʁ
desktop              dɛsktɔp
devops               dɛvɔps
devuan               dɛvuan
df                   de ɛf
dhcpd                de aʃ se pe de
digikam              diʒikam
directx              diʁɛktiks
djvu                 de ʒe ve y
dll                  de ɛl ɛl
dm-crypt             de ɛm kʁipt
dmesg                de mɛs
dmg                  de ɛm ʒe
dmidecode            de ɛm i dekɔd
dnf                  de ɛn ɛf
dnsmasq              de ɛn ɛs mask
docbook              dɔkbuk
docker               dɔkœʁ
docker-compose       dɔkœʁ kɔmpoz
dockerfile           dɔkœʁfajl
docky                dɔki
docx                 de o se iks
dokuwiki             dokuwiki
dolphin              dɔlfin
domain               dɔmɛn
dotnet               dɔtnɛt
dovecot              dovkɔt
downgrade            dawnɡʁɛd
download             dawnlod
downstream           dawnstʁim
downtime             dawntajm
doxygen              dɔksiʒɛn
dpi                  de pe i
dpkg                 de pe ka ʒe
dpkg-reconfigure     de pe ka ʒe ʁəkɔ̃fiɡyʁ
dracut               dʁakyt
drag-and-drop        dʁaɡɛnddʁɔp
dragonfly            dʁaɡɔnflaj
driver               dʁajvœʁ
dropbox              dʁɔpbɔks
dropdown             dʁɔpdawn
dselect              desɛlɛkt
dtd                  de te de
dual-boot            djualbut
dump                 dœmp
duplicity            djuplisiti
e-book               ibuk
e-commerce           ikɔmɛʁs
e-learning           ilœʁniŋ
e-réputation         ieʁepytasjɔ̃
e-sport              ispɔʁ
ebook                ibuk
echo                 eko
eclipse              eklips
ecmascript           ɛkmaskʁipt
edubuntu             edubuntu
efibootmgr           i ɛf i but ɛm ʒe ɛʁ
egrep                eɡʁɛp
eigen                ajɡɛn
elasticsearch        elastiksœʁtʃ
electron             elɛktʁɔn
elinks               i links
elixir               eliksiʁ
emacs                imaks
embedding            ɛmbɛdiŋ
emoji                emɔdʒi
emoticon             emɔtikɔn
empathy              ɛmpasi
end                  ɛnd
endpoint             ɛndpɔjnt
enlightenment        ɑ̃lajtənmɛnt
eog                  ø o ʒe
epiphany             epifani
epub                 ipœb
erlang               ɛʁlɑ̃ɡ
escape               ɛskɛp
eslint               i ɛs lint
esport               ispɔʁ
esxi                 i ɛs iks i
etckeeper            ɛtsekipœʁ
ethernet             itœʁnɛt
ethtool              itœʁtul
evernote             ɛvœʁnot
evince               evɛ̃s
excel                ɛksɛl
exe                  ɛɡze
exfat                ɛks fat
exim                 ɛksim
exit                 ɛɡzit
extranet             ɛkstʁanɛt
f#                   ɛf ʃaʁp
failover             fɛlovœʁ
fake                 fɛk
fake-news            fɛknjuz
falkon               falkɔn
faq                  ɛf a ky
fastapi              fast a pe i
fdisk                ɛf disk
fedora               fedɔʁa
feedback             fidbak
feh                  fe
fetchmail            fɛtʃmɛl
ffmpeg               ɛf ɛf ɛm pɛɡ
fftw                 ɛf ɛf te dubləve
fg                   ɛf ʒe
fgrep                ɛfɡʁɛp
filezilla            fajlzila
find                 fajnd
fine-tuning          fajntjuniŋ
firefox              fajœʁfɔks
firewall             fajœʁwɔl
firewalld            fajœʁwɔl de
firmware             fiʁmwɛʁ
flood                flœd
flooder              flœde
fluxbox              flœksbɔks
fn                   ɛf ɛn
foliate              fɔljɛt
follower             fɔlowœʁ
footer               futœʁ
fortran              fɔʁtʁan
framework            fʁɛmwœʁk
free                 fʁi
freebox              fʁibɔks
freebsd              fʁibeɛsde
freecad              fʁikad
freeware             fʁiwɛʁ
freeze               fʁiz
fritzing             fʁitsiŋ
front-end            fʁɔntɛnd
frontend             fʁɔntɛnd
fsck                 ɛf ɛs se ka
ftp                  ɛf te pe
full-stack           fulstak
fullstack            fulstak
fuzzer               fœzœʁ
fuzzing              fœziŋ
g++                  ʒe plys plys
game                 ɡɛm
gamepad              ɡɛmpad
gameplay             ɡɛmplɛ
gamer                ɡɛmœʁ
gaming               ɡɛmiŋ
gateway              ɡɛtwɛ
gawk                 ɡok
gcc                  ʒe se se
gcp                  ʒe se pe
gdb                  ʒe de be
gdisk                ʒe disk
gdm                  ʒe de ɛm
geany                ʒeni
geary                ɡiʁi
gedit                ʒedit
geek                 ɡik
geekette             ɡikɛt
gem                  dʒɛm
gentoo               dʒɛntu
gerrit               ɡɛʁit
getter               ɡɛtœʁ
gherkin              ɡœʁkin
ghost                ɡost
ghostscript          ɡostskʁipt
gimp                 ɡimp
git                  ɡit
gitea                ɡiti
gitg                 ɡit ʒe
github               ɡitœb
gitk                 ɡit ka
gitkraken            ɡitkʁakɛn
gitlab               ɡitlab
gksu                 ʒe ka ɛs y
glib                 ʒe lib
glibc                ʒe lib se
glusterfs            ɡlystœʁ ɛf ɛs
gmail                ʒemɛl
gnome-shell          ɡnom ʃɛl
gnome-terminal       ɡnom tɛʁminal
gnote                ɡnot
gnucash              ɡnykaʃ
gnumeric             ɡnymeʁik
gnupg                ɡny pe ʒe
gnutls               ɡny te ɛl ɛs
golang               ɡolɑ̃ɡ
gparted              ʒepaʁtɛd
gpg                  ʒe pe ʒe
gprof                ʒe pʁɔf
gradle               ɡʁɛdəl
graphql              ɡʁafkyɛl
greasemonkey         ɡʁismɔnki
grep                 ɡʁɛp
groovy               ɡʁuvi
groupware            ɡʁupwɛʁ
grpc                 ʒe ɛʁ pe se
grub                 ɡʁœb
grub-install         ɡʁœb instɔl
gstreamer            ʒe stʁimœʁ
gthumb               ʒe tœm
gtk                  ʒe te ka
gtk+                 ʒe te ka plys
guake                ɡwak
gunzip               ʒe œnzip
gvim                 ʒe vim
gz                   ʒe zɛd
gzip                 ʒe zip
hack                 'ak
hackathon            'akatɔn
hacker               'akœʁ
hacking              'akiŋ
hadoop               adup
haiku                ajku
handbrake            ɑ̃dbʁɛk
handler              'ɑ̃dlœʁ
haproxy              aʃ a pʁɔksi
hardware             'aʁdwɛʁ
hdparm               aʃ de paʁm
head                 ɛd
heap                 'ip
heaptrack            iptʁak
hfs                  aʃ ɛf ɛs
hibernate            ibɛʁnɛt
honeypot             'ɔnipɔt
honggfuzz            ɔ̃ɡfœz
hook                 'uk
host                 'ɔst
hostapd              ɔstap de
hostname             ɔstnɛm
hostnamectl          ɔstnɛm se te ɛl
hotline              'ɔtlajn
hotmail              ɔtmɛl
hotspot              'ɔtspɔt
hplip                aʃ pe lip
htop                 aʃtɔp
htpasswd             aʃ te paswɔʁd
httpd                aʃ te te pe de
hub                  'œb
hyper-v              ipɛʁve
icedove              ajsdɔv
iceweasel            ajswizɛl
iftop                iftɔp
imagemagick          imaʒ maʒik
initramfs            initʁamɛfɛs
inkscape             inkskɛp
insmod               insmɔd
install              instɔl
intellij             ɛ̃tɛlidʒe
intranet             ɛ̃tʁanɛt
iostat               ajostat
iotop                ajotɔp
ipconfig             i pe kɔ̃fiɡ
iperf                ajpœʁf
iptables             i pe tabl
ipython              ajpitɔn
isolinux             izolinuks
iwconfig             i dubləve kɔ̃fiɡ
jabref               dʒabʁɛf
jack                 dʒak
jailbreak            dʒɛlbʁɛk
javascript           ʒavaskʁipt
jdbc                 ʒi de be se
jdk                  ʒe de ka
jekyll               dʒekil
jellyfin             dʒɛlifin
jenkins              dʒɛnkins
jest                 dʒɛst
jetty                dʒɛti
jfs                  ʒi ɛf ɛs
joomla               dʒumla
joplin               dʒɔplin
journalctl           ʒuʁnal se te ɛl
journald             ʒuʁnal de
joystick             dʒɔjstik
jpeg                 ʒipɛɡ
jpg                  ʒi pe ʒe
jquery               ʒekwɛʁi
jre                  ʒe ɛʁ ø
json                 dʒɛjsɔn
jsonp                dʒɛjsɔn pe
junit                ʒeynit
jupyter              ʒypitɛʁ
jvm                  ʒe ve ɛm
jwt                  ʒi dubləve te
jython               dʒajtɔn
kcachegrind          ka kaʃɡʁind
kde                  ka de ø
kdenlive             ka de ɛn lajv
kdevelop             ka devɛlɔp
kdiff                ka dif
keepass              kipas
keepassxc            kipas iks se
keras                keʁas
kerberos             kɛʁbeʁɔs
keyboard             kibɔʁd
keylogger            kilɔɡœʁ
kicad                kikad
kill                 kil
killall              kilɔl
kmail                ka mɛl
knoppix              knɔpiks
kolourpaint          kɔlœʁpɛjnt
konqueror            kɔ̃kœʁœʁ
kotlin               kɔtlin
ksh                  ka ɛs aʃ
kubectl              kube se te ɛl
kubernetes           kubɛʁnɛtɛs
kubuntu              kubuntu
kvm                  ka ve ɛm
kwin                 kwin
kwrite               ka ʁajt
lapack               lapak
laptop               laptɔp
LaTeX                latɛk
launchpad            lɔnʃpad
layout               lɛjawt
lazarus              lazaʁys
lazygit              lɛziɡit
letsencrypt          lɛts ɑ̃kʁipt
lexer                lɛksœʁ
libc                 lib se
libfuzzer            lib fœzœʁ
libjpeg              lib ʒipɛɡ
libpng               lib pe ɛn ʒe
librecad             libʁəkad
libusb               lib y ɛs be
libvirt              libviʁt
liferea              lifeʁea
lightdm              lajt de ɛm
lighttpd             lajt te te pe de
like                 lajk
linker               linkœʁ
lintian              lintjan
linux                linuks
lisp                 lisp
listener             lisənœʁ
live                 lajv
live-cd              lajvsede
live-usb             lajvyɛsbe
livebox              lajvbɔks
lldb                 ɛl ɛl de be
llvm                 ɛl ɛl ve ɛm
ln                   ɛl ɛn
load-balancer        lodbalɑ̃sœʁ
loader               lodœʁ
localectl            lokal se te ɛl
localhost            lokalɔst
locate               lokɛt
logging              lɔɡiŋ
login                lɔɡin
loginctl             lɔɡin se te ɛl
logout               lɔɡawt
logrotate            lɔɡʁotɛt
logseq               lɔɡsɛk
lollypop             lɔlipɔp
ls                   ɛl ɛs
lsblk                ɛl ɛs be ɛl ka
lshw                 ɛl ɛs aʃ dubləve
lsmod                ɛl ɛs mɔd
lsof                 ɛl ɛs o ɛf
lspci                ɛl ɛs pe se i
lsusb                ɛl ɛs y ɛs be
ltrace               ɛl tʁas
lua                  lua
luajit               lua dʒit
lualatex             lua latɛk
lubuntu              lubuntu
luks                 lœks
lurker               lœʁkœʁ
lutris               lytʁis
lvm                  ɛl ve ɛm
lxc                  ɛl iks se
lxd                  ɛl iks de
lxde                 ɛl iks de ø
lxdm                 ɛl iks de ɛm
lxqt                 ɛl iks ky te
lyx                  liks
machine-learning     maʃinlœʁniŋ
mageia               maʒeja
magit                maʒit
mailbox              mɛlbɔks
mailing-list         mɛliŋlist
maintainer           mɛntɛnœʁ
make                 mɛk
malware              malwɛʁ
manjaro              mandʒaʁo
maple                mɛpəl
mariadb              maʁja de be
markdown             maʁkdawn
MATE                 mate
mathematica          matematika
maven                mevɛn
mdadm                ɛm de a de ɛm
mediawiki            medjawiki
meeting              mitiŋ
meld                 mɛld
memcached            mɛmkaʃ de
mendeley             mɛndəlɛ
merge                mœʁdʒ
merge-request        mœʁdʒʁikwɛst
meson                mezɔ̃
metacity             metasiti
microservice         mikʁosɛʁvis
middleware           midəlwɛʁ
miktex               miktɛk
milestone            majlston
miniconda            minikɔnda
minidlna             mini de ɛl ɛn a
minix                miniks
mint                 mint
mkdir                mɛk diʁ
mkfs                 mɛk ɛf ɛs
mkswap               mɛk swap
mkv                  ɛm ka ve
mocha                mɔka
mockito              mɔkito
modem                mɔdɛm
mongodb              mɔ̃ɡo de be
mount                maunt
mouse                maws
mpd                  ɛm pe de
mplayer              ɛm plɛjœʁ
mpv                  ɛm pe ve
msi                  ɛm ɛs i
mtr                  ɛm te ɛʁ
multiboot            myltibut
multiplayer          myltiplɛjœʁ
multithread          myltitʁɛd
multithreading       myltitʁɛdiŋ
mupdf                my pe de ɛf
mutt                 mœt
mv                   ɛm ve
mypaint              majpɛjnt
mysql                maj ɛs ky ɛl
mythtv               mit te ve
nagios               naʒjɔs
nautilus             notilys
nc                   ɛn se
ncurses              ɛn kœʁsis
neofetch             neofɛtʃ
neovim               neɔvim
nerd                 nœʁd
netbeans             nɛtbinz
netbsd               nɛtbeɛsde
netcat               nɛtkat
nethogs              nɛtɔɡs
netstat              nɛtstat
network              nɛtwœʁk
networkctl           nɛtwœʁk se te ɛl
networking           nɛtwœʁkiŋ
networkmanager       nɛtwœʁk manadʒœʁ
newbie               njubi
news                 njuz
newsletter           njuzlɛtœʁ
nextcloud            nɛkstklawd
nextjs               nɛkst ʒe ɛs
nfs                  ɛn ɛf ɛs
nftables             ɛn ɛf tabl
nginx                ɛndʒinɛks
nickname             niknɛm
ninja                ninʒa
nixos                niksɔs
nload                ɛn lod
nmap                 ɛnmap
nmcli                ɛn ɛm se ɛl i
node.js              nodʒeɛs
nodejs               nodʒeɛs
nohup                noœp
nomad                nomad
noob                 nub
noscript             noskʁipt
notepad              nɔtpad
notepad++            nɔtpad plys plys
npm                  ɛn pe ɛm
npx                  ɛn pe iks
nroff                ɛn ʁɔf
nslookup             ɛn ɛs lukœp
ntfs                 ɛn te ɛf ɛs
numpy                nympaj
nuxt                 nœkst
nvim                 ɛn vim
oauth                o os
oberon               obeʁɔn
objective-c          ɔbʒɛktiv se
obs                  o be ɛs
obsidian             ɔbsidjan
ocaml                ɔkamɛl
odbc                 o de be se
odg                  o de ʒe
odp                  o de pe
ods                  o de ɛs
odt                  o de te
offline              ɔflajn
onedrive             wandʁajv
onenote              wannɔt
online               ɔnlajn
onlyoffice           ɔnliɔfis
open-source          ɔpɛnsuʁs
openal               ɔpɛn a ɛl
openblas             ɔpɛnblas
openbox              ɔpɛnbɔks
openbsd              ɔpɛnbeɛsde
opencl               ɔpɛn se ɛl
opencv               ɔpɛn se ve
opengl               ɔpɛn ʒe ɛl
openid               ɔpɛn aj di
openjdk              ɔpɛn ʒe de ka
openoffice           ɔpɛnɔfis
openrc               ɔpɛn ɛʁ se
openscad             ɔpɛnskad
openshot             ɔpɛnʃɔt
opensource           ɔpɛnsuʁs
openssh              ɔpɛn ɛs ɛs aʃ
openssl              ɔpɛn ɛs ɛs ɛl
openstack            ɔpɛnstak
opensuse             ɔpɛnsuz
openvpn              ɔpɛn ve pe ɛn
opt-in               ɔptin
opt-out              ɔptawt
opus                 opys
outlook              awtluk
overclocking         ɔvœʁklɔkiŋ
overflow             ovœʁflo
owncloud             ɔnklawd
package              pakɛdʒ
packaging            pakɛdʒiŋ
packer               pakœʁ
pacman               pakman
page-down            pɛdʒdawn
page-up              pɛdʒœp
parser               paʁsœʁ
parted               paʁtɛd
passwd               paswɔʁd
password             paswɔʁd
payload              pɛlod
pbuilder             pebildœʁ
pdf                  pe de ɛf
pdflatex             pe de ɛf latɛk
pdftk                pe de ɛf te ka
pgp                  pe ʒe pe
pgrep                pe ɡʁɛp
phabricator          fabʁikatœʁ
php                  pe aʃ pe
phpmyadmin           pe aʃ pe maj admin
pidgin               pidʒin
pinta                pinta
pip                  pip
pipeline             pajplajn
pipenv               pipɛnv
pipewire             pajpwajœʁ
pkexec               pe kɛk
pkill                pe kil
player               plɛjœʁ
playwright           plɛʁajt
plug-in              plœɡin
plugin               plœɡin
png                  pe ɛn ʒe
pnpm                 pe ɛn pe ɛm
pod                  pɔd
podman               pɔdman
poetry               poɛtʁi
polkit               pɔlkit
pop-up               pɔpœp
poppler              pɔplœʁ
popup                pɔpœp
postfix              pɔstfiks
postgres             pɔstɡʁɛs
postgresql           pɔstɡʁɛs ky ɛl
poweroff             pawœʁɔf
powerpoint           pawœʁpɔjnt
powershell           pawœʁʃɛl
powertop             pawœʁtɔp
ppt                  pe pe te
pptx                 pe pe te iks
prettier             pʁitjɛʁ
printenv             pʁint ɑ̃v
printf               pʁintɛf
procmail             pʁɔkmɛl
prometheus           pʁɔmetøs
protobuf             pʁɔtobœf
proxmox              pʁɔksmɔks
prusaslicer          pʁyzaslajsœʁ
ps                   pe ɛs
psd                  pe ɛs de
pthread              pe tʁɛd
pull-request         pulʁikwɛst
pulseaudio           pœlsodjo
puppet               pœpɛt
puppeteer            pœpətiʁ
push                 puʃ
pwd                  pe dubləve de
pycharm              pajtʃaʁm
pygame               pajɡɛm
pypy                 pajpaj
pyqt                 paj kyte
pyramid              piʁamid
pytest               pajtɛst
Python               pitɔn                   # capitalised: the language; "le python" stays the snake
pytorch              pajtɔʁtʃ
qbasic               ky bazik
qbittorrent          kyubitɔʁɛnt
qemu                 kemy
qmake                ky mɛk
qml                  ky ɛm ɛl
qt                   kyte
qtcreator            kjut kʁiɛjtœʁ
qubes                kjubz
query                kwɛʁi
quilt                kwilt
quodlibet            kwɔdlibɛt
qutebrowser          kjutbʁawzœʁ
rabbitmq             ʁabit ɛm ky
racket               ʁakɛt
raid                 ʁɛd
ransomware           ʁɑ̃sɔmwɛʁ
raspberry            ʁazbɛʁi
raspbian             ʁaspbjan
rawtherapee          ʁotɛʁapi
react                ʁiakt
reactjs              ʁiakt ʒe ɛs
readline             ʁidlajn
readme               ʁidmi
rebase               ʁibɛz
reboot               ʁibut
redhat               ʁɛdat
Redis                ʁedis
redmine              ʁɛdmajn
redo                 ʁidu
release              ʁiliz
renice               ʁinajs
replay               ʁiplɛ
reportbug            ʁipɔʁtbœɡ
repository           ʁepozitɔʁi
request              ʁikwɛst
reset                ʁisɛt
resolvectl           ʁezɔlv se te ɛl
response             ʁispɔns
responsive           ʁɛspɔnsiv
restart              ʁistaʁt
rhel                 ɛʁ aʃ ø ɛl
rhythmbox            ʁitmbɔks
ripgrep              ʁipɡʁɛp
rm                   ɛʁ ɛm
rmdir                ɛʁ ɛm diʁ
rmmod                ɛʁ ɛm mɔd
roadmap              ʁodmap
rollback             ʁolbak
rollout              ʁolawt
root                 ʁut
rooter               ʁute
rootkit              ʁutkit
roundcube            ʁawndkjub
rpm                  ɛʁ pe ɛm
rsnapshot            ɛʁ snapʃɔt
rsync                ɛʁsɛ̃k
rsyslog              ɛʁ sislɔɡ
rtf                  ɛʁ te ɛf
ruby                 ʁubi
runbook              ʁœnbuk
runit                ʁœnit
runtime              ʁœntajm
rust                 ʁœst
rustc                ʁœst se
rustup               ʁœstœp
rxvt                 ɛʁ iks ve te
saml                 samɛl
sandbox              sɑ̃dbɔks
sane                 sɛn
sanitizer            sanitajzœʁ
sbuild               ɛs bild
scheme               skim
scikit-learn         sajkitlœʁn
scipy                sipaj
scp                  ɛs se pe
screen               skʁin
screencast           skʁinkast
screenfetch          skʁinfɛtʃ
screensaver          skʁinsɛvœʁ
screenshot           skʁinʃɔt
scribus              skʁibys
script               skʁipt
scrot                skʁɔt
scrum                skʁœm
sddm                 ɛs de de ɛm
sdl                  ɛs de ɛl
seafile              sifajl
sed                  sɛd
segfault             sɛɡfɔlt
selenium             selenjɔm
sendmail             sɛndmɛl
server               sœʁvœʁ
serverless           sœʁvœʁlɛs
setter               sɛtœʁ
setup                sɛtœp
setuptools           sɛtœptuls
sftp                 ɛs ɛf te pe
shareware            ʃɛʁwɛʁ
shift                ʃift
shortcut             ʃɔʁtkœt
shotcut              ʃɔtkœt
shutdown             ʃœtdawn
sidebar              sajdbaʁ
sign-in              sajnin
simple-scan          sɛ̃pləskan
slackware            slakwɛʁ
slider               slajdœʁ
slim                 slim
smalltalk            smɔltɔk
smartctl             smaʁt se te ɛl
smartwatch           smaʁtwɔtʃ
smb                  ɛs ɛm be
smiley               smajli
smplayer             ɛs ɛm plɛjœʁ
snap                 snap
snapcraft            snapkʁaft
socket               sɔkɛt
software             sɔftwɛʁ
solaris              sɔlaʁis
sonarqube            sɔnaʁkjub
sourceforge          suʁsfɔʁdʒ
sourcetree           suʁstʁi
sox                  sɔks
spam                 spam
spammer              spamœʁ
spinlock             spinlɔk
spip                 spip
spoiler              spɔjlœʁ
spoofing             spufiŋ
sprint               spʁint
spyder               spajdœʁ
spyware              spajwɛʁ
sqlalchemy           ɛs ky ɛl alʃemi
sqlite               ɛs ky lajt
squashfs             skwaʃ ɛf ɛs
squid                skwid
squirrelmail         skwiʁɛlmɛl
ssh                  ɛs ɛs aʃ
ssh-agent            ɛs ɛs aʃ ɛdʒɛnt
ssh-copy-id          ɛs ɛs aʃ kɔpi aj di
ssh-keygen           ɛs ɛs aʃ kiʒɛn
sshd                 ɛs ɛs aʃ de
sshfs                ɛs ɛs aʃ ɛf ɛs
stack                stak
staging              stɛdʒiŋ
start-up             staʁtœp
startup              staʁtœp
stat                 stat
steam                stim
strace               ɛs tʁas
strawberry           stʁobɛʁi
stream               stʁim
streamer             stʁimœʁ
streameur            stʁimœʁ
streaming            stʁimiŋ
strongswan           stʁɔŋswan
struts               stʁœts
sudo                 sudo
sudoers              sudoœʁ
suse                 suz
svg                  ɛs ve ʒe
svn                  ɛs ve ɛn
swapon               swapɔn
swift                swift
sylpheed             silfid
syncthing            sɛ̃ksiŋ
synfig               sinfiɡ
sysctl               sis se te ɛl
syslinux             sislinuks
systemctl            sistɛm se te ɛl
systemd              sistɛmde
sysvinit             sis vi init
tail                 tɛl
tails                tɛjls
tailwind             tɛlwind
tampermonkey         tampœʁmɔnki
tar.gz               taʁ ʒe zɛd
tchat                tʃat
tcpdump              te se pe dœmp
tcsh                 te se ɛs aʃ
tee                  ti
telnet               tɛlnɛt
template             tɛmplɛt
tensorflow           tɛnsɔʁflo
terminator           tɛʁminatœʁ
TeX                  tɛk
texlive              tɛk lajv
tgz                  te ʒe zɛd
theora               teɔʁa
thread               tʁɛd
thrift               sʁift
thunderbird          tœndœʁbœʁd
tilix                tiliks
time-out             tajmawt
timedatectl          tajmdɛt se te ɛl
timeout              tajmawt
timeshift            tajmʃift
tkinter              te ka intɛʁ
tmux                 te mœks
token                tokɛn
tomcat               tɔmkat
toml                 tɔml
toolbar              tulbaʁ
toolbox              tulbɔks
toolkit              tulkit
tooltip              tultip
torbrowser           tɔʁbʁawzœʁ
tortoisegit          tɔʁtəsɡit
tortoisesvn          tɔʁtəs ɛs ve ɛn
touch                tœtʃ
touchpad             tœtʃpad
touchscreen          tœtʃskʁin
tracert              tʁasʁut
tracing              tʁɛsiŋ
trackball            tʁakbɔl
trackpad             tʁakpad
trojan               tʁoʒan
truecrypt            tʁukʁipt
tsv                  te ɛs ve
tuxpaint             tœkspɛjnt
txt                  te iks te
typescript           tajpskʁipt
typora               tajpɔʁa
ublock               jublɔk
ubuntu               ubuntu
uclibc               y se lib se
udev                 ju dɛv
udevadm              ju dɛv adɛm
ufw                  y ɛf dubləve
ulimit               ylimit
umask                jumask
umount               ju maunt
unalias              œnaljas
uname                ju nɛm
unbound              œnbawnd
underflow            œndœʁflo
undo                 œndu
uninstall            œninstɔl
unittest             junitɛst
unix                 yniks
unrar                œnʁaʁ
unreal               œnʁil
unzip                œnzip
update               œpdɛt
update-alternatives  œpdɛt ɔltœʁnativ
update-grub          œpdɛt ɡʁœb
update-initramfs     œpdɛt initʁamɛfɛs
updatedb             œpdɛt de be
upgrade              œpɡʁɛd
upload               œplod
upstart              œpstaʁt
upstream             œpstʁim
uptime               œptajm
useradd              juzœʁ ad
userdel              juzœʁ dɛl
usermod              juzœʁ mɔd
username             juzœʁnɛm
vagrant              vaɡʁɑ̃t
valgrind             valɡʁind
vault                vɔlt
vba                  ve be a
vbscript             ve be skʁipt
venv                 vɛnv
veracrypt            veʁakʁipt
vim                  vim
virtualbox           viʁtɥalbɔks
virtualenv           viʁtɥɛl ɑ̃v
visudo               visudo
vlc                  ve ɛl se
vlogger              vlɔɡœʁ
vmstat               ve ɛm stat
vmware               ve ɛm wɛʁ
vorbis               vɔʁbis
vscode               ve ɛs kod
vscodium             ve ɛs kodjɔm
vuejs                vju ʒe ɛs
vulkan               vylkan
wallet               walɛt
wallpaper            wɔlpɛpœʁ
wasm                 wazm
wayland              wɛlɑ̃d
wc                   dubləve se
webassembly          wɛbasɑ̃bli
webcam               wɛbkam
webdesign            wɛbdizajn
webdesigner          wɛbdizajnœʁ
webinar              webinaʁ
webm                 wɛb ɛm
webmail              wɛbmɛl
webmaster            wɛbmastœʁ
webmin               wɛbmin
webp                 wɛb pe
webpack              wɛbpak
webrtc               wɛb ɛʁ te se
website              wɛbsajt
websocket            wɛbsɔkɛt
wget                 dubləve ɡɛt
whatis               wɔtiz
whereis              wɛʁiz
which                witʃ
whois                u iz
whonix               wɔniks
widget               widʒɛt
wine                 wajn
wireguard            wajœʁɡaʁd
wireshark            wajœʁʃaʁk
wizard               wizaʁd
word                 wœʁd
wordpad              wœʁdpad
wordpress            wœʁdpʁɛs
workflow             wœʁkflo
workspace            wœʁkspɛs
workstation          wœʁkstɛʃən
wrapper              ʁapœʁ
wxpython             dubləve iks pitɔn
wxwidgets            dubləve iks widʒɛts
xamarin              ksamaʁin
xargs                iksaʁɡs
xcf                  iks se ɛf
xclip                iks klip
xdg-open             iks de ʒe ɔpɛn
xdm                  iks de ɛm
xdotool              iks do tul
xelatex              ksi latɛk
xen                  ksɛn
xfce                 iks ɛf se ø
xfree                iksfʁi
xfs                  iks ɛf ɛs
xhtml                iks aʃ te ɛm ɛl
xinput               iks input
xls                  iks ɛl ɛs
xlsx                 iks ɛl ɛs iks
xml                  iks ɛm ɛl
xmodmap              iks mɔdmap
xorg                 iksɔʁɡ
xrandr               iks ʁandʁ
xsane                iksɛn
xsel                 iks sɛl
xserver              iks sœʁvœʁ
xslt                 iks ɛs ɛl te
xss                  iks ɛs ɛs
xterm                iks tœʁm
xubuntu              ksubuntu
xz                   iks zɛd
yakuake              jakwak
yaml                 jamɛl
yast                 jast
yum                  jœm
zabbix               zabiks
zathura              zatuʁa
zfs                  zɛd ɛf ɛs
zgrep                zɛdɡʁɛp
zip                  zip
zlib                 zɛd lib
zookeeper            zukipœʁ
zoom                 zum
zsh                  zɛd ɛs aʃ
zypper               zipœʁ
