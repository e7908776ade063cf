; The sample results in Documents\Tallyscope\Data, where the installed viewer opens results and
; where the user keeps results of their own. The installer keeps a copy of every sample in
; $INSTDIR\Samples; a file in Data is the installer's only while its bytes equal that copy. So:
; - installing copies a sample only where Data holds no file of its name, and keeps (and says so
;   in the log) a file of that name that differs;
; - before the new files are written, the samples of an earlier installation that are unchanged
;   are removed, so that an upgrade replaces them and nothing else;
; - uninstalling removes the unchanged samples, then each folder only if nothing is left in it.

!define TALLYSCOPE_DATA "$DOCUMENTS\Tallyscope\Data"

; Both the installer and the uninstaller need these; NSIS names the uninstaller's "un.".
!macro TallyscopeSampleFunctions UN

; Pops two paths; pushes 1 when both files exist and hold the same bytes, 0 otherwise.
Function ${UN}TallyscopeSameBytes
  Exch $1
  Exch
  Exch $0
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $6 0
  ClearErrors
  FileOpen $2 $0 r
  IfErrors done
  FileOpen $3 $1 r
  IfErrors close_first
  FileSeek $2 0 END $4
  FileSeek $3 0 END $5
  StrCmp $4 $5 0 close_both
  FileSeek $2 0 SET
  FileSeek $3 0 SET
  next_byte:
    ClearErrors
    FileReadByte $2 $4
    IfErrors same
    FileReadByte $3 $5
    StrCmp $4 $5 next_byte close_both
  same:
    StrCpy $6 1
  close_both:
    FileClose $3
  close_first:
    FileClose $2
  done:
  StrCpy $0 $6
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  ; The caller's $1 and $0 back, the answer on the stack.
  Exch
  Pop $1
  Exch $0
FunctionEnd

; Removes from Data every sample whose bytes are still those of the copy in $INSTDIR\Samples.
Function ${UN}TallyscopeRemoveUnchangedSamples
  Push $0
  Push $1
  Push $2
  ClearErrors
  FindFirst $0 $1 "$INSTDIR\Samples\*.krp"
  IfErrors done
  next_sample:
    StrCmp $1 "" done
    Push "$INSTDIR\Samples\$1"
    Push "${TALLYSCOPE_DATA}\$1"
    Call ${UN}TallyscopeSameBytes
    Pop $2
    StrCmp $2 1 0 +3
      Delete "${TALLYSCOPE_DATA}\$1"
      DetailPrint "Удалён пример: ${TALLYSCOPE_DATA}\$1"
    FindNext $0 $1
    Goto next_sample
  done:
  FindClose $0
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

!macroend

!insertmacro TallyscopeSampleFunctions ""
!insertmacro TallyscopeSampleFunctions "un."

; Copies each sample to Data where no file of its name is there; a file that is there stays.
Function TallyscopeInstallSamples
  Push $0
  Push $1
  Push $2
  CreateDirectory "${TALLYSCOPE_DATA}"
  CreateDirectory "$DOCUMENTS\Tallyscope\Results"
  ClearErrors
  FindFirst $0 $1 "$INSTDIR\Samples\*.krp"
  IfErrors done
  next_sample:
    StrCmp $1 "" done
    IfFileExists "${TALLYSCOPE_DATA}\$1" 0 copy
      Push "$INSTDIR\Samples\$1"
      Push "${TALLYSCOPE_DATA}\$1"
      Call TallyscopeSameBytes
      Pop $2
      StrCmp $2 1 next
      DetailPrint "Оставлен ваш файл ${TALLYSCOPE_DATA}\$1: он отличается от примера с этим именем, пример не записан."
      Goto next
    copy:
      CopyFiles /SILENT "$INSTDIR\Samples\$1" "${TALLYSCOPE_DATA}\$1"
      DetailPrint "Записан пример: ${TALLYSCOPE_DATA}\$1"
    next:
    FindNext $0 $1
    Goto next_sample
  done:
  FindClose $0
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; The folders go only when nothing, the user's or another program's, is left in them.
Function un.TallyscopeRemoveSamples
  Call un.TallyscopeRemoveUnchangedSamples
  RMDir "${TALLYSCOPE_DATA}"
  RMDir "$DOCUMENTS\Tallyscope\Results"
  RMDir "$DOCUMENTS\Tallyscope"
FunctionEnd
