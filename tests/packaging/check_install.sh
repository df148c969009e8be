#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary prefix and checks the installed layout:
# the programs in their program folder with links in the binary folder, the
# help pages in the help folder, the menu entries and icons; then that the
# installed Tarvik finds its help and Numrik where the install put them.
#
# Usage: check_install.sh BUILD_DIR PROGRAM_DIR HELP_DIR BIN_DIR DATA_DIR PROGRAMS
# (the directories relative to the prefix, PROGRAMS the built ones, comma-separated)
set -euo pipefail

build=$1
program_dir=$2
help_dir=$3
bin_dir=$4
data_dir=$5
IFS=, read -r -a programs <<<"$6"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
prefix=$(realpath "$prefix")
folder=$prefix/$program_dir
help=$prefix/$help_dir
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

built() {
  local program
  for program in "${programs[@]}"; do
    [ "$program" = "$1" ] && return 0
  done
  return 1
}

# Runs a batch script through the installed command and checks one output line.
expect_line() {
  local command=$1 script=$2 line=$3 output
  output=$(printf '%b' "$script" | "$prefix/$bin_dir/$command" 2>&1) || true
  grep -qxF -- "$line" <<<"$output" || fail "$command: expected '$line', got: $output"
}

check_files() {
  local program page
  for program in "${programs[@]}"; do
    [ -x "$folder/$program" ] || fail "no program $folder/$program"
    [ -L "$prefix/$bin_dir/$program" ] || fail "no link $prefix/$bin_dir/$program"
    [ "$(realpath "$prefix/$bin_dir/$program")" = "$folder/$program" ] ||
      fail "$bin_dir/$program does not lead to $folder/$program"
  done
  for page in Tarvik.html Numrik.html help.css; do
    [ -f "$help/$page" ] || fail "no help file $help/$page"
  done
  [ -n "$(ls "$help/images")" ] || fail "no pictures in $help/images"
  [ -f "$prefix/$data_dir/doc/tarvik/README.md" ] || fail "no README in $data_dir/doc/tarvik"
  if built tarvik; then
    [ -f "$folder/extras/libtarvik_extras.so" ] || fail "no $folder/extras/libtarvik_extras.so"
  fi
}

check_desktop_entries() {
  local program entry
  for program in tarvik numrik; do
    built "$program" || continue
    entry=$prefix/$data_dir/applications/$program.desktop
    [ -f "$entry" ] || { fail "no menu entry $entry"; continue; }
    grep -qxE "Exec=$program( %f)?" "$entry" || fail "$entry does not start $program"
    grep -qx "Icon=$program" "$entry" || fail "$entry does not show the icon $program"
    grep -q '^Comment\[ru\]=' "$entry" || fail "$entry has no Russian comment"
    [ -f "$prefix/$data_dir/icons/hicolor/scalable/apps/$program.svg" ] || fail "no icon $program.svg"
  done
  # A design case opens from a file manager: the entry takes a file of the registered type.
  if built tarvik; then
    entry=$prefix/$data_dir/applications/tarvik.desktop
    grep -qx "Exec=tarvik %f" "$entry" || fail "$entry passes no file"
    grep -qx "MimeType=application/x-tarvik-design;" "$entry" || fail "$entry names no MIME type"
    [ -f "$prefix/$data_dir/mime/packages/tarvik.xml" ] || fail "no MIME type tarvik.xml"
  fi
}

# The AppStream metadata validates and names the installed menu entry.
check_metainfo() {
  local program metainfo
  for program in tarvik numrik; do
    built "$program" || continue
    metainfo=$prefix/$data_dir/metainfo/org.example.$program.metainfo.xml
    [ -f "$metainfo" ] || { fail "no AppStream metadata $metainfo"; continue; }
    appstreamcli validate --no-net "$metainfo" >/dev/null ||
      fail "$metainfo does not validate: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
    grep -qF "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$metainfo" ||
      fail "$metainfo does not name the menu entry $program.desktop"
  done
}

# A manual page for each command, and Debian's copyright file and changelog.
check_documentation() {
  local program file
  for program in "${programs[@]}"; do
    [ -f "$prefix/$data_dir/man/man1/$program.1.gz" ] || fail "no manual page $program.1.gz"
  done
  for file in copyright changelog.gz; do
    [ -f "$prefix/$data_dir/doc/tarvik/$file" ] || fail "no $file in $data_dir/doc/tarvik"
  done
}

check_launches() {
  if built tarvik-batch; then
    expect_line tarvik-batch 'click Form1.Command3\n' "open $help/Tarvik.html"
    expect_line tarvik-batch 'select Form1.Option16\nclick Form1.Command2\n' "open $folder/numrik"
  fi
  if built numrik-batch; then
    expect_line numrik-batch 'click Form1.Command4\n' "open $help/Numrik.html"
  fi
}

# An installed program writes nothing into its program folder, not even as
# root or when the user owns it: the report goes to the folder "Tarvik" in the
# user's documents folder.
check_report_folder() {
  built tarvik-batch || return 0
  local home output script
  home=$(mktemp -d)
  script='set Form1.Text1 11,8\nset Form1.Text2 0,89\nset Form1.Text3 1000\nset Form1.Text4 14\n'
  script+='set Form1.Text5 1,058\nset Form1.Text6 1800\nset Form1.Text9 0,01\n'
  script+='set Form1.Text10 0,015\nset Form1.Text15 1,25\nset Form1.Text13 1,25\n'
  script+='click Form1.Command4\nselect Form2.Option4\nclick Form2.Command6\n'
  output=$(printf '%b' "$script" |
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$prefix/$bin_dir/tarvik-batch" 2>&1) || true
  grep -qxF -- "open $home/Documents/Tarvik/tarvik.txt" <<<"$output" ||
    fail "the report of an installed program did not go to the documents folder: $output"
  [ -s "$home/Documents/Tarvik/tarvik.txt" ] || fail "no report in $home/Documents/Tarvik"
  [ ! -e "$folder/tarvik.txt" ] || fail "a report was written into the program folder $folder"
  rm -rf "$home"
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
  cat "$prefix.log"
  rm -f "$prefix.log"
  exit 1
}
rm -f "$prefix.log"

# Each check is one function.
for check in check_files check_desktop_entries check_metainfo check_documentation check_launches \
  check_report_folder; do
  "$check"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed layout in order: ${programs[*]:-no programs built}"
