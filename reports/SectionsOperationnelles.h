#pragma once
// The operational sections of a firm's year-end report (human resources, technical, commercial with
// customer fidelity, forecasts and comments), the simplified report and the two market-study texts,
// as the standard report and the report window call them. Each is defined in its own unit; this
// header names them all: reports/SectionRH.h, reports/SectionTechnique.h,
// reports/SectionCommerciale.h, reports/SectionFidelite.h, reports/SectionPrevisions.h,
// reports/RapportSimplifie.h and reports/EtudesMarche.h.

#include "reports/EtudesMarche.h"
#include "reports/Rapport.h"
#include "reports/RapportSimplifie.h"
#include "reports/SectionCommerciale.h"
#include "reports/SectionFidelite.h"
#include "reports/SectionPrevisions.h"
#include "reports/SectionRH.h"
#include "reports/SectionTechnique.h"
