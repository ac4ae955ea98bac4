#pragma once
// The company's use flags (`conf`) and one supplier's standing rules (`fpe`) for the products
// of one entry, read in two statements. While an object of this lives on a thread, TFPECusto
// built there for that company, that supplier and one of those products takes what was read
// instead of reading both again (an entry of 500 items read them 1 000 times each). Scopes
// nest; the innermost that holds the product answers.
#include "pricing/FPECusto.h"

#include <QHash>
#include <QList>
#include <QSet>

class TRegrasFPELidas {
public:
    TRegrasFPELidas(int fornecedor, const QList<int> &produtos);
    ~TRegrasFPELidas();
    TRegrasFPELidas(const TRegrasFPELidas &) = delete;
    TRegrasFPELidas &operator=(const TRegrasFPELidas &) = delete;

    // What was read for the product, for the current company and the supplier; false when no
    // live scope read it (TFPECusto then reads it itself).
    static bool Aplicar(TFPECusto &custo, int produto, int fornecedor);

private:
    int m_empresa = 0, m_fornecedor = 0;
    TFPECusto::Usos m_usos{};
    QSet<int> m_produtos;
    QHash<int, TFPECusto::Regras> m_regras;   // products without an fpe row are absent
    TRegrasFPELidas *m_anterior = nullptr;
};
