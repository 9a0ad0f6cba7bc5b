// The styles of dialog templates. They are macros because resource scripts use them too.
#pragma once

#define WS_POPUP 0x80000000
#define WS_VISIBLE 0x10000000
#define WS_CAPTION 0x00C00000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000

#define WS_EX_CAPTIONOKBTN 0x80000000
#define WS_EX_APPWINDOW 0x00040000

#define DS_MODALFRAME 0x0080
#define DS_SETFONT 0x0040

#define ES_AUTOHSCROLL 0x0080

#define CBS_SORT 0x0100
#define CBS_AUTOHSCROLL 0x0040
#define CBS_DROPDOWN 0x0002
