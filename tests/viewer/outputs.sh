#!/usr/bin/env bash
# What the commands that write a file (`--to-binary IN OUT`, `--render FILE -o OUT`) do with OUT:
# never the input, however it is named; a regular OUT replaced whole or not at all, with no
# temporary file left after a failed or an interrupted write; a pipe or a device written into, never
# replaced. Every system path is tried only once the same case has passed with a FIFO of our own.
set -u
vcl=$(realpath "$1") examples=$(realpath "$2")
tmp=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
form="$examples/Gallery.dfm"
cd "$tmp" || exit 1

# The two commands, writing form $1 to $2.
to_binary() { "$vcl" --to-binary "$1" "$2" --lang en; }
render() { "$vcl" --render "$1" -o "$2" --lang en; }
# Whether file $1 is the command $2's output (the binary form's resource header, or a PNG).
is_output() {
    case $2 in
    to_binary) [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = ff0a00 ] ;;
    render) [ "$(head -c 4 "$1" | tail -c 3)" = PNG ] ;;
    esac
}
# Files other than those named, in the working folder: temporary files left behind.
others() { ls -A | grep -vxF -f <(printf '%s\n' "$@"); }

for command in to_binary render; do
    # OUT that is IN, in every spelling: refused, both paths named, the form untouched.
    for spelling in same dot absolute symlink hardlink; do
        cp "$form" in.dfm
        case $spelling in
        same) out=in.dfm ;;
        dot) out=./in.dfm ;;
        absolute) out=$tmp/in.dfm ;;
        symlink) ln -s in.dfm link.dfm && out=link.dfm ;;
        hardlink) ln in.dfm hard.dfm && out=hard.dfm ;;
        esac
        $command in.dfm "$out" 2>err
        rc=$?
        [ $rc -eq 1 ] && grep -qF "Cannot write file \"$out\": it is the input file \"in.dfm\"" err ||
            fail "$command, OUT = IN ($spelling): exit $rc, $(cat err)"
        cmp -s "$form" in.dfm || fail "$command, OUT = IN ($spelling): the form changed"
        [ -z "$(others in.dfm link.dfm hard.dfm err)" ] || fail "$command, OUT = IN ($spelling): left $(others)"
        rm -f in.dfm link.dfm hard.dfm err
    done

    # A regular OUT through a symbolic link: the link's target is replaced, the link stays.
    echo previous >target.out
    ln -s target.out link.out
    $command "$form" link.out || fail "$command through a link: exit $?"
    [ -L link.out ] && is_output target.out $command || fail "$command through a link: link or target wrong"
    [ -z "$(others target.out link.out)" ] || fail "$command through a link: left $(others target.out link.out)"
    rm -f target.out link.out

    # A write that fails (beyond the file-size limit, 4 KiB; the output is larger): the previous
    # OUT stays whole, the temporary file goes. The run above filled any cache Qt writes.
    echo previous >out
    (ulimit -f 4 && $command "$form" out) 2>err
    rc=$?
    [ $rc -eq 1 ] && grep -qF 'Cannot write file "out". File too large' err ||
        fail "$command, failed write: exit $rc, $(cat err)"
    [ "$(cat out)" = previous ] || fail "$command, failed write: the previous output changed"
    [ -z "$(others out err)" ] || fail "$command, failed write: left $(others out err)"
    rm -f out err

    # A folder as OUT: refused, nothing written into it.
    mkdir folder
    $command "$form" folder 2>err
    rc=$?
    [ $rc -eq 1 ] && grep -qF 'Cannot write file "folder". Is a directory' err ||
        fail "$command, a folder as OUT: exit $rc, $(cat err)"
    [ -d folder ] && [ -z "$(ls -A folder)" ] || fail "$command, a folder as OUT: written into"
    rm -rf folder err

    # A FIFO as OUT: the output arrives through it, and it stays a FIFO.
    mkfifo out.fifo
    timeout 60 cat out.fifo >received &
    reader=$!
    $command "$form" out.fifo 2>err
    rc=$?
    [ $rc -eq 0 ] && [ -p out.fifo ] || kill $reader 2>/dev/null # the reader waits for nothing
    wait $reader
    fifo_ok=0
    [ $rc -eq 0 ] && [ -p out.fifo ] && is_output received $command && fifo_ok=1 ||
        fail "$command, a FIFO as OUT: exit $rc, $(ls -l out.fifo), $(cat err)"
    [ -z "$(others out.fifo received err)" ] || fail "$command, a FIFO as OUT: left $(others out.fifo received err)"
    rm -f out.fifo received err
    [ $fifo_ok -eq 1 ] || continue

    # The same with the system's devices and links into /proc/self/fd.
    $command "$form" /dev/null || fail "$command, /dev/null as OUT: exit $?"
    [ -c /dev/null ] || fail "$command replaced /dev/null"
    $command "$form" /dev/stdout >stdout.out || fail "$command, /dev/stdout to a file: exit $?"
    [ -L /dev/stdout ] && is_output stdout.out $command || fail "$command, /dev/stdout to a file: not written through"
    $command "$form" /dev/stdout | cat >piped.out || fail "$command, /dev/stdout to a pipe: exit $?"
    [ -L /dev/stdout ] && is_output piped.out $command || fail "$command, /dev/stdout to a pipe: not written through"
    ls /dev/null.* /dev/stdout.* >/dev/null 2>&1 && fail "$command left a file beside a device"
    rm -f stdout.out piped.out
done

# An interrupted write: IN is a FIFO held open with part of a form, so the program waits inside its
# reading, its output's temporary file already made; each signal removes it.
mkfifo in.fifo
set -m # background jobs of a script ignore SIGINT otherwise
for command in to_binary render; do
    for signal in TERM INT HUP; do
        exec 3<>in.fifo
        printf 'object Form1: TForm1\n  Left = 0\n' >&3
        case $command in # the program itself in the background, not a shell running it
        to_binary) "$vcl" --to-binary in.fifo out 2>/dev/null & ;;
        render) "$vcl" --render in.fifo -o out 2>/dev/null & ;;
        esac
        pid=$!
        for _ in $(seq 200); do
            [ -n "$(others in.fifo)" ] && break
            sleep 0.05
        done
        [ -n "$(others in.fifo)" ] || fail "$command, SIG$signal: no temporary file while the input is read"
        kill -s "$signal" $pid
        exec 3>&- # a program that went on would end with the input, not hang
        wait $pid
        rc=$?
        [ $rc -eq $((128 + $(kill -l "$signal"))) ] || fail "$command, SIG$signal: exit $rc"
        [ -z "$(others in.fifo)" ] || fail "$command, SIG$signal: left $(others in.fifo)"
        rm -f out
    done
done
set +m

echo "$failed failures"
[ $failed -eq 0 ]
