#pragma once

#define IDD_MY_PLACES 100
#define IDC_PLACES 101
#define IDC_ZOOM_TO_PLACE 102
#define IDC_REMOVE_PLACE 103
