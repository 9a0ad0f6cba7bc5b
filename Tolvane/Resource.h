// The numbers that the code and the resource script share.
#pragma once

#define IDD_TOLVANE 102
#define IDI_TOLVANE 128

#define IDC_OPEN_COM 1000
#define IDC_CLOSE_COM 1001
#define IDC_ADDRESS 1003
#define IDC_BAUD_RATE 1004
#define IDC_CONFIG_WDT 1005
#define IDC_GET_WDT_CONFIG 1006
#define IDC_RESET_WDT 1007
#define IDC_REFRESH_WDT 1008
#define IDC_GET_WDT_STATUS 1009
#define IDC_STATUS 1011
#define IDC_PORT_LIST 1012
#define IDC_DATA 1013
