/*
 * Sets up the payment-plan record and keeps its instalment count and average term in step with the
 * typed condition. The condition's validation refuses text that is no day list, its change handler
 * stores the sorted form and fills both figures, and ValidarRegistro computes the count once more
 * when the record is validated. New plans get their starting values in QNewRecord.
 */
#include "registers/parties/simple/DMPlpg.h"

#include "framework/core/Excecao.h"
#include "registers/parties/simple/CondicaoPlano.h"

namespace {
const QStringList kColunasPlpg{"plpgcod",   "plpgdes", "plpgcondicao", "plpgnumparc", "plpgpzmedio",  "plpgcol",
                           "plpgtipo", "plpgpercfin", "plpgdisp",  "plpgnegociado", "plpgdispfv"};
}

TDMPlpg::TDMPlpg(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("plpg"), {QStringLiteral("plpgcod")}, kColunasPlpg)
{
    NomeSequencia = QStringLiteral("plpg_plpgcod_seq");
    Q.definirCampo(QStringLiteral("plpgcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("plpgdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(254).definirObrigatorio(true);
    TCampo &condicao = Q.definirCampo(QStringLiteral("plpgcondicao")).definirRotulo(QStringLiteral("Condição")).definirTamanho(254);
    condicao.definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("plpgnumparc")).definirRotulo(QStringLiteral("Número Parc.")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("plpgpzmedio")).definirRotulo(QStringLiteral("Prazo médio")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("plpgcol")).definirRotulo(QStringLiteral("Coluna")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("plpgtipo")).definirRotulo(QStringLiteral("Tipo")).definirTamanho(1).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("plpgpercfin")).definirRotulo(QStringLiteral("%Fin.")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("plpgdisp")).definirRotulo(QStringLiteral("Disponível")).definirTamanho(1);
    Q.definirCampo(QStringLiteral("plpgnegociado")).definirRotulo(QStringLiteral("Negociado")).definirTamanho(1);
    Q.definirCampo(QStringLiteral("plpgdispfv")).definirRotulo(QStringLiteral("Disp. F.V.")).definirTamanho(1);
    CampoFocoNovoRegistro = QStringLiteral("plpgdes");
    // a condition that is not a day list never reaches the record
    condicao.aoValidar = [](TCampo &c) {
        // The result is dropped, as the call is made for its refusal alone. A null condition
        // passes here and is left to the required flag.
        if (!c.nulo()) NormalizarCondicaoPlano(c.texto());
    };
    condicao.aoMudar = [this](TCampo &c) { condicaoMudou(c); };
    RecusarExclusaoSe(QStringLiteral("select cli_plano_pagamento from cli where cli_plano_pagamento = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Cliente!"));
    RecusarExclusaoSe(QStringLiteral("select pvplpgcod from pv where pvplpgcod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Pedidos de Venda!"));
}

void TDMPlpg::condicaoMudou(TCampo &condicao)
{
    // A cleared condition leaves the earlier count and average as they are.
    if (condicao.nulo()) return;
    const TCondicaoPlano c = NormalizarCondicaoPlano(condicao.texto());
    // Typed "90;30;60" differs from "30;60;90", so the sorted text is stored and this handler runs
    // again; the second pass finds equal texts and goes on to the figures. The nesting ends there
    // because normalizing a sorted list gives the same list.
    if (c.Condicao != condicao.texto()) {
        condicao.definirValor(c.Condicao);   // comes back here with the stored text
        return;
    }
    // "30;60;90" gives 3 instalments and (30+60+90)/3 = 60 days; "30;45" gives 2 and 37, the half
    // day being cut.
    Q.campo(QStringLiteral("plpgnumparc")).definirValor(c.NumeroParcelas);
    Q.campo(QStringLiteral("plpgpzmedio")).definirValor(c.PrazoMedio);
}

void TDMPlpg::QNewRecord(TDataSet &ds)
{
    // The base runs first, so the values below are the ones that remain.
    TDataModuleCadastro::QNewRecord(ds);
    ds.campo(QStringLiteral("plpgdisp")).definirValor(QStringLiteral("S"));
    ds.campo(QStringLiteral("plpgdispfv")).definirValor(QStringLiteral("N"));
    ds.campo(QStringLiteral("plpgnegociado")).definirValor(QStringLiteral("N"));
    ds.campo(QStringLiteral("plpgtipo")).definirValor(QStringLiteral("P"));
    ds.campo(QStringLiteral("plpgpercfin")).definirValor(0);
}

void TDMPlpg::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    // the count always follows the stored condition
    const TCondicaoPlano c = NormalizarCondicaoPlano(ds.campo(QStringLiteral("plpgcondicao")).texto());
    // Only the count is written again: a count typed by hand is replaced, while an average changed
    // by hand survives. Setting the average here too would lose that edit.
    ds.campo(QStringLiteral("plpgnumparc")).definirValor(c.NumeroParcelas);
}
