#!/bin/sh
# The 32-bit Vocane3.dll as hosts see it, read with MinGW's objdump (this
# machine cannot run 32-bit code):
#   - its export table holds exactly initVocane @1, quitteVocane @2,
#     _vocTexte@40 @3, _vocIndex@0 @4, _vocPosLec@0 @5, _vocStop@0 @6,
#     then the sample interface: _vocEchTexte@36 @7, _vocEchStop@0 @8,
#     _vocEchAttendre@0 @9;
#   - _vocTexte@40 returns with `ret $0x28`, popping its ten 4-byte
#     arguments (standard call), _vocEchTexte@36 with `ret $0x24` (nine),
#     and the others with a plain `ret`;
#   - it imports only system DLLs (no MinGW runtime DLL to ship);
#   - Pupitre.exe imports from Vocane3.dll exactly the three names it calls.
#
#   tests/windows/exports.sh BUILD_WIN32
set -eu

dll=$1/sortie/Vocane3.dll
pupitre=$1/sortie/Pupitre.exe
objdump=i686-w64-mingw32-objdump
[ -f "$dll" ] || { echo "FAIL: $dll missing"; exit 1; }
echec=0

# The export table: "[ordinal-1] name" lines of the name pointer table.
exports=$($objdump -p "$dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -n 's/^\t\[ *\([0-9]*\)\] \(.*\)$/\2 @\1/p' | awk '{ sub(/@/, "", $2); print $1 " @" $2 + 1 }' | sort)
attendu=$(printf '%s\n' "_vocIndex@0 @4" "_vocPosLec@0 @5" "_vocStop@0 @6" "_vocTexte@40 @3" "initVocane @1" "quitteVocane @2" \
    "_vocEchTexte@36 @7" "_vocEchStop@0 @8" "_vocEchAttendre@0 @9" | sort)
echo "Exports:"
echo "$exports" | sed 's/^/  /'
[ "$exports" = "$attendu" ] || { echo "FAIL: the export table is not the nine names and ordinals"; echec=1; }
base=$($objdump -p "$dll" | sed -n 's/^Ordinal Base[ \t]*//p')
[ "$base" = 1 ] || { echo "FAIL: ordinal base $base"; echec=1; }

# How each standard-call export returns: the first `ret` of its code.
retour() {
    $objdump -d "$dll" | awk -v f="<$1>:" '$0 ~ f { dedans = 1 } dedans && /\tret/ { sub(/.*\tret */, ""); print; exit }'
}
for f in "_vocTexte@40:\$0x28" "_vocIndex@0:" "_vocPosLec@0:" "_vocStop@0:" "_vocEchTexte@36:\$0x24" \
    "_vocEchStop@0:" "_vocEchAttendre@0:"; do
    nom=${f%%:*}
    attendu_ret=${f#*:}
    r=$(retour "$nom")
    echo "  $nom returns with: ret $r"
    if [ "$r" != "$attendu_ret" ]; then echo "FAIL: $nom must end with ret $attendu_ret"; echec=1; fi
done

# Imports: system DLLs only.
imports=$($objdump -p "$dll" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')
echo "Imports: $imports"
for d in $imports; do
    case $d in
        kernel32.dll|user32.dll|msvcrt.dll|dsound.dll|advapi32.dll|ole32.dll) ;;
        *) echo "FAIL: $d is no system DLL"; echec=1 ;;
    esac
done

if [ -f "$pupitre" ]; then
    noms=$($objdump -p "$pupitre" | sed -n '/DLL Name: Vocane3.dll/,/^$/p' | awk 'NR > 2 && NF >= 3 { print $3 }' | sort | tr '\n' ' ')
    echo "Pupitre.exe imports from Vocane3.dll: $noms"
    [ "$noms" = "_vocIndex@0 _vocStop@0 _vocTexte@40 " ] || { echo "FAIL: Pupitre.exe must import exactly its three calls"; echec=1; }
fi

if [ $echec -ne 0 ]; then echo "FAIL"; exit 1; fi
echo "PASS"
