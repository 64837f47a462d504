; What the installer adds beyond its files: the file types that open in Larkspire, and
; the question on uninstall whether the user's settings go too.

; A file of the type opens the main window with the file selected in its folder; it is
; never run by being opened.
!macro LarkspireRegisterType EXTENSION PROGID DESCRIPTION
  WriteRegStr SHCTX "Software\Classes\${EXTENSION}" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\larkspire.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" \
    '"$INSTDIR\larkspire.exe" --select "%1"'
  ; What Larkspire's Edit command and Explorer's Edit start.
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\edit\command" "" \
    '"$WINDIR\notepad.exe" "%1"'
!macroend

; The type's own key goes; the extension's only while it still names Larkspire's type.
!macro LarkspireUnregisterType EXTENSION PROGID
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  ReadRegStr $0 SHCTX "Software\Classes\${EXTENSION}" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\${EXTENSION}"
!macroend

!macro LarkspireRegisterTypes
  !insertmacro LarkspireRegisterType ".lkf" "Larkspire.Source" "Larkspire source"
  !insertmacro LarkspireRegisterType ".lkm" "Larkspire.Module" "Larkspire macro module"
  !insertmacro LarkspireRegisterType ".lkd" "Larkspire.LongSection" "Larkspire long-section document"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

!macro LarkspireUnregisterTypes
  !insertmacro LarkspireUnregisterType ".lkf" "Larkspire.Source"
  !insertmacro LarkspireUnregisterType ".lkm" "Larkspire.Module"
  !insertmacro LarkspireUnregisterType ".lkd" "Larkspire.LongSection"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; The settings in %APPDATA%\Larkspire stay unless the user says they should go; a silent
; uninstall keeps them. The projects in Documents always stay.
!macro LarkspireRemoveSettings
  MessageBox MB_YESNO|MB_ICONQUESTION \
    "Remove your Larkspire settings too (Larkspire.ini, mx.ini, the window's place)?$\n$\nYour projects stay." \
    /SD IDNO IDNO +4
    SetShellVarContext current
    RMDir /r "$APPDATA\Larkspire"
    SetShellVarContext all
!macroend
