#pragma once
// The four observations of a counter order: "Observação da Nota Fiscal" (pvobsnf), "Observação
// do Pedido" (pvobsped), "Observação do Mapeamento" (pvobsmapa) and "Observação do Caixa"
// (pvobscx). They are read without accents and, at the save, each one that changed since it
// was read is written back without accents, all of them in one transaction.
#include <QString>

struct ObservacoesPedidoBalcao {
    QString notaFiscal;
    QString pedido;
    QString mapa;
    QString caixa;
    bool operator==(const ObservacoesPedidoBalcao &) const = default;
};

ObservacoesPedidoBalcao LerObservacoesPedidoBalcao(int pedido, int empresa);
// Whether any of agora differs from anterior (what the write below would change).
bool ObservacoesAlteradasBalcao(const ObservacoesPedidoBalcao &agora, const ObservacoesPedidoBalcao &anterior);
// Writes those of agora that differ from anterior (each cut to the column's 254 characters);
// returns the observations as the order now holds them.
ObservacoesPedidoBalcao GravarObservacoesPedidoBalcao(int pedido, int empresa, const ObservacoesPedidoBalcao &agora,
                                                      const ObservacoesPedidoBalcao &anterior);
