#pragma once
// The print-manager keys of the separation maps run directly (without the manager's window):
// "MAPA_SEP_CAR" (P_CARCOD, P_EMP) prints the loading's map in layout 1 and "MAPA_SEP_PED"
// (P_PVCOD, a comma list of orders, a leading 0 allowed) the same map of those orders. Neither
// marks anything: the windows that print a new map mark it once it printed.
void RegistrarImpressaoMapasSeparacao();
