; The sample results in Documents\Tallyscope\Data, where the installed viewer opens results and
; where the user keeps results of their own; some samples lie in subfolders of Data (a subject's
; later tests). The installer keeps a copy of every sample, in the same subfolders, in
; $INSTDIR\Samples, and that copy is the one list of them: a file in Data is the installer's only
; while its bytes equal the copy of the same path. So:
; - installing copies a sample only where Data holds no file of its path, and keeps (and says so
;   in the log) a file of that path that differs;
; - before the new files are written, the samples of an earlier installation that are unchanged
;   are removed, so that an upgrade replaces them and nothing else, and so are its kept copies,
;   so that a sample the new version no longer has is not taken for one of its own;
; - uninstalling removes the unchanged samples, then each sample subfolder and Data itself only
;   if nothing, the user's or another program's, is left in it.

!define TALLYSCOPE_DATA "$DOCUMENTS\Tallyscope\Data"
!define TALLYSCOPE_KEPT_SAMPLES "$INSTDIR\Samples"

; What a walk over the kept samples does at each of them: the address of a function that pops a
; path below Samples, a sample's or, after the samples in it, a subfolder's (ending in "\").
Var TallyscopeSampleStep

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

; Pops a folder below Samples ("" for Samples itself, otherwise ending in "\"); calls
; $TallyscopeSampleStep for each sample in it and in its subfolders, and for each subfolder after
; the samples in it.
Function ${UN}TallyscopeEachSample
  Exch $0
  Push $1
  Push $2
  ClearErrors
  FindFirst $1 $2 "${TALLYSCOPE_KEPT_SAMPLES}\$0*"
  IfErrors done
  next_entry:
    StrCmp $2 "" done
    StrCmp $2 "." found_next
    StrCmp $2 ".." found_next
    IfFileExists "${TALLYSCOPE_KEPT_SAMPLES}\$0$2\*.*" 0 sample
      Push "$0$2\"
      Call ${UN}TallyscopeEachSample
      Push "$0$2\"
      Call $TallyscopeSampleStep
      Goto found_next
    sample:
      Push "$0$2"
      Call $TallyscopeSampleStep
    found_next:
    FindNext $1 $2
    Goto next_entry
  done:
  FindClose $1
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; A step of the walk: removes the sample from Data if its bytes are still the kept copy's, and a
; subfolder of Data only if it is empty by then.
Function ${UN}TallyscopeRemoveUnchangedSample
  Exch $0
  Push $1
  StrCpy $1 $0 "" -1
  StrCmp $1 "\" 0 sample
    StrCpy $1 $0 -1
    IfFileExists "${TALLYSCOPE_DATA}\$1\*.*" 0 done
    ClearErrors
    RMDir "${TALLYSCOPE_DATA}\$1"
    IfErrors 0 +3
      DetailPrint "Оставлена папка ${TALLYSCOPE_DATA}\$1: в ней остались другие файлы."
      Goto done
    DetailPrint "Удалена пустая папка примеров: ${TALLYSCOPE_DATA}\$1"
    Goto done
  sample:
    Push "${TALLYSCOPE_KEPT_SAMPLES}\$0"
    Push "${TALLYSCOPE_DATA}\$0"
    Call ${UN}TallyscopeSameBytes
    Pop $1
    StrCmp $1 1 0 done
    Delete "${TALLYSCOPE_DATA}\$0"
    DetailPrint "Удалён пример: ${TALLYSCOPE_DATA}\$0"
  done:
  Pop $1
  Pop $0
FunctionEnd

; Removes from Data, subfolders included, every sample whose bytes are still those of its copy in
; $INSTDIR\Samples, and the sample subfolders left empty.
Function ${UN}TallyscopeRemoveUnchangedSamples
  Push $0
  GetFunctionAddress $0 ${UN}TallyscopeRemoveUnchangedSample
  StrCpy $TallyscopeSampleStep $0
  Pop $0
  Push ""
  Call ${UN}TallyscopeEachSample
FunctionEnd

!macroend

!insertmacro TallyscopeSampleFunctions ""
!insertmacro TallyscopeSampleFunctions "un."

; A step of the walk: copies the sample to Data, its subfolder made, where no file of its path is
; there; a file that is there stays.
Function TallyscopeInstallSample
  Exch $0
  Push $1
  StrCpy $1 $0 "" -1
  StrCmp $1 "\" done
  IfFileExists "${TALLYSCOPE_DATA}\$0" 0 copy
    Push "${TALLYSCOPE_KEPT_SAMPLES}\$0"
    Push "${TALLYSCOPE_DATA}\$0"
    Call TallyscopeSameBytes
    Pop $1
    StrCmp $1 1 done
    DetailPrint "Оставлен ваш файл ${TALLYSCOPE_DATA}\$0: он отличается от примера с этим именем, пример не записан."
    Goto done
  copy:
    ${GetParent} "${TALLYSCOPE_DATA}\$0" $1
    CreateDirectory $1
    ClearErrors
    CopyFiles /SILENT "${TALLYSCOPE_KEPT_SAMPLES}\$0" "${TALLYSCOPE_DATA}\$0"
    IfErrors 0 +3
      DetailPrint "Не записан пример ${TALLYSCOPE_DATA}\$0: папку $1 не удалось создать или в неё нельзя записать."
      Goto done
    DetailPrint "Записан пример: ${TALLYSCOPE_DATA}\$0"
  done:
  Pop $1
  Pop $0
FunctionEnd

; Copies every sample, subfolders included, to Data (TallyscopeInstallSample), beside an empty
; Results.
Function TallyscopeInstallSamples
  Push $0
  CreateDirectory "${TALLYSCOPE_DATA}"
  CreateDirectory "$DOCUMENTS\Tallyscope\Results"
  GetFunctionAddress $0 TallyscopeInstallSample
  StrCpy $TallyscopeSampleStep $0
  Pop $0
  Push ""
  Call TallyscopeEachSample
FunctionEnd

; A step of the walk: removes the kept copy itself, a sample's or a subfolder's that is empty by then.
Function TallyscopeForgetKeptSample
  Exch $0
  Push $1
  StrCpy $1 $0 "" -1
  StrCmp $1 "\" 0 sample
    StrCpy $1 $0 -1
    RMDir "${TALLYSCOPE_KEPT_SAMPLES}\$1"
    Goto done
  sample:
    Delete "${TALLYSCOPE_KEPT_SAMPLES}\$0"
  done:
  Pop $1
  Pop $0
FunctionEnd

; Before an installation's files are written: an earlier installation's unchanged samples leave
; Data, then its kept copies go, which the new files replace.
Function TallyscopeRemoveEarlierSamples
  Call TallyscopeRemoveUnchangedSamples
  Push $0
  GetFunctionAddress $0 TallyscopeForgetKeptSample
  StrCpy $TallyscopeSampleStep $0
  Pop $0
  Push ""
  Call TallyscopeEachSample
FunctionEnd

; The folders go only when nothing, the user's or another program's, is left in them.
Function un.TallyscopeRemoveSamples
  Call un.TallyscopeRemoveUnchangedSamples
  RMDir "${TALLYSCOPE_DATA}"
  RMDir "$DOCUMENTS\Tallyscope\Results"
  RMDir "$DOCUMENTS\Tallyscope"
FunctionEnd
