# Sourced by the tool scripts that run Windows programs, after lib/cleanup.bash: the one
# place a Wine prefix is made.
#
#   wine_prefix FOLDER [DPI]  points Wine at the prefix FOLDER, making it on first use
#                             (wineboot takes a while) and keeping it, and gives it the
#                             density DPI in pixels per inch (Wine's LogPixels, default 96).
#                             The prefix's Wine server ends when the script ends.
#
# Programs that share a prefix share its clipboard and its desktop: each use that must not
# be meddled with has a prefix of its own. A prefix's programs run in a virtual desktop,
# where Wine itself moves the focus and activates windows as Windows does.

wine_prefix() {
  WINEPREFIX=$(realpath -m "$1")
  export WINEPREFIX
  export WINEDEBUG=-all
  # No Mono or Gecko installer dialogs in a fresh prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  at_exit 'wineserver -k 2>/dev/null'
  # The program's users' system, a Russian Windows: its code page 1251 gives the designed
  # face "MS Sans Serif" its Cyrillic letters (Wine's TrueType one has none) and its decimal
  # separator is ",". Wine takes its locale from the C library's; the locale is made for it
  # inside the prefix, so that the system needs none of its own.
  export LOCPATH=$WINEPREFIX/unix-locale
  if [[ ! -d $LOCPATH/ru_RU.UTF-8 ]]; then
    mkdir -p "$LOCPATH"
    localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8"
  fi
  # Only for the programs started from here: this shell's C library took LOCPATH from the
  # environment the shell started with, so the shell itself cannot load the locale and
  # would warn.
  export LC_ALL=ru_RU.UTF-8 2>/dev/null
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "Making the Wine prefix $WINEPREFIX (once)"
    wineboot -i >/dev/null 2>&1
    wine_setting 'HKCU\Software\Wine\Explorer' Desktop REG_SZ Default
    wine_setting 'HKCU\Software\Wine\Explorer\Desktops' Default REG_SZ 1600x1200
    # No debugger for a crashing program: it ends at once with the exception's code as its
    # exit code (Wine's debugger would wait in a dialog, or without it end the program with
    # code 0).
    wine_setting 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' Debugger REG_SZ ''
  fi
  # Wine's own faces (Debian's fonts-wine: Tahoma, MS Sans Serif, Marlett, which draws the
  # caption buttons' glyphs) where Windows keeps its faces: Debian 12's Wine 8 looks for
  # them in "Z:\usr\share\wine\../fonts", a path it cannot open, and would draw a letter
  # for the close button and every caption in a substitute face.
  ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine_setting 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "${2:-96}"
  wineserver -w
  # One server for the whole script: a server that ends a few seconds after its last
  # program would race with the next one starting, which then dies at once ("wine client
  # error: recvmsg"). It ends with the script (at_exit above). Wine's own processes (the
  # services, the desktop) start with the first program and live as long as the server:
  # started here, they hold none of a later program's output open, which a test runner
  # would wait on.
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 </dev/null
}

# Sets the registry value KEY\NAME of the prefix in use to DATA of TYPE.
wine_setting() {
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1
}
