; The Varnopel installer: for this user alone (no administrator rights needed) or, run as administrator
; and chosen so, for every user of the computer. It shows the GPL, installs the program with its licence
; and the notices of what it contains, a Start-menu entry with the program's icon and description, an
; uninstaller and an entry in the system's list of programs.
;   makensis -DVERSION=1.0 -DJAHR=2026 -DPROGRAMM=<varnopel.exe> -DICON=<varnopel.ico> -DLIZENZ=<LICENSE>
;            -DHINWEISE=<THIRD-PARTY.txt> -DAUSGABE=<setup.exe> installer.nsi
; Silent: setup.exe /S [/AllUsers] [/D=FOLDER] installs for this user unless /AllUsers is given;
; uninstall.exe /S [/CurrentUser | /AllUsers]
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; sharp on a scaled display
ManifestDPIAware true

!define NAME "Varnopel"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnopel"
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "Varnopel"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

Name "${NAME} ${VERSION}"
OutFile "${AUSGABE}"
BrandingText "${NAME} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\varnopel.exe"

; the GPL is no agreement to accept: the page only shows it
!define MUI_LICENSEPAGE_TEXT_TOP "Varnopel ist freie Software. Sie dürfen es unter diesen Bedingungen weitergeben und ändern."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Die Lizenz und die Hinweise zu den enthaltenen Bibliotheken werden mit dem Programm installiert (LICENSE.txt, THIRD-PARTY.txt)."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LIZENZ}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${NAME} ${VERSION} Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "Varnopel-Team"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "© ${JAHR} Varnopel-Team, GNU General Public License 3 oder später"

Function .onInit
  ; a folder given with /D stays, the install mode would otherwise choose its own
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $0 "" +2
  StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Varnopel"
  SetOutPath "$INSTDIR"
  File "/oname=varnopel.exe" "${PROGRAMM}"
  File "/oname=LICENSE.txt" "${LIZENZ}"
  File "/oname=THIRD-PARTY.txt" "${HINWEISE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Varnopel.lnk" "$INSTDIR\varnopel.exe" "" "$INSTDIR\varnopel.exe" 0 SW_SHOWNORMAL "" \
    "Geometrie zum Ziehen und Konstruieren für die Unterstufe"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "Varnopel-Team"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\varnopel.exe,0"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Varnopel.lnk"
  Delete "$INSTDIR\varnopel.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINST_KEY}"
  ; the list of this user's programs, when this was its only one
  StrCmp $MultiUser.InstallMode "CurrentUser" 0 +2
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
