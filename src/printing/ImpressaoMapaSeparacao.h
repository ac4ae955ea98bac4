#pragma once
// The print-manager keys of the separation maps: "MAPA_SEP_CAR" (P_CARCOD, P_EMP) prints a
// loading's map through the map dispatcher, which marks it mapped; "MAPA_SEP_PED" (P_PVCOD,
// a comma list of orders, a leading 0 allowed) prints layout 0 of those orders and marks
// nothing.
void RegistrarImpressaoMapasSeparacao();
