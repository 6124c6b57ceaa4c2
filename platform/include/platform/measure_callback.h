#pragma once

#include "platform/services.h"

// What the user has done on the toolbar of the Measure window.
class MeasureDialogCallBack
{
public:
    virtual ~MeasureDialogCallBack() = default;

    virtual HRESULT UnitChanged() = 0;
    virtual HRESULT ToolChanged() = 0;
    virtual HRESULT Add(bool showTotal) = 0;
    virtual HRESULT Clear() = 0;
};
