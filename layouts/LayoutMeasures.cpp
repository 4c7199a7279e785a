#include "LayoutMeasures.h"

#include "ufrmQrAWB_4.h"
#include "ufrmQrAWB_6.h"
#include "ufrmQrAWB_Dorvik_4.h"
#include "ufrmQrAWB_Dorvik_6.h"

label_fit::LabelMeasures LayoutMeasures(int labelsPerPage, bool forwarder)
{
    if (labelsPerPage == 4)
        return forwarder ? TfrmQrParent::MeasuresOf<TfrmQrAWB_Dorvik_4>() : TfrmQrParent::MeasuresOf<TfrmQrAWB_4>();
    return forwarder ? TfrmQrParent::MeasuresOf<TfrmQrAWB_Dorvik_6>() : TfrmQrParent::MeasuresOf<TfrmQrAWB_6>();
}
