/*
 * Gives the master's key to detail rows that still have no link, then applies the detail's pending
 * updates.
 */
#include "framework/data/DetalhesPendentes.h"

#include "framework/data/DataSet.h"

void PreencherChaveDetalhesPendentes(TDataSet &detalhe, const TCampo &chaveMestre, TCampo &campoLigacao)
{
    if (!detalhe.ativo()) return;
    // A row still being typed is posted first, so the pending test below and the loop see its
    // values.
    if (detalhe.editando()) detalhe.gravar();
    if (!detalhe.atualizacoesPendentes()) return;
    const int chave = chaveMestre.inteiro();
    {
        TControlesDesabilitados quietos(detalhe);
        const qint64 marca = detalhe.marcador();
        for (detalhe.primeiro(); !detalhe.eof(); detalhe.proximo()) {
            if (campoLigacao.inteiro() > 0) continue;
            detalhe.editar();
            campoLigacao.definirValor(chave);
            detalhe.gravar();
        }
        detalhe.irParaMarcador(marca);
    }
    detalhe.aplicarAtualizacoes();
}
