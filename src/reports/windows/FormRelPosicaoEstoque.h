#pragma once
// "Relatório Posição de Estoque" (menu key formrelposicaoestoque): "&Imprimir" hands its text
// to the print manager ("POSICAO_ESTOQUE"), the supplier in it twice; "&Lote", "&Contabil"
// and "&Broker" ask their reports of the viewer with the same filters in their own order
// ("&Contabil" with the grouping's index + 1).
#include "reports/windows/FormRelatorioParametros.h"

enum class TVariantePosicaoEstoque { Lote, Contabil, Broker };

// The viewer's pairs of a variant from the window's own pairs (viewer form: dates
// "yyyy-MM-dd", empty codes "0").
TParametros ParametrosVariantePosicaoEstoque(const TParametros &pares, TVariantePosicaoEstoque variante);
QString RelatorioVariantePosicaoEstoque(TVariantePosicaoEstoque variante);

class TFormRelPosicaoEstoque : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelPosicaoEstoque(QWidget *pai = nullptr);
    QString TextoImpressao() const override;
    void ImprimirVariante(TVariantePosicaoEstoque variante);

    QPushButton *bbLote = nullptr, *bbContabil = nullptr, *bbBroker = nullptr;
};
