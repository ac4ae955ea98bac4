#pragma once
// The CFOP lists of the electronic fiscal book: the normal book's and those of the book under
// the TARE benefit (T1 to T10). Queries bind them as integer arrays ("= any(:n::integer[])").
#include <QList>

namespace ListasCFOPLFPD {
QList<int> EntradaInterna();
QList<int> EntradaInterestadual();
QList<int> Entrada();
QList<int> SaidaInterna();
QList<int> SaidaInterestadual();
QList<int> Saida();
QList<int> Substituicao();          // 5403, 6403
QList<int> Livro();                 // entries, substitution and outputs: every CFOP the book takes

// The TARE book's own lists.
QList<int> TareLivro();             // T1
QList<int> TareSaidaInterna();      // T2
QList<int> TareSaidaInterestadual(); // T3
QList<int> TareSaidaInterestadualE340(); // T4
QList<int> TareSaidas();            // T5
QList<int> TareDebito0450();        // T6
QList<int> TareDebito();            // T7
QList<int> TareEntradas();          // T8
QList<int> TareEntradaInterna();    // T9
QList<int> TareEntradaInterestadual(); // T10
} // namespace ListasCFOPLFPD
