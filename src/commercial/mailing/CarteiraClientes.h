#pragma once
// The customer portfolio handed to the outside world: the text file "Carteira.txt" (code,
// name, phones, town, animals, sales area, last purchase and last visit of every customer of
// a sales area, or of all areas) and the printed portfolio "Carteira" (the same customers with
// their main seller). The sales area is bound, never written into the statement.
#include "framework/db/FiltroSQL.h"

#include <QString>

// The export's statement: twelve columns, in the order of the file's header. area 0: every area.
TFiltroSQL SQLExportacaoCarteira(int area);
// The print's statement: codigo, nome, telefone, celular, cidade, uf, cabecas_gado, area_venda,
// vendedor, by name.
TFiltroSQL SQLImpressaoCarteira(int area);

// Writes the portfolio of the area to the file (CP1252, CR LF), aside and then in place.
void GravarCarteira(int area, const QString &arquivo);

// The printed portfolio "Carteira": its parameters are "Data" (the company's town and the
// date), "QtdeClientes" and "AREA" (the area, 0 for all). Registered once at start-up.
void RegistrarRelatorioCarteira();
// Prints the portfolio of the area; "Nestas condições não há o que ser impresso." when no
// customer is there. False when nothing was printed.
bool ImprimirCarteira(int area);
