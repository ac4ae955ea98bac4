#pragma once
// The quantity rule of a production order: an item counts compositions, each composition
// consumes a quantity of each raw material and yields a number of finished units. The raw
// material an item needs is the quantity per composition times the compositions; the finished
// units per composition do not enter it.
#include "framework/core/Decimal.h"

class TPoliticaProducao {
public:
    TPoliticaProducao(const Decimal &unidadesPorComposicao, const Decimal &composicoes, const Decimal &qtdeMateriaPrima)
        : m_unidades(unidadesPorComposicao), m_composicoes(composicoes), m_materiaPrima(qtdeMateriaPrima)
    {
    }

    // Raw-material quantity per composition x compositions.
    Decimal CalcularQuantidadeFinal() const { return m_materiaPrima * m_composicoes; }
    // Finished units entered for the compositions produced (compositions x units of one).
    Decimal UnidadesProduzidas(const Decimal &composicoesProduzidas) const { return composicoesProduzidas * m_unidades; }

private:
    Decimal m_unidades;
    Decimal m_composicoes;
    Decimal m_materiaPrima;
};
