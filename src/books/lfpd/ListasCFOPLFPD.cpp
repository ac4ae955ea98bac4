/*
 * Fixed sets of CFOP codes, built anew on each call, that tell which operations belong to which
 * part of the book. The normal lists are composed: internal and interstate halves make the entries
 * and the outputs, and those two plus substitution make the whole book. The TARE lists hold codes
 * of their own, so a change to a normal list does not reach them.
 */
#include "books/lfpd/ListasCFOPLFPD.h"

namespace ListasCFOPLFPD {

QList<int> EntradaInterna()
{
    return {1101, 1102, 1117, 1118, 1152, 1201, 1202, 1205, 1209, 1253, 1256, 1303, 1401, 1403, 1407, 1410,
            1411, 1550, 1551, 1552, 1556, 1652, 1653, 1900, 1902, 1905, 1908, 1909, 1910, 1914, 1922, 1949};
}
QList<int> EntradaInterestadual()
{
    // 3102 sits among the 2xxx codes, so totals over this list take it in too.
    return {2101, 2102, 2113, 2117, 2122, 2126, 2151, 2201, 2202, 2209, 2303, 2401, 2403,
            2550, 2551, 2556, 2652, 2653, 2908, 2910, 2914, 2920, 2922, 2933, 2949, 3102};
}
QList<int> Entrada() { return EntradaInterna() + EntradaInterestadual(); }
QList<int> SaidaInterna()
{
    return {5101, 5102, 5114, 5115, 5151, 5152, 5202, 5405, 5411, 5553, 5556, 5661,
            5901, 5906, 5908, 5910, 5914, 5915, 5917, 5920, 5921, 5927, 5949};
}
QList<int> SaidaInterestadual()
{
    return {6101, 6102, 6114, 6115, 6201, 6202, 6404, 6411, 6661, 6908, 6910, 6914, 6915, 6917, 6921, 6927, 6949};
}
QList<int> Saida() { return SaidaInterna() + SaidaInterestadual(); }
QList<int> Substituicao() { return {5403, 6403}; }
// 5403 and 6403 are in neither output list: Saida() alone leaves them out.
QList<int> Livro() { return Entrada() + Substituicao() + Saida(); }

QList<int> TareLivro()
{
    // The same 46 codes as TareEntradas() plus TareSaidas(), typed out again: a code added there
    // must be added here too.
    return {1101, 1102, 1118, 1201, 1202, 1209, 1401, 1910, 1914, 1949, 2101, 2102, 2113, 2201, 2202, 2209,
            2401, 2403, 2652, 2910, 2914, 2949, 5101, 5102, 5202, 5403, 5405, 5910, 5905, 5914, 5915, 5917,
            5927, 5949, 6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949, 6919};
}
QList<int> TareSaidaInterna() { return {5101, 5102, 5202, 5403, 5405, 5910, 5905, 5914, 5915, 5917, 5927, 5949}; }
QList<int> TareSaidaInterestadual() { return {6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6914, 6917, 6949}; }
// TareSaidas() builds on this list, so 6919 counts among the outputs although
// TareSaidaInterestadual() lacks it.
QList<int> TareSaidaInterestadualE340() { return TareSaidaInterestadual() + QList<int>{6919}; }
QList<int> TareSaidas() { return TareSaidaInterna() + TareSaidaInterestadualE340(); }
QList<int> TareDebito0450()
{
    // TareDebito() without 5202, 6201 and 6202.
    return {5101, 5102, 5403, 5405, 5910, 5905, 5949, 6101, 6102, 6403, 6404, 6411, 6910, 6949, 6919};
}
QList<int> TareDebito()
{
    return {5101, 5102, 5202, 5403, 5405, 5910, 5905, 5949, 6101, 6102, 6201, 6202, 6403, 6404, 6411, 6910, 6949, 6919};
}
QList<int> TareEntradaInterna() { return {1101, 1102, 1118, 1201, 1202, 1209, 1401, 1910, 1914, 1949}; }
QList<int> TareEntradaInterestadual() { return {2101, 2102, 2113, 2201, 2202, 2209, 2401, 2403, 2652, 2910, 2914, 2949}; }
QList<int> TareEntradas() { return TareEntradaInterna() + TareEntradaInterestadual(); }

} // namespace ListasCFOPLFPD
