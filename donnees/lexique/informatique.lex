# Computing and free software: distributions, desktops, tools and
# commands, languages, formats, and the English words of French IT.
#
# word  IPA (broad, as French speakers say it)  [# comment]

.net                 dɔtnɛt
aac                  a a se
abiword              abiwœʁd
abort                abɔʁt
aborted              abɔʁtɛd
access               aksɛs
accounting           akawntiŋ
acquire              akwajœʁ
actionscript         akʃənskʁipt
adblock              adblɔk
add-on               adɔn
addgroup             ad ɡʁup
addon                adɔn
address              adʁɛs
adduser              adjuzœʁ
adware               adwɛʁ
agetty               a ɡɛti
akregator            akʁeɡatœʁ
alias                aljas
all                  ɔl
allow                alaw
alsamixer            alsa miksœʁ
also                 ɔlso
alt                  alt
always               ɔlwɛz
amavis               amavis
amend                amɛnd
anacron              anakʁɔn
analyze              analajz
and                  ɛnd
angular              aŋɡjulaʁ
angularjs            aŋɡjulaʁ ʒe ɛs
any                  ɛni
apfs                 a pe ɛf ɛs
apk                  a pe ka
applescript          apəlskʁipt
applet               aplɛt
apply                aplaj
apt                  apt
apt-cache            apt kaʃ
apt-file             apt fajl
apt-ftparchive       apt ɛf te pe aʁʃiv
apt-get              apt ɡɛt
apt-key              apt ki
apt-listbugs         apt list bœɡz
apt-listchanges      apt list tʃɛndʒiz
apt-mark             apt maʁk
arandr               a ʁandʁ
ardour               aʁdɔʁ
arg                  aʁɡ
argc                 aʁɡ se
argv                 aʁɡ ve
armhf                aʁm aʃ ɛf
artwork              aʁtwœʁk
ascii                aski
asciidoc             aski dɔk
asp.net              a ɛs pe dɔtnɛt
assert               asœʁt
atd                  a te de
atexit               at ɛɡzit
atk                  a te ka
atoi                 a to i
atol                 a to ɛl
atom                 atɔm
atop                 atɔp
atq                  a te ky
atrm                 a te ɛʁ ɛm
audacious            odeʃəs
aur                  a y ɛʁ
aussi                osi                     # man page heading, in capitals
author               ɔtœʁ
autoclean            oto klin
autocommit           oto kɔmit
automake             otomɛk
automount            otomawnt
autorandr            oto ʁandʁ
autoremove           oto ʁimuv
autostart            oto staʁt
autotools            ototuls
awesome              ɔsœm
awk                  ok
back                 bak
back-end             bakɛnd
back-office          bakɔfis
backdoor             bakdɔʁ
backend              bakɛnd
backintime           bak in tajm
backlog              baklɔɡ
backports            bakpɔʁts
backslash            bakslaʃ
backspace            bakspɛs
backup               bakœp
badblocks            badblɔks
banshee              banʃi
basename             bɛznɛm
bashrc               baʃ ɛʁ se
bashtop              baʃtɔp
battery              batœʁi
bazaar               bazaʁ
bbox                 bebɔks
before               bifɔʁ
begin                biɡin
benchmark            bɛnʃmaʁk
between              bitwin
bg                   be ʒe
bibtex               bibtɛk
bigint               biɡ int
bigserial            biɡ siʁjal
bin                  bin
binary               bajnaʁi
bind                 bajnd
binding              bajndiŋ
binutils             binjutils
bionic               bajɔnik
bisect               bajsɛkt
bitbucket            bitbœkɛt
bitcoin              bitkɔjn
bitwarden            bitwɔʁdən
blame                blɛm
blank                blank
bleachbit            blitʃbit
blender              blɛndœʁ
blkdiscard           be ɛl ka diskaʁd
blkid                be ɛl ka i de
bloatware            blotwɛʁ
block                blɔk
blockchain           blɔktʃɛn
blockdev             blɔk dɛv
blogger              blɔɡœʁ
bluefish             blufiʃ
blueman              bluman
bluetooth            blutus
bluez                bluz
bmon                 be mɔn
bmp                  be ɛm pe
bool                 bul
boolean              bulian
boot                 but
bootable             butabl
bootctl              but se te ɛl
booter               bute
bootloader           butlodœʁ
bootloop             butlup
bootstrap            butstʁap
bootswatch           butswɔtʃ
borgbackup           bɔʁɡ bakœp
botnet               bɔtnɛt
bounding             bawndiŋ
box                  bɔks
brasero              bʁazeʁo
brightness           bʁajtnɛs
brightnessctl        bʁajtnɛs se te ɛl
broken               bʁokœn
browser              bʁawzœʁ
bsearch              be sœʁtʃ
bspwm                be ɛs pe dubləve ɛm
btop                 betɔp
btree                be tʁi
btrfs                be te ɛʁ ɛf ɛs
budgie               bœdʒi
buffer               bœfœʁ
bug                  bœɡ
bugfix               bœɡfiks
bugtracker           bœɡtʁakœʁ
bugzilla             bœɡzila
build                bild
buildbot             bildbɔt
builder              bildœʁ
buildpackage         bild pakɛdʒ
builtin              biltin
bun                  bœn
bundler              bœndlœʁ
bunzip               be œnzip
busctl               bys se te ɛl
busybox              byzibɔks
buzz                 bœz
buzzword             bœzwœʁd
by                   baj
byobu                bjobu
byte                 bajt
bzcat                be zɛd kat
bzip                 be zip
c#                   se ʃaʁp
c++                  se plys plys
c++filt              se plys plys filt
cairo-dock           kɛʁodɔk
calendar             kalɛndœʁ
callback             kɔlbak
caml                 kamɛl
cannot               kanɔt
capabilities         kapabilitiz
capsh                kap ɛs aʃ
cat                  kat
catman               kat man
ccache               se kaʃ
cd                   se de
cdn                  se de ɛn
celluloid            sɛlylɔjd
centos               sɛntɔs
certbot              sœʁtbɔt
certificate          sœʁtifikɛt
cfdisk               se ɛf disk
cgit                 se ɡit
changelog            tʃɛndʒlɔɡ
charging             tʃaʁdʒiŋ
charset              tʃaʁsɛt
chatbot              tʃatbɔt
chatter              tʃate
chattr               ʃe atʁ
chcon                ʃe kɔn
chdir                ʃe diʁ
check                tʃɛk
checkbox             tʃɛkbɔks
checkout             tʃɛkawt
checkpoint           tʃɛkpɔjnt
checksum             tʃɛksœm
cheese               tʃiz
cherry-pick          tʃɛʁipik
cherrytree           tʃɛʁitʁi
chfn                 ʃe ɛf ɛn
chgrp                ʃe ɡʁup
chkconfig            tʃɛk kɔ̃fiɡ
chm                  se aʃ ɛm
chmod                ʃe mɔd
chown                ʃe ɔn
chpasswd             ʃe paswɔʁd
chronyd              kʁoni de
chroot               ʃe ʁut
chsh                 se aʃ ɛs aʃ
cifs                 se i ɛf ɛs
cinnamon             sinamɔn
circleci             sœʁkœl si aj
cksum                se ka sœm
clamav               klam a ve
clang                klɑ̃ɡ
claws-mail           klosmɛl
clear                kliʁ
click                klik
clojure              klɔʒuʁ
clonezilla           klonzila
closedir             kloz diʁ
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
colcrt               kɔl se ɛʁ te
collectd             kɔlɛkt de
colord               kɔlɔʁ de
colrm                kɔl ɛʁ ɛm
column               kɔlœm
commit               kɔmit
common               kɔmœn
community            kɔmjuniti
community-manager    kɔmjunitimanadʒœʁ
completed            kɔmplitɛd
compress             kɔmpʁɛs
computer             kɔmpjutœʁ
computing            kɔmpjutiŋ
conda                kɔnda
conffiles            kɔnf fajlz
conflict             kɔnflikt
conky                kɔnki
connman              kɔnman
conntrack            kɔntʁak
consolekit           kɔ̃sɔl kit
const                kɔnst
constraint           kɔnstʁɛjnt
container            kɔntɛnœʁ
contrib              kɔntʁib
control              kɔntʁɔl
cooked               kukt
cookie               kuki
coordinated          kɔɔʁdinetɛd
copy-paste           kɔpipɛst
core-dump            kɔʁdœmp
coredumpctl          kɔʁdœmp se te ɛl
coreutils            kɔʁjutils
count                kawnt
counted              kawntɛd
coverity             kɔvɛʁiti
cp                   se pe
cpan                 se pan
cpio                 se pe i o
cpufreq              se pe y fʁɛk
cpuid                se pe y i de
cpupower             se pe y pawœʁ
cpuset               se pe y sɛt
crapware             kʁapwɛʁ
create               kʁiɛjt
createdb             kʁiɛjt de be
createuser           kʁiɛjt juzœʁ
cron                 kʁɔn
crond                kʁɔn de
crontab              kʁɔntab
crowdfunding         kʁawdfœndiŋ
crowdsourcing        kʁawdsɔʁsiŋ
cryptsetup           kʁiptsɛtœp
crypttab             kʁipt tab
cscope               se skop
csh                  se ɛs aʃ
csplit               se split
csrf                 se ɛs ɛʁ ɛf
csv                  se ɛs ve
ctags                se taɡz
ctrl                 kɔ̃tʁɔl
ctrlaltdel           kɔ̃tʁɔl alt dɛl
cucumber             kjukœmbœʁ
cuda                 kuda
cups                 kœps
cups-pdf             kœps pe de ɛf
cupsd                kœps de
curl                 kœʁl
current              kœʁɛnt
curses               kœʁsis
cursor               kœʁsœʁ
cut                  kœt
cvs                  se ve ɛs
cwd                  se dubləve de
cyber                sibɛʁ
cyberattaque         sibɛʁatak
cypress              sajpʁɛs
cython               sitɔn
daemon               dimɔn
darcs                daʁks
darknet              daʁknɛt
darktable            daʁktɛbəl
dart                 daʁt
dashboard            daʃbɔʁd
data-center          datasɛntœʁ
database             databɛz
datacenter           datasɛntœʁ
dataset              datasɛt
dbus                 de bys
ddrescue             de de ʁɛskju
dead                 dɛd
deadline             dɛdlajn
deadlock             dɛdlɔk
debchange            dɛb tʃɛndʒ
debfoster            dɛb fɔstœʁ
debhelper            dɛbɛlpœʁ
debian               debjan
debootstrap          debutstʁap
deborphan            debɔʁfan
debsum               dɛb sœm
debug                debœɡ
debugfs              debœɡ ɛf ɛs
debugger             debœɡœʁ
debugging            debœɡiŋ
debuild              debild
declare              diklɛʁ
decrypt              dikʁipt
deep-learning        diplœʁniŋ
deepfake             dipfɛk
default              difɔlt
defrag               defʁaɡ
defs                 dɛfs
deja-dup             deʒa dup
delay                dilɛ
delete               dilit
delgroup             dɛl ɡʁup
deluser              dɛljuzœʁ
denied               dinajd
deno                 deno
deny                 dinaj
dependencies         dipɛndɛnsiz
dependency           dipɛndɛnsi
depends              dipɛndz
deployment           deplɔjmɛnt
depmod               dɛp mɔd
deprecated           dɛpʁəkɛjtɛd
describe             diskʁajb
design               dizajn
designer             dizajnœʁ
desktop              dɛsktɔp
detached             ditatʃt
device               divajs
devops               dɛvɔps
devscripts           dɛv skʁipts
devuan               dɛvuan
df                   de ɛf
dget                 de ɡɛt
dhclient             de aʃ klajɛnt
dhcpd                de aʃ se pe de
digikam              diʒikam
dircolors            diʁ kɔlœʁz
directx              diʁɛktiks
dirname              diʁ nɛm
disable              dizɛjbl
disabled             dizɛjbœld
disown               disɔn
display              displɛj
distcc               dist se se
divert               divœʁt
djvu                 de ʒe ve y
dlclose              de ɛl kloz
dll                  de ɛl ɛl
dlopen               de ɛl ɔpɛn
dlsym                de ɛl sim
dm-crypt             de ɛm kʁipt
dmenu                de menu
dmesg                de mɛs
dmg                  de ɛm ʒe
dmidecode            de ɛm i dekɔd
dnf                  de ɛn ɛf
dnsmasq              de ɛn ɛs mask
doas                 du az
docbook              dɔkbuk
docker               dɔkœʁ
docker-compose       dɔkœʁ kɔmpoz
dockerfile           dɔkœʁfajl
docky                dɔki
docs                 dɔks
docx                 de o se iks
dokuwiki             dokuwiki
dolphin              dɔlfin
domain               dɔmɛn
done                 dœn
dotnet               dɔtnɛt
dovecot              dovkɔt
down                 dawn
downgrade            dawnɡʁɛd
download             dawnlod
downstream           dawnstʁim
downtime             dawntajm
doxygen              dɔksiʒɛn
dpi                  de pe i
dpkg                 de pe ka ʒe
dpkg-reconfigure     de pe ka ʒe ʁəkɔ̃fiɡyʁ
dput                 de put
dracut               dʁakyt
drag-and-drop        dʁaɡɛnddʁɔp
dragonfly            dʁaɡɔnflaj
dragonplayer         dʁaɡɔn plɛjœʁ
driver               dʁajvœʁ
drop                 dʁɔp
dropbox              dʁɔpbɔks
dropdb               dʁɔp de be
dropdown             dʁɔpdawn
dropuser             dʁɔp juzœʁ
dselect              desɛlɛkt
dtd                  de te de
dual-boot            djualbut
dummy                dœmi
dump                 dœmp
dumpe                dœmp
dunst                dœnst
duplicati            djuplikati
duplicity            djuplisiti
dwm                  de dubləve ɛm
dynamic              dajnamik
e-book               ibuk
e-commerce           ikɔmɛʁs
e-learning           ilœʁniŋ
e-réputation         ieʁepytasjɔ̃
e-sport              ispɔʁ
each                 itʃ
ebook                ibuk
echo                 eko
eclipse              eklips
ecmascript           ɛkmaskʁipt
ecryptfs             i kʁipt ɛf ɛs
edit                 ɛdit
edquota              ɛd kwota
edubuntu             edubuntu
efibootmgr           i ɛf i but ɛm ʒe ɛʁ
egid                 ø ʒe i de
egrep                eɡʁɛp
eigen                ajɡɛn
eject                idʒɛkt
elasticsearch        elastiksœʁtʃ
electron             elɛktʁɔn
elinks               i links
elixir               eliksiʁ
elogind              i lɔɡin de
emacs                imaks
embedding            ɛmbɛdiŋ
emoji                emɔdʒi
emoticon             emɔtikɔn
empathy              ɛmpasi
enable               ɛnɛjbl
enabled              ɛnɛjbœld
encoding             ɛnkodiŋ
encrypt              ɛnkʁipt
end                  ɛnd
endpoint             ɛndpɔjnt
enlightenment        ɑ̃lajtənmɛnt
entries              ɛntʁiz
entry                ɛntʁi
enum                 enum
environment          ɛnvajʁɔnmɛnt
eog                  ø o ʒe
epiphany             epifani
epoll                i pɔl
epub                 ipœb
erlang               ɛʁlɑ̃ɡ
error                ɛʁœʁ
esac                 ezak
escape               ɛskɛp
eslint               i ɛs lint
esport               ispɔʁ
essential            ɛsɛnʃœl
esxi                 i ɛs iks i
etags                i taɡz
etckeeper            ɛtsekipœʁ
ethernet             itœʁnɛt
ethtool              itœʁtul
eudev                i ju dɛv
euid                 ø y i de
eventfd              ivɛnt ɛf de
evernote             ɛvœʁnot
everyone             ɛvʁiwan
evince               evɛ̃s
exaile               ɛɡzajl
example              iɡzampœl
excel                ɛksɛl
exe                  ɛɡze
execl                ɛɡzɛk ɛl
execlp               ɛɡzɛk ɛl pe
execute              ɛɡzikjut
execve               ɛɡzɛk ve
execvp               ɛɡzɛk ve pe
exfat                ɛks fat
exim                 ɛksim
exists               ɛɡzist
exit                 ɛɡzit
exited               ɛɡzitɛd
exmh                 ɛks ɛm aʃ
expand               ɛkspand
experimental         ɛkspeʁimɛntəl
expired              ikspajœʁd
explain              iksplɛn
expr                 ɛks pe ɛʁ
extent               ɛkstɛnt
extern               ɛkstœʁn
extranet             ɛkstʁanɛt
f#                   ɛf ʃaʁp
fail                 fɛjl
failed               fɛjld
faillock             fɛjl lɔk
faillog              fɛjl lɔɡ
failover             fɛlovœʁ
failure              fɛljœʁ
fake                 fɛk
fake-news            fɛknjuz
falkon               falkɔn
fallocate            falokɛt
false                fɔls
fanotify             fa notifaj
faq                  ɛf a ky
fastapi              fast a pe i
fclose               ɛf kloz
fdatasync            ɛf data sɛ̃k
fdisk                ɛf disk
fdopen               ɛf de ɔpɛn
feature              fitʃœʁ
fedora               fedɔʁa
feedback             fidbak
feh                  fe
feof                 ɛf ø o ɛf
ferror               ɛf ɛʁœʁ
fetchmail            fɛtʃmɛl
fflush               ɛf flœʃ
ffmpeg               ɛf ɛf ɛm pɛɡ
fftw                 ɛf ɛf te dubləve
fg                   ɛf ʒe
fgetc                ɛf ɡɛt se
fgets                ɛf ɡɛts
fgrep                ɛfɡʁɛp
filefrag             fajl fʁaɡ
filelight            fajl lajt
filesystem           fajlsistɛm
filezilla            fajlzila
find                 fajnd
findfs               fajnd ɛf ɛs
findmnt              fajnd ɛm ɛn te
fine-tuning          fajntjuniŋ
finger               fiŋɡœʁ
fingerprint          fiŋɡœʁpʁint
finished             finiʃt
firefox              fajœʁfɔks
firewall             fajœʁwɔl
firewalld            fajœʁwɔl de
firmware             fiʁmwɛʁ
fixme                fiks mi
fixup                fiks œp
float                flot
flock                flɔk
flood                flœd
flooder              flœde
flush                flœʃ
fluxbox              flœksbɔks
fn                   ɛf ɛn
fold                 fold
folder               fɔldœʁ
foliate              fɔljɛt
follower             fɔlowœʁ
footer               futœʁ
fopen                ɛf ɔpɛn
foreign              fɔʁɛn
fortran              fɔʁtʁan
forward              fɔʁwaʁd
found                fawnd
fprintf              ɛf pʁintɛf
fputs                ɛf puts
frame                fʁɛjm
framebuffer          fʁɛjmbœfœʁ
framework            fʁɛmwœʁk
fread                ɛf ʁid
free                 fʁi
freebox              fʁibɔks
freebsd              fʁibeɛsde
freecad              fʁikad
freeipa              fʁi aj pe a
freerdp              fʁi ɛʁ de pe
freeware             fʁiwɛʁ
freeze               fʁiz
fritzing             fʁitsiŋ
from                 fʁɔm
front-end            fʁɔntɛnd
frontend             fʁɔntɛnd
fsadm                ɛf ɛs adɛm
fscanf               ɛf skanɛf
fsck                 ɛf ɛs se ka
fseek                ɛf sik
fsfreeze             ɛf ɛs fʁiz
fstab                ɛf ɛs tab
fstat                ɛf stat
fstrim               ɛf ɛs tʁim
fsync                ɛf sɛ̃k
ftell                ɛf tɛl
ftp                  ɛf te pe
full-stack           fulstak
fullstack            fulstak
function             fœnkʃœn
fuzzer               fœzœʁ
fuzzing              fœziŋ
fvwm                 ɛf ve dubləve ɛm
fwrite               ɛf ʁajt
g++                  ʒe plys plys
gambas               ɡɑ̃bas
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
genisoimage          ʒɛn izo imaʒ
gentoo               dʒɛntu
gerrit               ɡɛʁit
getaddrinfo          ɡɛt adʁɛs info
getc                 ɡɛt se
getcap               ɡɛt kap
getchar              ɡɛt tʃaʁ
getcwd               ɡɛt se dubləve de
getdents             ɡɛt dɛnts
getenv               ɡɛt ɑ̃v
geteuid              ɡɛt ø y i de
getfacl              ɡɛt fakl
getgid               ɡɛt ʒe i de
getgrnam             ɡɛt ʒe ɛʁ nam
gethostbyname        ɡɛt ɔst baj nɛm
getline              ɡɛt lajn
getopt               ɡɛt ɔpt
getpid               ɡɛt pe i de
getppid              ɡɛt pe pe i de
getpwnam             ɡɛt pe dubləve nam
getrandom            ɡɛt ʁandɔm
getter               ɡɛtœʁ
gettext              ɡɛt tɛkst
gettimeofday         ɡɛt tajm ɔf dɛj
getty                ɡɛti
getuid               ɡɛt y i de
gherkin              ɡœʁkin
ghost                ɡost
ghostscript          ɡostskʁipt
gid                  ʒe i de
gigabyte             ɡiɡabajt
gimp                 ɡimp
gir                  ʒe i ɛʁ
gist                 ʒist
git                  ɡit
gitea                ɡiti
gitg                 ɡit ʒe
github               ɡitœb
gitignore            ɡit iɡnɔʁ
gitk                 ɡit ka
gitkraken            ɡitkʁakɛn
gitlab               ɡitlab
gitolite             ɡitolajt
gitweb               ɡit wɛb
gksu                 ʒe ka ɛs y
glib                 ʒe lib
glibc                ʒe lib se
glusterfs            ɡlystœʁ ɛf ɛs
gmail                ʒemɛl
gnome-shell          ɡnom ʃɛl
gnome-terminal       ɡnom tɛʁminal
gnote                ɡnot
gnucap               ɡnykap
gnucash              ɡnykaʃ
gnumeric             ɡnymeʁik
gnupg                ɡny pe ʒe
gnuplot              ɡnyplɔt
gnuradio             ɡny ʁadjo
gnutls               ɡny te ɛl ɛs
gogs                 ɡɔɡz
golang               ɡolɑ̃ɡ
gomp                 ɡɔmp
governor             ɡœvœʁnœʁ
gparted              ʒepaʁtɛd
gpasswd              ʒe paswɔʁd
gpg                  ʒe pe ʒe
gprof                ʒe pʁɔf
gradle               ɡʁɛdəl
graphical            ɡʁafikœl
graphql              ɡʁafkyɛl
greasemonkey         ɡʁismɔnki
grep                 ɡʁɛp
groovy               ɡʁuvi
group                ɡʁup
groupmod             ɡʁup mɔd
groupware            ɡʁupwɛʁ
growisofs            ɡʁo izo ɛf ɛs
grpc                 ʒe ɛʁ pe se
grpck                ɡʁup se ka
grpconv              ɡʁup kɔnv
grub                 ɡʁœb
grub-install         ɡʁœb instɔl
grub-mkconfig        ɡʁœb mɛk kɔ̃fiɡ
gstreamer            ʒe stʁimœʁ
gthumb               ʒe tœm
gtk                  ʒe te ka
gtk+                 ʒe te ka plys
guake                ɡwak
guid                 ʒe y i de
gummi                ɡumi
gunzip               ʒe œnzip
gvim                 ʒe vim
gvimdiff             ʒe vim dif
gwenview             ɡwɛnvju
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
hardlink             'aʁdlink
hardware             'aʁdwɛʁ
hash                 'aʃ
hdparm               aʃ de paʁm
head                 ɛd
header               'ɛdœʁ
headphones           'ɛdfonz
heap                 'ip
heaptrack            iptʁak
height               'ajt
held                 'ɛld
hexchat              ɛks tʃat
hexdump              ɛks dœmp
hfs                  aʃ ɛf ɛs
hibernate            ibɛʁnɛt
hold                 'old
homectl              om se te ɛl
homed                om de
homepage             ompɛjdʒ
honeypot             'ɔnipɔt
honggfuzz            ɔ̃ɡfœz
hook                 'uk
host                 'ɔst
hostapd              ɔstap de
hostid               ɔst i de
hostname             ɔstnɛm
hostnamectl          ɔstnɛm se te ɛl
hotline              'ɔtlajn
hotmail              ɔtmɛl
hotspot              'ɔtspɔt
howto                aw tu
hplip                aʃ pe lip
hstore               aʃ stɔʁ
htop                 aʃtɔp
htpasswd             aʃ te paswɔʁd
httpd                aʃ te te pe de
hub                  'œb
hugepage             juʒ pɛjdʒ
hwclock              aʃ dubləve klɔk
hyper-v              ipɛʁve
hyperlink            ajpœʁlink
hyprland             ajpœʁland
icedove              ajsdɔv
iceweasel            ajswizɛl
icewm                ajs dubləve ɛm
icinga               isinɡa
icon                 ajkɔn
iconv                aj kɔnv
id                   i de
idle                 ajdœl
ids                  i de
iftop                iftɔp
ignored              iɡnɔʁd
ilike                aj lajk
imagemagick          imaʒ maʒik
inet                 i nɛt
inetd                i nɛt de
infinity             infiniti
influxdb             influks de be
init                 init
initdb               init de be
initramfs            initʁamɛfɛs
initrd               init ɛʁ de
inittab              init tab
inkscape             inkskɛp
inner                inœʁ
inotify              i notifaj
input                input
inputrc              input ɛʁ se
insecure             insekjuʁ
insert               insœʁt
insmod               insmɔd
insserv              in sœʁv
install              instɔl
installed            instɔld
int                  int
integer              intɛdʒœʁ
intellij             ɛ̃tɛlidʒe
into                 intu
intranet             ɛ̃tʁanɛt
invalid              invalid
invoke               invok
ioctl                i o se te ɛl
ionice               ajo najs
iostat               ajostat
iotop                ajotɔp
ipconfig             i pe kɔ̃fiɡ
ipcrm                i pe se ɛʁ ɛm
ipcs                 i pe se ɛs
iperf                ajpœʁf
iptables             i pe tabl
ipython              ajpitɔn
irqbalance           i ɛʁ ky balɑ̃s
is                   iz
isohybrid            izo ibʁid
isolinux             izolinuks
iw                   i dubləve
iwconfig             i dubləve kɔ̃fiɡ
iwd                  i dubləve de
jabref               dʒabʁɛf
jack                 dʒak
jailbreak            dʒɛlbʁɛk
jammy                dʒami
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
jsonb                dʒɛjsɔn be
jsonp                dʒɛjsɔn pe
jsonpath             dʒɛjsɔn pas
junit                ʒeynit
jupyter              ʒypitɛʁ
jvm                  ʒe ve ɛm
jwt                  ʒi dubləve te
jython               dʒajtɔn
kaffeine             kafɛjn
kcachegrind          ka kaʃɡʁind
kde                  ka de ø
kdenlive             ka de ɛn lajv
kdevelop             ka devɛlɔp
kdiff                ka dif
keepass              kipas
keepassxc            kipas iks se
keras                keʁas
kerberos             kɛʁbeʁɔs
kermit               kɛʁmit
key                  ki
keyboard             kibɔʁd
keylogger            kilɔɡœʁ
keyring              kiʁiŋ
keyserver            ki sœʁvœʁ
kicad                kikad
kile                 kajl
kill                 kil
killall              kilɔl
kilobyte             kilobajt
kleopatra            kleopatʁa
kmail                ka mɛl
knoppix              knɔpiks
kolourpaint          kɔlœʁpɛjnt
konqueror            kɔ̃kœʁœʁ
kotlin               kɔtlin
ksh                  ka ɛs aʃ
ksysguard            ka sis ɡaʁd
ktorrent             ka tɔʁɛnt
kubectl              kube se te ɛl
kubernetes           kubɛʁnɛtɛs
kubuntu              kubuntu
kvm                  ka ve ɛm
kwin                 kwin
kwrite               ka ʁajt
lapack               lapak
laptop               laptɔp
lastb                last be
lastlogin            last lɔɡin
LaTeX                latɛk
launchpad            lɔnʃpad
layout               lɛjawt
lazarus              lazaʁys
lazygit              lɛziɡit
left                 lɛft
length               lɛŋs
less                 lɛs
letsencrypt          lɛts ɑ̃kʁipt
level                lɛvœl
lexer                lɛksœʁ
libc                 lib se
libfuzzer            lib fœzœʁ
libgomp              lib ɡɔmp
libjpeg              lib ʒipɛɡ
libpng               lib pe ɛn ʒe
library              lajbʁɛʁi
librecad             libʁəkad
libstdc              lib ɛs te de se
libstdc++            lib ɛs te de se plys plys
libtool              lib tul
libusb               lib y ɛs be
libvirt              libviʁt
license              lajsɛns
liferea              lifeʁea
lightdm              lajt de ɛm
lighttpd             lajt te te pe de
like                 lajk
limit                limit
line                 lajn
linkage              linkɛdʒ
linker               linkœʁ
lintian              lintjan
linux                linuks
lisp                 lisp
list                 list
listen               lisœn
listener             lisənœʁ
live                 lajv
live-cd              lajvsede
live-usb             lajvyɛsbe
livebox              lajvbɔks
lldb                 ɛl ɛl de be
llvm                 ɛl ɛl ve ɛm
ln                   ɛl ɛn
load                 lod
load-balancer        lodbalɑ̃sœʁ
loadavg              lod av ʒe
loaded               lodɛd
loader               lodœʁ
localectl            lokal se te ɛl
localhost            lokalɔst
locate               lokɛt
logger               lɔɡœʁ
logging              lɔɡiŋ
login                lɔɡin
login.defs           lɔɡin dɛfs
loginctl             lɔɡin se te ɛl
logind               lɔɡin de
logname              lɔɡ nɛm
logout               lɔɡawt
logrotate            lɔɡʁotɛt
logseq               lɔɡsɛk
lollypop             lɔlipɔp
losetup              lo sɛtœp
ls                   ɛl ɛs
lsattr               ɛl ɛs atʁ
lsblk                ɛl ɛs be ɛl ka
lscpu                ɛl ɛs se pe y
lseek                ɛl sik
lshw                 ɛl ɛs aʃ dubləve
lsinitramfs          ɛl ɛs initʁamɛfɛs
lsipc                ɛl ɛs i pe se
lslocks              ɛl ɛs lɔks
lslogins             ɛl ɛs lɔɡins
lsmod                ɛl ɛs mɔd
lsof                 ɛl ɛs o ɛf
lspci                ɛl ɛs pe se i
lspcu                ɛl ɛs pe se y
lstat                ɛl stat
lsusb                ɛl ɛs y ɛs be
ltrace               ɛl tʁas
lua                  lua
luajit               lua dʒit
lualatex             lua latɛk
luarocks             lua ʁɔks
lubuntu              lubuntu
lucid                lusid
luks                 lœks
lurker               lœʁkœʁ
lutris               lytʁis
lvcreate             ɛl ve kʁiɛjt
lvextend             ɛl ve ɛkstɛnd
lvm                  ɛl ve ɛm
lvremove             ɛl ve ʁimuv
lvresize             ɛl ve ʁisajz
lxc                  ɛl iks se
lxd                  ɛl iks de
lxde                 ɛl iks de ø
lxdm                 ɛl iks de ɛm
lxqt                 ɛl iks ky te
lyx                  liks
lzma                 ɛl zɛd ɛm a
macaddr              mak adʁɛs
machine-learning     maʃinlœʁniŋ
machinectl           maʃin se te ɛl
madvise              ɛm advajz
mageia               maʒeja
magit                maʒit
mailbox              mɛlbɔks
mailing-list         mɛliŋlist
mailman              mɛlman
mailx                mɛl iks
maintainer           mɛntɛnœʁ
make                 mɛk
malware              malwɛʁ
man                  man
mandb                man de be
mandoc               man dɔk
manjaro              mandʒaʁo
manpath              man pas
manual               manjuɛl
maple                mɛpəl
mariadb              maʁja de be
markdown             maʁkdawn
masked               maskt
MATE                 mate
mathematica          matematika
maven                mevɛn
mcookie              ɛm kuki
mdadm                ɛm de a de ɛm
mediawiki            medjawiki
meeting              mitiŋ
megabyte             mɛɡabajt
meld                 mɛld
memcached            mɛmkaʃ de
memcmp               mɛm kɔmp
memcpy               mɛm kɔpi
memfd                mɛm ɛf de
memmove              mɛm muv
memory               mɛmɔʁi
memset               mɛm sɛt
mendeley             mɛndəlɛ
merge                mœʁdʒ
merge-request        mœʁdʒʁikwɛst
merged               mœʁdʒd
meson                mezɔ̃
metacity             metasiti
metadata             metadata
metapackage          meta pakɛdʒ
microcode            majkʁokɔd
microservice         mikʁosɛʁvis
middleware           midəlwɛʁ
miktex               miktɛk
milestone            majlston
mimeapps             majm aps
mimetype             majm tajp
mingetty             min ɡɛti
miniconda            minikɔnda
minidlna             mini de ɛl ɛn a
minikube             mini kjub
minix                miniks
mint                 mint
mips                 mips
mixed                mikst
mixxx                miks
mkconfig             mɛk kɔ̃fiɡ
mkdir                mɛk diʁ
mkdosfs              mɛk dɔs ɛf ɛs
mke                  ɛm ka ø
mkfifo               mɛk fifo
mkfs                 mɛk ɛf ɛs
mkhomedir            mɛk om diʁ
mkimage              mɛk imaʒ
mkinitcpio           mɛk init se pe i o
mkinitramfs          mɛk initʁamɛfɛs
mkisofs              mɛk izo ɛf ɛs
mknod                mɛk nɔd
mkntfs               mɛk ɛn te ɛf ɛs
mkpasswd             mɛk paswɔʁd
mkrescue             ɛm ka ʁɛskju
mksquashfs           mɛk skwaʃ ɛf ɛs
mkswap               mɛk swap
mktemp               mɛk tɛmp
mkv                  ɛm ka ve
mlock                ɛm lɔk
mmap                 ɛm map
mocha                mɔka
mockito              mɔkito
modelgen             mɔdɛl ʒɛn
modem                mɔdɛm
modemmanager         mɔdɛm manadʒœʁ
modified             mɔdifajd
modinfo              mɔd info
mokutil              mɔk ju til
mongodb              mɔ̃ɡo de be
motd                 ɛm o te de
mount                maunt
mountpoint           mawnt pɔjnt
mouse                maws
mpd                  ɛm pe de
mplayer              ɛm plɛjœʁ
mprotect             ɛm pʁotɛkt
mpv                  ɛm pe ve
msgcat               ɛm ɛs ʒe kat
msgconv              ɛm ɛs ʒe kɔnv
msgfilter            ɛm ɛs ʒe filtœʁ
msggrep              ɛm ɛs ʒe ɡʁɛp
msgid                ɛm ɛs ʒe i de
msginit              ɛm ɛs ʒe init
msgmerge             ɛm ɛs ʒe mœʁdʒ
msgpack              ɛm ɛs ʒe pak
msgunfmt             ɛm ɛs ʒe œn ɛf ɛm te
msguniq              ɛm ɛs ʒe junik
msi                  ɛm ɛs i
msync                ɛm sɛ̃k
mtab                 ɛm tab
mtr                  ɛm te ɛʁ
multiboot            myltibut
multiplayer          myltiplɛjœʁ
multithread          myltitʁɛd
multithreading       myltitʁɛdiŋ
munin                mynin
munmap               ɛm œn map
mupdf                my pe de ɛf
musescore            mjuz skɔʁ
mutt                 mœt
mv                   ɛm ve
mypaint              majpɛjnt
mysql                maj ɛs ky ɛl
mythtv               mit te ve
nagios               naʒjɔs
namei                nɛm aj
nanosleep            nano slip
nautilus             notilys
nc                   ɛn se
ncdu                 ɛn se de y
ncurses              ɛn kœʁsis
needrestart          nid ʁistaʁt
nemo                 nemo
neofetch             neofɛtʃ
neomutt              neo mœt
neovim               neɔvim
nerd                 nœʁd
netbeans             nɛtbinz
netbsd               nɛtbeɛsde
netcat               nɛtkat
nethogs              nɛtɔɡs
netrc                nɛt ɛʁ se
netstat              nɛtstat
network              nɛtwœʁk
networkctl           nɛtwœʁk se te ɛl
networkd             nɛtwœʁk de
networking           nɛtwœʁkiŋ
networkmanager       nɛtwœʁk manadʒœʁ
newbie               njubi
newgrp               nju ɡʁup
newline              njulajn
newly                njuli
news                 njuz
newsletter           njuzlɛtœʁ
nextcloud            nɛkstklawd
nextjs               nɛkst ʒe ɛs
nfs                  ɛn ɛf ɛs
nftables             ɛn ɛf tabl
ngettext             ɛn ɡɛt tɛkst
nginx                ɛndʒinɛks
nice                 najs
niceness             najsnɛs
nickname             niknɛm
ninja                ninʒa
nitrogen             najtʁodʒɛn
nixos                niksɔs
nload                ɛn lod
nmap                 ɛnmap
nmcli                ɛn ɛm se ɛl i
nmon                 ɛn mɔn
node.js              nodʒeɛs
nodejs               nodʒeɛs
nofile               no fajl
nohup                noœp
nologin              no lɔɡin
nom                  nɔ̃                     # man page heading, in capitals
nomad                nomad
non-free             nɔn fʁi
noob                 nub
noscript             noskʁipt
not                  nɔt
not-found            nɔt fawnd
note                 nɔt                     # man page heading, in capitals
notepad              nɔtpad
notepad++            nɔtpad plys plys
notify               notifaj
nox                  nɔks
npm                  ɛn pe ɛm
nproc                ɛn pʁɔk
npx                  ɛn pe iks
nroff                ɛn ʁɔf
nsenter              ɛn ɛs ɛntœʁ
nslookup             ɛn ɛs lukœp
nspawn               ɛn ɛs pɔn
nsswitch             ɛn ɛs switʃ
nsswitch.conf        ɛn ɛs switʃ pwɛ̃ kɔ̃f
ntfs                 ɛn te ɛf ɛs
ntfsfix              ɛn te ɛf ɛs fiks
ntfslabel            ɛn te ɛf ɛs labɛl
ntfsresize           ɛn te ɛf ɛs ʁisajz
nullptr              nœl pwɛ̃tœʁ
numfmt               nym ɛf ɛm te
numpy                nympaj
nuxt                 nœkst
nvim                 ɛn vim
oauth                o os
oberon               obeʁɔn
objdump              ɔbʒ dœmp
objective-c          ɔbʒɛktiv se
obs                  o be ɛs
obsidian             ɔbsidjan
obsolete             ɔbsolit
ocaml                ɔkamɛl
od                   o de
odbc                 o de be se
odg                  o de ʒe
odp                  o de pe
ods                  o de ɛs
odt                  o de te
of                   ɔf
offline              ɔflajn
offset               ɔfsɛt
oid                  o i de
ondemand             ɔn dimand
onedrive             wandʁajv
onenote              wannɔt
oneshot              wanʃɔt
online               ɔnlajn
only                 onli
onlyoffice           ɔnliɔfis
oom                  o o ɛm
opam                 opam
open-source          ɔpɛnsuʁs
openal               ɔpɛn a ɛl
openblas             ɔpɛnblas
openbox              ɔpɛnbɔks
openbsd              ɔpɛnbeɛsde
opencl               ɔpɛn se ɛl
openconnect          ɔpɛn kɔnɛkt
opencv               ɔpɛn se ve
opendir              ɔpɛn diʁ
opendkim             ɔpɛn de kim
opengl               ɔpɛn ʒe ɛl
openid               ɔpɛn aj di
openjdk              ɔpɛn ʒe de ka
openldap             ɔpɛn ɛl dap
openlog              ɔpɛn lɔɡ
openmp               ɔpɛn ɛm pe
openmpi              ɔpɛn ɛm pe i
openoffice           ɔpɛnɔfis
openrc               ɔpɛn ɛʁ se
openscad             ɔpɛnskad
openshot             ɔpɛnʃɔt
opensource           ɔpɛnsuʁs
openssh              ɔpɛn ɛs ɛs aʃ
openssl              ɔpɛn ɛs ɛs ɛl
openstack            ɔpɛnstak
opensuse             ɔpɛnsuz
opentype             ɔpɛntajp
openvpn              ɔpɛn ve pe ɛn
opt                  ɔpt
opt-in               ɔptin
opt-out              ɔptawt
opus                 opys
order                ɔʁdœʁ
other                ɔzœʁ
outlook              awtluk
output               awtput
over                 ovœʁ
overclocking         ɔvœʁklɔkiŋ
overflow             ovœʁflo
owncloud             ɔnklawd
owner                onœʁ
package              pakɛdʒ
packaging            pakɛdʒiŋ
packer               pakœʁ
pacman               pakman
page-down            pɛdʒdawn
page-up              pɛdʒœp
pamixer              pa miksœʁ
pandoc               pandɔk
param                paʁam
parser               paʁsœʁ
parted               paʁtɛd
partx                paʁt iks
passed               past
passphrase           pasfʁɛz
passwd               paswɔʁd
password             paswɔʁd
paste                pɛst
path                 pas
pathchk              pas tʃɛk
pavucontrol          pavu kɔ̃tʁɔl
payload              pɛlod
pbuilder             pebildœʁ
pciids               pe se i i de ɛs
pclose               pe kloz
pcmanfm              pe se man ɛf ɛm
pdf                  pe de ɛf
pdflatex             pe de ɛf latɛk
pdftk                pe de ɛf te ka
pending              pɛndiŋ
perf                 pœʁf
perror               pe ɛʁœʁ
pgadmin              pe ʒe admin
pgbench              pe ʒe bɛnʃ
pgdata               pe ʒe data
pgid                 pe ʒe i de
pgp                  pe ʒe pe
pgrep                pe ɡʁɛp
phabricator          fabʁikatœʁ
php                  pe aʃ pe
phpmyadmin           pe aʃ pe maj admin
picom                pikɔm
pid                  pe i de
pidgin               pidʒin
pinky                pinki
pinta                pinta
pip                  pip
pipeline             pajplajn
pipenv               pipɛnv
pipewire             pajpwajœʁ
pkexec               pe kɛk
pkgs                 pe ka ʒe
pkill                pe kil
planner              planœʁ
player               plɛjœʁ
playwright           plɛʁajt
plug-in              plœɡin
plugin               plœɡin
pmap                 pe map
png                  pe ɛn ʒe
pnpm                 pe ɛn pe ɛm
pod                  pɔd
podman               pɔdman
poetry               poɛtʁi
polkit               pɔlkit
pop-up               pɔpœp
popen                pe ɔpɛn
popover              pɔpɔvœʁ
poppler              pɔplœʁ
popup                pɔpœp
portablectl          pɔʁtabl se te ɛl
positioning          pozisjɔniŋ
postfix              pɔstfiks
postgres             pɔstɡʁɛs
postgresql           pɔstɡʁɛs ky ɛl
postinst             pɔst inst
postmaster           pɔstmastœʁ
postrm               pɔst ɛʁ ɛm
poweroff             pawœʁɔf
powerpoint           pawœʁpɔjnt
powersave            pawœʁ sɛjv
powershell           pawœʁʃɛl
powertop             pawœʁtɔp
ppid                 pe pe i de
ppt                  pe pe te
pptx                 pe pe te iks
pre-depends          pʁi dipɛndz
preconv              pʁi kɔnv
preferences          pʁɛfʁɛnsiz
prefix               pʁefiks
preinst              pʁi inst
prerm                pʁi ɛʁ ɛm
prettier             pʁitjɛʁ
previous             pʁivjœs
primary              pʁajmaʁi
print                pʁint
printenv             pʁint ɑ̃v
printer              pʁintœʁ
printf               pʁintɛf
private              pʁajvɛt
privileges           pʁivilɛdʒiz
prlimit              pe ɛʁ limit
process              pʁɔsɛs
procmail             pʁɔkmɛl
prometheus           pʁɔmetøs
proposed-updates     pʁopozd œpdɛts
protobuf             pʁɔtobœf
provides             pʁovajdz
proxmox              pʁɔksmɔks
prusaslicer          pʁyzaslajsœʁ
ps                   pe ɛs
psd                  pe ɛs de
pstree               pe ɛs tʁi
pthread              pe tʁɛd
ptrace               pe tʁɛs
pty                  pe te i ɡʁɛk
pull-request         pulʁikwɛst
pulseaudio           pœlsodjo
puppet               pœpɛt
puppeteer            pœpətiʁ
purged               pœʁdʒd
push                 puʃ
pushed               puʃt
putchar              put tʃaʁ
puts                 puts
pvcreate             pe ve kʁiɛjt
pwck                 pe dubləve se ka
pwconv               pe dubləve kɔnv
pwd                  pe dubləve de
pwdx                 pe dubləve de iks
pycharm              pajtʃaʁm
pyenv                paj ɑ̃v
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
qjackctl             ky dʒak se te ɛl
qmake                ky mɛk
qml                  ky ɛm ɛl
qsort                ky sɔʁt
qt                   kyte
qtcreator            kjut kʁiɛjtœʁ
qtile                kjutajl
quassel              kwasɛl
qubes                kjubz
query                kwɛʁi
queued               kjud
quiet                kwajɛt
quilt                kwilt
quit                 kwit
quodlibet            kwɔdlibɛt
quotacheck           kwota tʃɛk
qutebrowser          kjutbʁawzœʁ
rabbitmq             ʁabit ɛm ky
racket               ʁakɛt
raid                 ʁɛd
rake                 ʁɛjk
random               ʁandɔm
ranlib               ʁan lib
ransomware           ʁɑ̃sɔmwɛʁ
raspberry            ʁazbɛʁi
raspbian             ʁaspbjan
raw                  ʁo
rawtherapee          ʁotɛʁapi
rclone               ɛʁ klon
rdesktop             ɛʁ dɛsktɔp
react                ʁiakt
reactjs              ʁiakt ʒe ɛs
read                 ʁid
read-only            ʁid onli
readdir              ʁid diʁ
readelf              ʁid ɛlf
reading              ʁidiŋ
readline             ʁidlajn
readlink             ʁid link
readme               ʁidmi
readonly             ʁidonli
realloc              ʁealɔk
realpath             ʁil pas
rebase               ʁibɛz
reboot               ʁibut
receive              ʁisiv
recommends           ʁɛkɔmɛndz
recording            ʁikɔʁdiŋ
recursive            ʁikœʁsiv
recv                 ʁisiv
recvfrom             ʁisiv fʁɔm
recvmsg              ʁisiv ɛm ɛs ʒe
redhat               ʁɛdat
Redis                ʁedis
redmine              ʁɛdmajn
redo                 ʁidu
redshift             ʁɛdʃift
refind               ʁi fajnd
reflog               ʁi flɔɡ
regex                ʁeɡɛks
regexp               ʁeɡɛksp
reiserfs             ʁajzœʁ ɛf ɛs
reiserfsck           ʁajzœʁ ɛf ɛs se ka
release              ʁiliz
reload               ʁilod
remain               ʁimɛn
remote               ʁimot
remove               ʁimuv
removed              ʁimuvd
rename               ʁinɛm
renice               ʁinajs
replay               ʁiplɛ
reportbug            ʁipɔʁtbœɡ
repositories         ʁepozitɔʁiz
repository           ʁepozitɔʁi
repquota             ʁɛp kwota
request              ʁikwɛst
require              ʁikwajœʁ
required             ʁikwajœʁd
rescue               ʁɛskju
reset                ʁisɛt
resize               ʁisajz
resolv               ʁizɔlv
resolvconf           ʁizɔlv kɔ̃f
resolvectl           ʁezɔlv se te ɛl
resolved             ʁizɔlvd
response             ʁispɔns
responsive           ʁɛspɔnsiv
restart              ʁistaʁt
restore              ʁistɔʁ
restrict             ʁistʁikt
retry                ʁitʁaj
return               ʁitœʁn
returning            ʁitœʁniŋ
revert               ʁivœʁt
revoke               ʁivok
revoked              ʁivokt
rewind               ʁiwajnd
rfkill               ɛʁ ɛf kil
rhel                 ɛʁ aʃ ø ɛl
rhythmbox            ʁitmbɔks
right                ʁajt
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
rosegarden           ʁozɡaʁdən
roundcube            ʁawndkjub
rowid                ʁo i de
rpm                  ɛʁ pe ɛm
rsnapshot            ɛʁ snapʃɔt
rspamd               ɛʁ spam de
rsync                ɛʁsɛ̃k
rsyncd               ɛʁsɛ̃k de
rsyslog              ɛʁ sislɔɡ
rtf                  ɛʁ te ɛf
ruby                 ʁubi
rule                 ʁul
runbook              ʁœnbuk
runcon               ʁœn kɔn
runit                ʁœnit
runlevel             ʁœn lɛvœl
runtime              ʁœntajm
runuser              ʁœn juzœʁ
rust                 ʁœst
rustc                ʁœst se
rustup               ʁœstœp
rxvt                 ɛʁ iks ve te
saml                 samɛl
sandbox              sɑ̃dbɔks
sane                 sɛn
sanitizer            sanitajzœʁ
savepoint            sɛjv pɔjnt
sbin                 ɛs bin
sbuild               ɛs bild
scanf                skanɛf
scheduler            ʃedjulœʁ
schedutil            ʃɛdjutil
schema               ʃema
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
scumm                skœm
sddm                 ɛs de de ɛm
sdl                  ɛs de ɛl
seafile              sifajl
seahorse             si ɔʁs
search               sœʁtʃ
seccomp              sɛkɔmp
security             sekjuʁiti
sed                  sɛd
segfault             sɛɡfɔlt
select               sɛlɛkt
selenium             selenjɔm
send                 sɛnd
sendmail             sɛndmɛl
sendmsg              sɛnd ɛm ɛs ʒe
sendto               sɛnd tu
sensor               sɛnsɔʁ
seq                  sɛk
serial               siʁjal
server               sœʁvœʁ
serverless           sœʁvœʁlɛs
set                  sɛt
setcap               sɛt kap
setenv               sɛt ɑ̃v
seteuid              sɛt ø y i de
setgid               sɛt ʒe i de
setquota             sɛt kwota
setsid               sɛt ɛs i de
setter               sɛtœʁ
setterm              sɛt tœʁm
setuid               sɛt y i de
setup                sɛtœp
setuptools           sɛtœptuls
sfdisk               ɛs ɛf disk
sftp                 ɛs ɛf te pe
sgid                 ɛs ʒe i de
shared               ʃɛʁd
shareware            ʃɛʁwɛʁ
shebang              ʃəbaŋ
shift                ʃift
shim                 ʃim
shlibs               ʃlibz
shortcut             ʃɔʁtkœt
shotcut              ʃɔtkœt
shred                ʃʁɛd
shuf                 ʃœf
shutdown             ʃœtdawn
sidebar              sajdbaʁ
sieve                siv
sigaction            siɡ akʃœn
sign-in              sajnin
signalfd             siɡnal ɛf de
simple-scan          sɛ̃pləskan
sizeof               sajz ɔf
skill                ɛs kil
skipped              skipt
slabtop              slab tɔp
slackware            slakwɛʁ
slapd                slap de
slice                slajs
slider               slajdœʁ
slim                 slim
slock                ɛs lɔk
slot                 slɔt
smallint             smɔl int
smalltalk            smɔltɔk
smartctl             smaʁt se te ɛl
smartd               smaʁt de
smartwatch           smaʁtwɔtʃ
smb                  ɛs ɛm be
smiley               smajli
smplayer             ɛs ɛm plɛjœʁ
snap                 snap
snapcraft            snapkʁaft
snapshot             snapʃɔt
snice                ɛs najs
snprintf             ɛs ɛn pʁintɛf
socat                sokat
sock                 sɔk
socket               sɔkɛt
soelim               so e lim
software             sɔftwɛʁ
solaris              sɔlaʁis
some                 sœm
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
sprintf              ɛs pʁintɛf
spyder               spajdœʁ
spyware              spajwɛʁ
sqlalchemy           ɛs ky ɛl alʃemi
sqlite               ɛs ky lajt
sqlstate             ɛs ky ɛl stɛjt
squashfs             skwaʃ ɛf ɛs
squid                skwid
squirrelmail         skwiʁɛlmɛl
squish               skwiʃ
srand                ɛs ʁand
sscanf               ɛs skanɛf
ssh                  ɛs ɛs aʃ
ssh-agent            ɛs ɛs aʃ ɛdʒɛnt
ssh-copy-id          ɛs ɛs aʃ kɔpi aj di
ssh-keygen           ɛs ɛs aʃ kiʒɛn
sshd                 ɛs ɛs aʃ de
sshfs                ɛs ɛs aʃ ɛf ɛs
ssize                ɛs sajz
stack                stak
staged               stɛdʒd
staging              stɛdʒiŋ
standby              stɑ̃dbaj
start                staʁt
start-up             staʁtœp
started              staʁtɛd
startup              staʁtœp
stat                 stat
statoverride         stat ovœʁʁajd
status               statys
stdbuf               ɛs te de bœf
stderr               ɛs te de ɛʁ
stdin                ɛs te de in
stdout               ɛs te de awt
steam                stim
stopped              stɔpt
strace               ɛs tʁas
strawberry           stʁobɛʁi
strcat               ɛs te ɛʁ kat
strchr               ɛs te ɛʁ tʃaʁ
strcmp               ɛs te ɛʁ kɔmp
strcpy               ɛs te ɛʁ kɔpi
strdup               ɛs te ɛʁ dyp
stream               stʁim
streamer             stʁimœʁ
streameur            stʁimœʁ
streaming            stʁimiŋ
strerror             ɛs te ɛʁ ɛʁœʁ
strlen               ɛs te ɛʁ lɛn
strncmp              ɛs te ɛʁ ɛn kɔmp
strncpy              ɛs te ɛʁ ɛn kɔpi
strongswan           stʁɔŋswan
strtok               ɛs te ɛʁ tɔk
strtol               ɛs te ɛʁ to ɛl
struct               stʁœkt
struts               stʁœts
stty                 ɛs te te i ɡʁɛk
subgid               sœb ʒe i de
subkey               sœbki
submodule            sœb mɔdjul
subuid               sœb y i de
succeeded            sœksidɛd
success              sœksɛs
sudo                 sudo
sudoers              sudoœʁ
suggests             sœdʒɛsts
suid                 ɛs y i de
sulogin              ɛs y lɔɡin
sum                  sœm
superblock           sypɛʁblɔk
superuser            supœʁjuzœʁ
supported            sœpɔʁtɛd
suse                 suz
svg                  ɛs ve ʒe
svn                  ɛs ve ɛn
swap                 swap
swapon               swapɔn
swappiness           swapinɛs
sway                 swɛj
swift                swift
sxiv                 ɛs iks i ve
sylpheed             silfid
symlink              simlink
sympy                simpaj
syncfs               sɛ̃k ɛf ɛs
syncthing            sɛ̃ksiŋ
synfig               sinfiɡ
sysctl               sis se te ɛl
syslinux             sislinuks
system               sistɛm
systemctl            sistɛm se te ɛl
systemd              sistɛmde
sysusers             sis juzœʁz
sysvinit             sis vi init
tablespace           tɛjbœlspɛs
tail                 tɛl
tails                tɛjls
tailwind             tɛlwind
tampermonkey         tampœʁmɔnki
tar.gz               taʁ ʒe zɛd
target               taʁɡɛt
tasks                tasks
taskset              task sɛt
tchat                tʃat
tcpdump              te se pe dœmp
tcsh                 te se ɛs aʃ
tee                  ti
telinit              tɛl init
telnet               tɛlnɛt
template             tɛmplɛt
tensorflow           tɛnsɔʁflo
terabyte             tɛʁabajt
terminator           tɛʁminatœʁ
TeX                  tɛk
texinfo              tɛk info
texlive              tɛk lajv
texmaker             tɛk mɛkœʁ
texstudio            tɛk stydjo
text                 tɛkst
tgz                  te ʒe zɛd
then                 zɛn
theora               teɔʁa
thermald             tœʁmal de
thread               tʁɛd
threshold            tʁɛʃold
thrift               sʁift
thunderbird          tœndœʁbœʁd
tid                  te i de
tigervnc             tajɡœʁ ve ɛn se
tightvnc             tajt ve ɛn se
tilix                tiliks
time-out             tajmawt
timedatectl          tajmdɛt se te ɛl
timeline             tajmlajn
timeout              tajmawt
timer                tajmœʁ
timerfd              tajmœʁ ɛf de
timeshift            tajmʃift
timestamp            tajmstamp
timestamptz          tajmstamp te zɛd
timesyncd            tajm sɛ̃k de
tinc                 tink
tkinter              te ka intɛʁ
tload                te lod
tmpfiles             te ɛm pe fajlz
tmux                 te mœks
to                   tu
todo                 tudu
token                tokɛn
tomcat               tɔmkat
toml                 tɔml
tool                 tul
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
tput                 te put
traceroute           tʁas ʁut
tracert              tʁasʁut
tracing              tʁɛsiŋ
trackball            tʁakbɔl
tracked              tʁakt
trackpad             tʁakpad
transitional         tʁanziʃœnal
tree                 tʁi
trigger              tʁiɡœʁ
trojan               tʁoʒan
truecrypt            tʁukʁipt
truetype             tʁutajp
truncate             tʁœnkɛt
trusted              tʁœstɛd
trusty               tʁœsti
tset                 te sɛt
tshark               ti ʃaʁk
tsort                te sɔʁt
tsquery              te ɛs kwɛʁi
tsv                  te ɛs ve
tsvector             te ɛs vɛktœʁ
tty                  te te i ɡʁɛk
tuxpaint             tœkspɛjnt
txt                  te iks te
typedef              tajp dɛf
typescript           tajpskʁipt
typora               tajpɔʁa
ublock               jublɔk
ubuntu               ubuntu
uclibc               y se lib se
udev                 ju dɛv
udevadm              ju dɛv adɛm
udevd                ju dɛv de
udisks               ju disks
udisksctl            ju disks se te ɛl
ufw                  y ɛf dubləve
uid                  y i de
uint                 ju int
ulimit               ylimit
umask                jumask
umount               ju maunt
unable               œnɛjbl
unalias              œnaljas
uname                ju nɛm
unattended           œnatɛndɛd
unblock              œnblɔk
unbound              œnbawnd
underflow            œndœʁflo
undo                 œndu
unexpand             œn ɛkspand
uninstall            œninstɔl
uniq                 junik
unittest             junitɛst
unix                 yniks
unknown              œnnon
unlimited            œnlimitɛd
unlink               œnlink
unmkinitramfs        œn mɛk initʁamɛfɛs
unmount              œnmawnt
unmute               œnmjut
unnest               œnnɛst
unofficial           œnɔfiʃœl
unrar                œnʁaʁ
unreal               œnʁil
unset                œnsɛt
unsetenv             œnsɛt ɑ̃v
unshare              œnʃɛʁ
unsigned             œnsajnd
unsquashfs           œn skwaʃ ɛf ɛs
unstable             œnstɛjbl
unstaged             œnstɛdʒd
unsupported          œnsœpɔʁtɛd
untracked            œntʁakt
untrusted            œntʁœstɛd
unxz                 œn iks zɛd
unzip                œnzip
update               œpdɛt
update-alternatives  œpdɛt ɔltœʁnativ
update-grub          œpdɛt ɡʁœb
update-initramfs     œpdɛt initʁamɛfɛs
updatedb             œpdɛt de be
upgradable           œpɡʁɛdabl
upgrade              œpɡʁɛd
upgraded             œpɡʁɛdɛd
upload               œplod
upower               ju pawœʁ
upowerd              ju pawœʁ de
upsert               œpsœʁt
upstart              œpstaʁt
upstream             œpstʁim
uptime               œptajm
urandom              y ʁandɔm
usbmuxd              y ɛs be mœks de
uscan                ju skan
useradd              juzœʁ ad
userdbctl            juzœʁ de be se te ɛl
userdel              juzœʁ dɛl
usermod              juzœʁ mɔd
username             juzœʁnɛm
users                juzœʁz
using                juziŋ
usleep               ju slip
usr                  y ɛs ɛʁ
util                 jutil
utilities            jutilitiz
utility              jutiliti
utmp                 y te ɛm pe
uuid                 y y i de
uuidgen              y y i de ʒɛn
uwsgi                ju ɛs ʒe i
vagrant              vaɡʁɑ̃t
valgrind             valɡʁind
valid                valid
vault                vɔlt
vba                  ve be a
vbscript             ve be skʁipt
vcpu                 ve se pe y
vdir                 ve diʁ
vendor               vɛndœʁ
venv                 vɛnv
veracrypt            veʁakʁipt
verbose              vœʁboz
verify               vɛʁifaj
vfork                ve fɔʁk
vfprintf             ve ɛf pʁintɛf
vgcreate             ve ʒe kʁiɛjt
vgextend             ve ʒe ɛkstɛnd
vifm                 vi ɛf ɛm
vim                  vim
vimdiff              vim dif
vimrc                vim ɛʁ se
vipw                 vi pe dubləve
virtualbox           viʁtɥalbɔks
virtualenv           viʁtɥɛl ɑ̃v
visudo               visudo
vlc                  ve ɛl se
vlogger              vlɔɡœʁ
vmstat               ve ɛm stat
vmware               ve ɛm wɛʁ
vnstat               ve ɛn stat
void                 vɔjd
voir                 vwaʁ                    # man page heading, in capitals
vorbis               vɔʁbis
vprintf              ve pʁintɛf
vscode               ve ɛs kod
vscodium             ve ɛs kodjɔm
vuejs                vju ʒe ɛs
vulkan               vylkan
wait                 wɛt
waitpid              wɛt pe i de
wake                 wɛjk
wallet               walɛt
wallpaper            wɔlpɛpœʁ
want                 wɔnt
warning              wɔʁniŋ
wasm                 wazm
watchdog             wɔtʃdɔɡ
waybar               wɛjbaʁ
wayland              wɛlɑ̃d
wc                   dubləve se
wchar                dubləve tʃaʁ
wdctl                dubləve de se te ɛl
weathershow          wɛzœʁʃo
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
weechat              witʃat
wget                 dubləve ɡɛt
whatis               wɔtiz
when                 wɛn
where                wɛʁ
whereis              wɛʁiz
which                witʃ
while                wajl
whitespace           wajtspɛs
who                  u
whoami               u am aj
whois                u iz
whonix               wɔniks
wicd                 wik de
widget               widʒɛt
wildcard             wajldkaʁd
winbind              win bajnd
window               windo
windowmaker          windo mɛkœʁ
wine                 wajn
wip                  wip
wipefs               wajp ɛf ɛs
wireguard            wajœʁɡaʁd
wireplumber          wajœʁplœmbœʁ
wireshark            wajœʁʃaʁk
without              wizawt
wizard               wizaʁd
wodim                wodim
word                 wœʁd
wordpad              wœʁdpad
wordpress            wœʁdpʁɛs
worker               wœʁkœʁ
workflow             wœʁkflo
working              wœʁkiŋ
workspace            wœʁkspɛs
workstation          wœʁkstɛʃən
worktree             wœʁk tʁi
wrapper              ʁapœʁ
write                ʁajt
wtmp                 dubləve te ɛm pe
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
xenial               zinjal
xfce                 iks ɛf se ø
xfree                iksfʁi
xfs                  iks ɛf ɛs
xfsdump              iks ɛf ɛs dœmp
xgettext             iks ɡɛt tɛkst
xhtml                iks aʃ te ɛm ɛl
xid                  iks i de
xinetd               iks i nɛt de
xinitrc              iks init ɛʁ se
xinput               iks input
xlog                 iks lɔɡ
xls                  iks ɛl ɛs
xlsx                 iks ɛl ɛs iks
xml                  iks ɛm ɛl
xmodem               iks mɔdɛm
xmodmap              iks mɔdmap
xmonad               iks mɔnad
xorg                 iksɔʁɡ
xprofile             iks pʁofajl
xrandr               iks ʁandʁ
xresources           iks ʁisɔʁsiz
xsane                iksɛn
xscreensaver         iks skʁinsɛvœʁ
xsel                 iks sɛl
xserver              iks sœʁvœʁ
xsession             iks sɛʃən
xslt                 iks ɛs ɛl te
xss                  iks ɛs ɛs
xterm                iks tœʁm
xubuntu              ksubuntu
xz                   iks zɛd
xzcat                iks zɛd kat
yakuake              jakwak
yaml                 jamɛl
yast                 jast
yum                  jœm
zabbix               zabiks
zathura              zatuʁa
zcat                 zɛd kat
zdiff                zɛd dif
zero                 zeʁo
zfs                  zɛd ɛf ɛs
zgrep                zɛdɡʁɛp
zip                  zip
zless                zɛd lɛs
zlib                 zɛd lib
zmodem               zɛd mɔdɛm
zmore                zɛd mɔʁ
zookeeper            zukipœʁ
zoom                 zum
zramctl              zɛd ʁam se te ɛl
zsh                  zɛd ɛs aʃ
zsoelim              zɛd so e lim
zypper               zipœʁ
