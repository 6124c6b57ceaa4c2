#pragma once

#define IDD_ADDRESS_PAGE 400
#define IDS_ADDRESS_PAGE 401
#define IDS_ADDRESS_SEARCH_FAILED 402
#define IDS_ADD_LOCATOR 403
#define IDS_ADD_LOCATOR_LABEL 404
#define IDS_NO_ADDRESS_LOCATOR 405
#define IDS_LOCATOR_FILTER 406
#define IDS_LOCATOR_FILE_FILTER 407

#define IDD_MY_PLACES 100
#define IDC_PLACES 101
#define IDC_ZOOM_TO_PLACE 102
#define IDC_REMOVE_PLACE 103

// The commands of a display control. Each id names both a caption and a picture.
#define ID_ZOOM_IN 301
#define ID_ZOOM_OUT 302
#define ID_PAN 303
#define ID_STEP_IN 304
#define ID_STEP_OUT 305
#define ID_SHOW_ALL 306
#define ID_EARLIER_VIEW 307
#define ID_LATER_VIEW 308
