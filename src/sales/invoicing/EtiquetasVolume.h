#pragma once
// The volume labels of an invoice in dot-matrix text (ESC/P): c labels side by side per row,
// one label per volume, rows always full, the first row in the first-print layout when asked.
#include <QByteArray>

// The invoice's volumes: nfvol, or nfnumvol when nfvol is empty or 0.
int VolumesNota(int nfcod);

// The labels' bytes (Latin-1, CR LF). The printer set-up comes first only for a printer port
// (not for the text file). Fewer than 1 label per row is refused with
// "Informe um layout de etiqueta com a quantidade de etiquetas por linha." before anything is made.
QByteArray MontarEtiquetasVolume(int nfcod, int etiquetasPorLinha, bool primeiraImpressao, bool paraImpressora);

// Labels per row of a label layout (confgetiq.confgetiqce); 0 when the layout does not exist.
int EtiquetasPorLinhaLayout(int layout);
