# Computing and free software: distributions, desktops, tools and
# commands, languages, formats, and the English words of French IT.
#
# word  IPA (broad, as French speakers say it)  [# comment]

.net              dɔtnɛt
7zip              sɛt zip
aac               a a se
actionscript      akʃənskʁipt
add-on            adɔn
addon             adɔn
adduser           adjuzœʁ
adware            adwɛʁ
alias             aljas
alt               alt
anacron           anakʁɔn
angular           aŋɡjulaʁ
angularjs         aŋɡjulaʁ ʒe ɛs
apfs              a pe ɛf ɛs
apk               a pe ka
applescript       apəlskʁipt
apt               apt
apt-cache         apt kaʃ
apt-get           apt ɡɛt
ascii             aski
asciidoc          aski dɔk
asp.net           a ɛs pe dɔtnɛt
atom              atɔm
aur               a y ɛʁ
automake          otomɛk
autotools         ototuls
avi               a ve i
awesome           ɔsœm
awk               ok
back-end          bakɛnd
back-office       bakɔfis
backdoor          bakdɔʁ
backend           bakɛnd
backlog           baklɔɡ
backspace         bakspɛs
backup            bakœp
banshee           banʃi
bazaar            bazaʁ
bbox              bebɔks
bg                be ʒe
bibtex            bibtɛk
bind              bajnd
bind9             bajnd nœf
binutils          binjutils
bitbucket         bitbœkɛt
bitcoin           bitkɔjn
bitwarden         bitwɔʁdən
blender           blɛndœʁ
blkid             be ɛl ka i de
bloatware         blotwɛʁ
blockchain        blɔktʃɛn
blogger           blɔɡœʁ
bluetooth         blutus
bmp               be ɛm pe
boot              but
bootable          butabl
booter            bute
bootloader        butlodœʁ
bootstrap         butstʁap
botnet            bɔtnɛt
box               bɔks
brasero           bʁazeʁo
browser           bʁawzœʁ
btop              betɔp
btrfs             be te ɛʁ ɛf ɛs
buffer            bœfœʁ
bug               bœɡ
bugfix            bœɡfiks
bugtracker        bœɡtʁakœʁ
build             bild
builder           bildœʁ
bun               bœn
bundler           bœndlœʁ
busybox           byzibɔks
buzz              bœz
byobu             bjobu
bz2               be zɛd dø
bzip2             be zip dø
c#                se ʃaʁp
c++               se plys plys
cairo-dock        kɛʁodɔk
caml              kamɛl
cat               kat
cd                se de
centos            sɛntɔs
certbot           sœʁtbɔt
cfdisk            se ɛf disk
chatbot           tʃatbɔt
chatter           tʃate
checkbox          tʃɛkbɔks
checkpoint        tʃɛkpɔjnt
cheese            tʃiz
chgrp             ʃe ɡʁup
chm               se aʃ ɛm
chmod             ʃe mɔd
chown             ʃe ɔn
chroot            ʃe ʁut
chsh              se aʃ ɛs aʃ
cifs              se i ɛf ɛs
cinnamon          sinamɔn
clang             klɑ̃ɡ
clear             kliʁ
click             klik
clojure           klɔʒuʁ
cloud             klawd
cloud-computing   klawdkɔmpjutiŋ
cmake             se mɛk
cmp               se ɛm pe
codeblocks        kɔdblɔks
coffeescript      kɔfiskʁipt
commit            kɔmit
computer          kɔmpjutœʁ
computing         kɔmpjutiŋ
conda             kɔnda
control           kɔntʁɔl
cookie            kuki
copy-paste        kɔpipɛst
coreutils         kɔʁjutils
cp                se pe
crapware          kʁapwɛʁ
cron              kʁɔn
crontab           kʁɔntab
cryptsetup        kʁiptsɛtœp
csh               se ɛs aʃ
csv               se ɛs ve
ctrl              kɔ̃tʁɔl
cuda              kuda
cups              kœps
cups-pdf          kœps pe de ɛf
curl              kœʁl
cvs               se ve ɛs
cyber             sibɛʁ
cyberattaque      sibɛʁatak
cython            sitɔn
daemon            dimɔn
darktable         daʁktɛbəl
dart              daʁt
dashboard         daʃbɔʁd
dbus              de bys
deadline          dɛdlajn
debian            debjan
debug             debœɡ
debugger          debœɡœʁ
debugging         debœɡiŋ
delete            dilit
deluser           dɛljuzœʁ
deno              deno
design            dizajn
designer          dizajnœʁ
desktop           dɛsktɔp
devops            dɛvɔps
devuan            dɛvuan
df                de ɛf
dhcpd             de aʃ se pe de
digikam           diʒikam
directx           diʁɛktiks
djvu              de ʒe ve y
dll               de ɛl ɛl
dm-crypt          de ɛm kʁipt
dmesg             de mɛs
dmg               de ɛm ʒe
dnf               de ɛn ɛf
dnsmasq           de ɛn ɛs mask
docbook           dɔkbuk
docker            dɔkœʁ
dockerfile        dɔkœʁfajl
docky             dɔki
docx              de o se iks
dokuwiki          dokuwiki
dolphin           dɔlfin
domain            dɔmɛn
dotnet            dɔtnɛt
dovecot           dovkɔt
downgrade         dawnɡʁɛd
download          dawnlod
doxygen           dɔksiʒɛn
dpi               de pe i
dpkg              de pe ka ʒe
dpkg-reconfigure  de pe ka ʒe ʁəkɔ̃fiɡyʁ
drag-and-drop     dʁaɡɛnddʁɔp
dragonfly         dʁaɡɔnflaj
driver            dʁajvœʁ
dropbox           dʁɔpbɔks
dropdown          dʁɔpdawn
dselect           desɛlɛkt
dtd               de te de
dual-boot         djualbut
echo              eko
eclipse           eklips
ecmascript        ɛkmaskʁipt
edubuntu          edubuntu
egrep             eɡʁɛp
elasticsearch     elastiksœʁtʃ
electron          elɛktʁɔn
elixir            eliksiʁ
emacs             imaks
emoji             emɔdʒi
empathy           ɛmpasi
end               ɛnd
enlightenment     ɑ̃lajtənmɛnt
eog               ø o ʒe
epub              ipœb
erlang            ɛʁlɑ̃ɡ
escape            ɛskɛp
eslint            i ɛs lint
ethernet          itœʁnɛt
evince            evɛ̃s
excel             ɛksɛl
exe               ɛɡze
exfat             ɛks fat
exim              ɛksim
exit              ɛɡzit
extranet          ɛkstʁanɛt
f#                ɛf ʃaʁp
fail2ban          fɛl tu ban
fake              fɛk
fake-news         fɛknjuz
fastapi           fast a pe i
fat32             fat tʁɑ̃tdø
fdisk             ɛf disk
fedora            fedɔʁa
feedback          fidbak
feh               fe
fetchmail         fɛtʃmɛl
ffmpeg            ɛf ɛf ɛm pɛɡ
fg                ɛf ʒe
fgrep             ɛfɡʁɛp
filezilla         fajlzila
find              fajnd
firefox           fajœʁfɔks
firewall          fajœʁwɔl
firmware          fiʁmwɛʁ
fluxbox           flœksbɔks
fn                ɛf ɛn
follower          fɔlowœʁ
footer            futœʁ
fortran           fɔʁtʁan
framework         fʁɛmwœʁk
free              fʁi
freebox           fʁibɔks
freebsd           fʁibeɛsde
freeware          fʁiwɛʁ
front-end         fʁɔntɛnd
frontend          fʁɔntɛnd
fsck              ɛf ɛs se ka
ftp               ɛf te pe
full-stack        fulstak
fullstack         fulstak
g++               ʒe plys plys
game              ɡɛm
gamepad           ɡɛmpad
gameplay          ɡɛmplɛ
gamer             ɡɛmœʁ
gateway           ɡɛtwɛ
gawk              ɡok
gcc               ʒe se se
gdb               ʒe de be
gdisk             ʒe disk
gdm               ʒe de ɛm
geany             ʒeni
gedit             ʒedit
geek              ɡik
gem               dʒɛm
gentoo            dʒɛntu
ghostscript       ɡostskʁipt
gimp              ɡimp
git               ɡit
gitea             ɡiti
github            ɡitœb
gitk              ɡit ka
gitlab            ɡitlab
glibc             ʒe lib se
gmail             ʒemɛl
gnome-shell       ɡnom ʃɛl
gnome-terminal    ɡnom tɛʁminal
gnucash           ɡnykaʃ
gnupg             ɡny pe ʒe
golang            ɡolɑ̃ɡ
gparted           ʒepaʁtɛd
gpg               ʒe pe ʒe
gradle            ɡʁɛdəl
grep              ɡʁɛp
groovy            ɡʁuvi
groupware         ɡʁupwɛʁ
grub              ɡʁœb
grub2             ɡʁœb dø
gstreamer         ʒe stʁimœʁ
gthumb            ʒe tœm
gtk               ʒe te ka
gtk+              ʒe te ka plys
guake             ɡwak
gunzip            ʒe œnzip
gvim              ʒe vim
gz                ʒe zɛd
gzip              ʒe zip
h264              aʃ dø sis katʁ
hack              'ak
hackathon         'akatɔn
hacker            'akœʁ
hacking           'akiŋ
hadoop            adup
haiku             ajku
handbrake         ɑ̃dbʁɛk
haproxy           aʃ a pʁɔksi
hardware          'aʁdwɛʁ
head              ɛd
hfs               aʃ ɛf ɛs
hibernate         ibɛʁnɛt
host              ɔst
hostname          ɔstnɛm
hotline           ɔtlajn
hotmail           ɔtmɛl
hotspot           ɔtspɔt
hplip             aʃ pe lip
htop              aʃtɔp
htpasswd          aʃ te paswɔʁd
httpd             aʃ te te pe de
hub               œb
i3wm              i tʁwa dubləve ɛm
icedove           ajsdɔv
iceweasel         ajswizɛl
imagemagick       imaʒ maʒik
inkscape          inkskɛp
insmod            insmɔd
install           instɔl
intellij          ɛ̃tɛlidʒe
intranet          ɛ̃tʁanɛt
ipconfig          i pe kɔ̃fiɡ
iptables          i pe tabl
ipython           ajpitɔn
iso-8859-1        izo ɥit ɥit sɛ̃k nœf tiʁɛ œ̃
isolinux          izolinuks
iwconfig          i dubləve kɔ̃fiɡ
jack              dʒak
javascript        ʒavaskʁipt
jdk               ʒe de ka
jenkins           dʒɛnkins
jest              dʒɛst
jetty             dʒɛti
jfs               ʒi ɛf ɛs
joomla            dʒumla
journalctl        ʒuʁnal se te ɛl
journald          ʒuʁnal de
joystick          dʒɔjstik
jpeg              ʒipɛɡ
jpg               ʒi pe ʒe
jquery            ʒekwɛʁi
jre               ʒe ɛʁ ø
json              dʒɛjsɔn
junit             ʒeynit
jupyter           ʒypitɛʁ
jvm               ʒe ve ɛm
jython            dʒajtɔn
k3b               ka tʁwa be
kde               ka de ø
kdenlive          ka de ɛn lajv
keepass           kipas
keepassxc         kipas iks se
keras             keʁas
keyboard          kibɔʁd
keylogger         kilɔɡœʁ
kill              kil
killall           kilɔl
kmail             ka mɛl
knoppix           knɔpiks
konqueror         kɔ̃kœʁœʁ
kotlin            kɔtlin
ksh               ka ɛs aʃ
kubectl           kube se te ɛl
kubernetes        kubɛʁnɛtɛs
kubuntu           kubuntu
kvm               ka ve ɛm
kwin              kwin
kwrite            ka ʁajt
laptop            laptɔp
LaTeX             latɛk
launchpad         lɔnʃpad
layout            lɛjawt
letsencrypt       lɛts ɑ̃kʁipt
lightdm           lajt de ɛm
lighttpd          lajt te te pe de
like              lajk
linux             linuks
lisp              lisp
live              lajv
live-cd           lajvsede
live-usb          lajvyɛsbe
livebox           lajvbɔks
lldb              ɛl ɛl de be
llvm              ɛl ɛl ve ɛm
ln                ɛl ɛn
localhost         lokalɔst
locate            lokɛt
login             lɔɡin
logout            lɔɡawt
logrotate         lɔɡʁotɛt
ls                ɛl ɛs
lsblk             ɛl ɛs be ɛl ka
lsmod             ɛl ɛs mɔd
lsof              ɛl ɛs o ɛf
lspci             ɛl ɛs pe se i
lsusb             ɛl ɛs y ɛs be
ltrace            ɛl tʁas
lua               lua
luajit            lua dʒit
lualatex          lua latɛk
lubuntu           lubuntu
luks              lœks
lutris            lytʁis
lvm               ɛl ve ɛm
lxde              ɛl iks de ø
lxdm              ɛl iks de ɛm
lxqt              ɛl iks ky te
lyx               liks
mageia            maʒeja
mailbox           mɛlbɔks
mailing-list      mɛliŋlist
make              mɛk
malware           malwɛʁ
man               man
manjaro           mandʒaʁo
maple             mɛpəl
mariadb           maʁja de be
markdown          maʁkdawn
MATE              mate
mathematica       matematika
maven             mevɛn
md5sum            ɛm de sɛ̃k sœm
mediawiki         medjawiki
meeting           mitiŋ
memcached         mɛmkaʃ de
merge             mœʁdʒ
meson             mezɔ̃
metacity          metasiti
middleware        midəlwɛʁ
miktex            miktɛk
miniconda         minikɔnda
minix             miniks
mint              mint
mkdir             mɛk diʁ
mkfs              mɛk ɛf ɛs
mkswap            mɛk swap
mkv               ɛm ka ve
mocha             mɔka
modem             mɔdɛm
mongodb           mɔ̃ɡo de be
mount             maunt
mouse             maws
mp3               ɛm pe tʁwa
mp4               ɛm pe katʁ
mplayer           ɛm plɛjœʁ
mpv               ɛm pe ve
msi               ɛm ɛs i
multiboot         myltibut
multiplayer       myltiplɛjœʁ
multithread       myltitʁɛd
multithreading    myltitʁɛdiŋ
mutt              mœt
mv                ɛm ve
mysql             maj ɛs ky ɛl
nagios            naʒjɔs
nautilus          notilys
nc                ɛn se
neovim            neɔvim
nerd              nœʁd
netbeans          nɛtbinz
netbsd            nɛtbeɛsde
netcat            nɛtkat
netstat           nɛtstat
network           nɛtwœʁk
networking        nɛtwœʁkiŋ
networkmanager    nɛtwœʁk manadʒœʁ
news              njuz
newsletter        njuzlɛtœʁ
nextcloud         nɛkstklawd
nfs               ɛn ɛf ɛs
nftables          ɛn ɛf tabl
nginx             ɛndʒinɛks
ninja             ninʒa
nixos             niksɔs
nmap              ɛnmap
nmcli             ɛn ɛm se ɛl i
node.js           nodʒeɛs
nodejs            nodʒeɛs
nohup             noœp
notepad           nɔtpad
notepad++         nɔtpad plys plys
npm               ɛn pe ɛm
npx               ɛn pe iks
nroff             ɛn ʁɔf
nslookup          ɛn ɛs lukœp
ntfs              ɛn te ɛf ɛs
numpy             nympaj
nvim              ɛn vim
oberon            obeʁɔn
objective-c       ɔbʒɛktiv se
obs               o be ɛs
ocaml             ɔkamɛl
odg               o de ʒe
odp               o de pe
ods               o de ɛs
odt               o de te
offline           ɔflajn
onedrive          wandʁajv
onenote           wannɔt
online            ɔnlajn
open-source       ɔpɛnsuʁs
openal            ɔpɛn a ɛl
openbox           ɔpɛnbɔks
openbsd           ɔpɛnbeɛsde
opencl            ɔpɛn se ɛl
opencv            ɔpɛn se ve
opengl            ɔpɛn ʒe ɛl
openjdk           ɔpɛn ʒe de ka
openoffice        ɔpɛnɔfis
openrc            ɔpɛn ɛʁ se
openshot          ɔpɛnʃɔt
opensource        ɔpɛnsuʁs
openssh           ɔpɛn ɛs ɛs aʃ
openssl           ɔpɛn ɛs ɛs ɛl
opensuse          ɔpɛnsuzə
opus              opys
outlook           awtluk
owncloud          ɔnklawd
package           pakɛdʒ
packaging         pakɛdʒiŋ
pacman            pakman
page-down         pɛdʒdawn
page-up           pɛdʒœp
parted            paʁtɛd
passwd            paswɔʁd
password          paswɔʁd
payload           pɛlod
pdf               pe de ɛf
pdflatex          pe de ɛf latɛk
pgp               pe ʒe pe
pgrep             pe ɡʁɛp
php               pe aʃ pe
pidgin            pidʒin
ping6             piŋ sis
pip               pip
pip3              pip tʁwa
pipenv            pipɛnv
pipewire          pajpwajœʁ
pkill             pe kil
player            plɛjœʁ
plug-in           plœɡin
plugin            plœɡin
png               pe ɛn ʒe
pnpm              pe ɛn pe ɛm
podman            pɔdman
poetry            poɛtʁi
pop-up            pɔpœp
popup             pɔpœp
postfix           pɔstfiks
postgres          pɔstɡʁɛs
postgresql        pɔstɡʁɛs ky ɛl
poweroff          pawœʁɔf
powerpoint        pawœʁpɔjnt
powershell        pawœʁʃɛl
ppt               pe pe te
pptx              pe pe te iks
prettier          pʁitjɛʁ
printenv          pʁint ɑ̃v
printf            pʁintɛf
procmail          pʁɔkmɛl
prometheus        pʁɔmetøs
ps                pe ɛs
psd               pe ɛs de
pulseaudio        pœlsodjo
puppet            pœpɛt
push              puʃ
pwd               pe dubləve de
pycharm           pajtʃaʁm
pygame            pajɡɛm
pypy              pajpaj
pyqt              paj kyte
pyramid           piʁamid
pytest            pajtɛst
Python            pitɔn                   # capitalised: the language; "le python" stays the snake
python3           pitɔn tʁwa
pytorch           pajtɔʁtʃ
qbasic            ky bazik
qbittorrent       kyubitɔʁɛnt
qemu              kemy
qmake             ky mɛk
qml               ky ɛm ɛl
qt                kyte
qubes             kjubz
rabbitmq          ʁabit ɛm ky
racket            ʁakɛt
raid              ʁɛd
ransomware        ʁɑ̃sɔmwɛʁ
raspberry         ʁazbɛʁi
raspbian          ʁaspbjan
rawtherapee       ʁotɛʁapi
react             ʁiakt
reactjs           ʁiakt ʒe ɛs
reboot            ʁibut
redhat            ʁɛdat
Redis             ʁedis
redo              ʁidu
release           ʁiliz
renice            ʁinajs
replay            ʁiplɛ
repository        ʁepozitɔʁi
reset             ʁisɛt
responsive        ʁɛspɔnsiv
restart           ʁistaʁt
rhel              ɛʁ aʃ ø ɛl
rhythmbox         ʁitmbɔks
ripgrep           ʁipɡʁɛp
rm                ɛʁ ɛm
rmdir             ɛʁ ɛm diʁ
rmmod             ɛʁ ɛm mɔd
root              ʁut
rpm               ɛʁ pe ɛm
rsync             ɛʁsɛ̃k
rsyslog           ɛʁ sislɔɡ
rtf               ɛʁ te ɛf
ruby              ʁubi
runit             ʁœnit
rust              ʁœst
rustc             ʁœst se
rustup            ʁœstœp
rxvt              ɛʁ iks ve te
sane              sɛn
scheme            skim
scikit-learn      sajkitlœʁn
scipy             sipaj
scp               ɛs se pe
screen            skʁin
screencast        skʁinkast
screenshot        skʁinʃɔt
scribus           skʁibys
script            skʁipt
scrot             skʁɔt
scrum             skʁœm
sddm              ɛs de de ɛm
sdl               ɛs de ɛl
sed               sɛd
sendmail          sɛndmɛl
server            sœʁvœʁ
setup             sɛtœp
setuptools        sɛtœptuls
sftp              ɛs ɛf te pe
sha1sum           ʃa œ̃ sœm
sha256sum         ʃa døsɑ̃sɛ̃kɑ̃tsis sœm
shareware         ʃɛʁwɛʁ
shift             ʃift
shortcut          ʃɔʁtkœt
shotcut           ʃɔtkœt
shutdown          ʃœtdawn
sidebar           sajdbaʁ
simple-scan       sɛ̃pləskan
slackware         slakwɛʁ
slider            slajdœʁ
slim              slim
smalltalk         smɔltɔk
smartwatch        smaʁtwɔtʃ
smb               ɛs ɛm be
smiley            smajli
snap              snap
snapcraft         snapkʁaft
socket            sɔkɛt
software          sɔftwɛʁ
solaris           sɔlaʁis
sourceforge       suʁsfɔʁdʒ
sox               sɔks
spam              spam
spammer           spamœʁ
spip              spip
sprint            spʁint
spyder            spajdœʁ
spyware           spajwɛʁ
sqlite            ɛs ky lajt
squashfs          skwaʃ ɛf ɛs
squid             skwid
ssh               ɛs ɛs aʃ
ssh-agent         ɛs ɛs aʃ ɛdʒɛnt
ssh-keygen        ɛs ɛs aʃ kiʒɛn
sshd              ɛs ɛs aʃ de
sshfs             ɛs ɛs aʃ ɛf ɛs
start-up          staʁtœp
startup           staʁtœp
stat              stat
steam             stim
strace            ɛs tʁas
stream            stʁim
streaming         stʁimiŋ
struts            stʁœts
sudo              sudo
sudoers           sudoœʁ
suse              suzə
svg               ɛs ve ʒe
svn               ɛs ve ɛn
swapon            swapɔn
swift             swift
syncthing         sɛ̃ksiŋ
sysctl            sis se te ɛl
syslinux          sislinuks
systemctl         sistɛm se te ɛl
systemd           sistɛmde
sysvinit          sis vi init
tail              tɛl
tails             tɛjls
tailwind          tɛlwind
tar.gz            taʁ ʒe zɛd
tchat             tʃat
tcpdump           te se pe dœmp
tcsh              te se ɛs aʃ
tee               ti
telnet            tɛlnɛt
template          tɛmplɛt
tensorflow        tɛnsɔʁflo
terminator        tɛʁminatœʁ
TeX               tɛk
texlive           tɛk lajv
tgz               te ʒe zɛd
theora            teɔʁa
thread            tʁɛd
thunderbird       tœndœʁbœʁd
tilix             tiliks
time-out          tajmawt
timeout           tajmawt
tkinter           te ka intɛʁ
tmux              te mœks
token             tokɛn
tomcat            tɔmkat
toml              tɔml
toolbar           tulbaʁ
toolbox           tulbɔks
toolkit           tulkit
tooltip           tultip
touch             tœtʃ
touchpad          tœtʃpad
touchscreen       tœtʃskʁin
tracert           tʁasʁut
trackball         tʁakbɔl
trackpad          tʁakpad
truecrypt         tʁukʁipt
tsv               te ɛs ve
txt               te iks te
typescript        tajpskʁipt
ubuntu            ubuntu
uclibc            y se lib se
udev              ju dɛv
udevadm           ju dɛv adɛm
ufw               y ɛf dubləve
ulimit            ylimit
umount            ju maunt
unalias           œnaljas
uname             ju nɛm
undo              œndu
uninstall         œninstɔl
unittest          junitɛst
unix              yniks
unrar             œnʁaʁ
unreal            œnʁil
unzip             œnzip
update            œpdɛt
updatedb          œpdɛt de be
upgrade           œpɡʁɛd
upload            œplod
upstart           œpstaʁt
uptime            œptajm
useradd           juzœʁ ad
userdel           juzœʁ dɛl
usermod           juzœʁ mɔd
username          juzœʁnɛm
utf-8             y te ɛf ɥit
vagrant           vaɡʁɑ̃t
valgrind          valɡʁind
vba               ve be a
vbscript          ve be skʁipt
venv              vɛnv
veracrypt         veʁakʁipt
vim               vim
virtualbox        viʁtɥalbɔks
virtualenv        viʁtɥɛl ɑ̃v
visudo            visudo
vlc               ve ɛl se
vmware            ve ɛm wɛʁ
vorbis            vɔʁbis
vscode            ve ɛs kod
vscodium          ve ɛs kodjɔm
vuejs             vju ʒe ɛs
vulkan            vylkan
wallet            walɛt
wallpaper         wɔlpɛpœʁ
wasm              wazm
wayland           wɛlɑ̃d
wc                dubləve se
webassembly       wɛbasɑ̃bli
webcam            wɛbkam
webdesign         wɛbdizajn
webdesigner       wɛbdizajnœʁ
webinar           webinaʁ
webm              wɛb ɛm
webmail           wɛbmɛl
webmaster         wɛbmastœʁ
webp              wɛb pe
webpack           wɛbpak
website           wɛbsajt
wget              dubləve ɡɛt
whatis            wɔtiz
whereis           wɛʁiz
which             witʃ
whois             u iz
whonix            wɔniks
widget            widʒɛt
wine              wajn
wireshark         wajœʁʃaʁk
wizard            wizaʁd
word              wœʁd
wordpad           wœʁdpad
wordpress         wœʁdpʁɛs
workflow          wœʁkflo
workspace         wœʁkspɛs
workstation       wœʁkstɛʃən
wxpython          dubləve iks pitɔn
wxwidgets         dubləve iks widʒɛts
xamarin           ksamaʁin
xargs             iksaʁɡs
xcf               iks se ɛf
xclip             iks klip
xdg-open          iks de ʒe ɔpɛn
xdm               iks de ɛm
xdotool           iks do tul
xelatex           ksi latɛk
xen               ksɛn
xfce              iks ɛf se ø
xfree86           iksfʁi katʁəvɛ̃sis
xfs               iks ɛf ɛs
xhtml             iks aʃ te ɛm ɛl
xinput            iks input
xls               iks ɛl ɛs
xlsx              iks ɛl ɛs iks
xml               iks ɛm ɛl
xmodmap           iks mɔdmap
xorg              iksɔʁɡ
xrandr            iks ʁandʁ
xsane             iksɛn
xsel              iks sɛl
xserver           iks sœʁvœʁ
xslt              iks ɛs ɛl te
xterm             iks tœʁm
xubuntu           ksubuntu
xz                iks zɛd
yakuake           jakwak
yaml              jamɛl
yast              jast
yum               jœm
zabbix            zabiks
zfs               zɛd ɛf ɛs
zgrep             zɛdɡʁɛp
zip               zip
zookeeper         zukipœʁ
zoom              zum
zsh               zɛd ɛs aʃ
zypper            zipœʁ
