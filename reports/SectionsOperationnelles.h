#pragma once
// The operational sections of a firm's year-end report (human resources, technical, commercial with
// customer fidelity, forecasts and comments), the simplified report and the two market-study texts,
// as the standard report and the report window call them.
//
// SectionsOperationnelles.cpp holds a placeholder of each that draws nothing and returns the line
// it was given (the simplified report: -1 on the printer, 0 lines on a tab). A section's own unit
// defines it and takes its placeholder out of that file; this header keeps naming every one of them
// (the market studies: reports/EtudesMarche.h; human resources and technical: reports/SectionRH.h,
// reports/SectionTechnique.h; commercial, fidelity and forecasts: reports/SectionCommerciale.h,
// reports/SectionFidelite.h, reports/SectionPrevisions.h).

#include "reports/EtudesMarche.h"
#include "reports/Rapport.h"
#include "reports/SectionCommerciale.h"
#include "reports/SectionFidelite.h"
#include "reports/SectionPrevisions.h"
#include "reports/SectionRH.h"
#include "reports/SectionTechnique.h"

namespace tn {

// Units of its own, from the canvas's font. On the printer it runs its own print job and returns
// -1; on a tab (continu) the number of lines reached.
int DessinerRapportSimplifie(Rapport& rapport, Canvas& canvas, int entreprise, bool imprimante, bool continu);

}  // namespace tn
