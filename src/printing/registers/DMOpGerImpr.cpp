/*
 * Keeps the print operations register consistent and tells the open window when to refresh. A
 * record is validated before it is stored, and a key that another operation already uses stops the
 * save. The scroll, post, delete and cancel handlers run the base handler first and then go
 * through one notifier.
 */
#include "printing/registers/DMOpGerImpr.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"

TDMOpGerImpr::TDMOpGerImpr(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("operacaogerimpr"), {QStringLiteral("opgerimprcodigo")},
                          {QStringLiteral("opgerimprcodigo"), QStringLiteral("opgerimprdescricao"), QStringLiteral("opgerimprsigla")})
{
    NomeSequencia = QStringLiteral("operacaogerimpr_opgerimprcodigo_seq");
    Q.definirCampo(QStringLiteral("opgerimprcodigo")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("opgerimprdescricao")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(120).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("opgerimprsigla")).definirRotulo(QStringLiteral("Sigla")).definirTamanho(120).definirObrigatorio(true);
    CampoFocoNovoRegistro = QStringLiteral("opgerimprdescricao");
    // A row returned by this query blocks the deletion, so gerimpr is not left pointing at a
    // removed operation.
    RecusarExclusaoSe(QStringLiteral("select gerimprcodigo from gerimpr where gerimpropgerimprcodigo = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. A operação possui layouts de impressão!"));
}

void TDMOpGerImpr::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    TCampo &sigla = ds.campo(QStringLiteral("opgerimprsigla"));
    // The trimmed text is written back so that the check below and the stored row agree: "
    // ROMANEIO " becomes "ROMANEIO".
    sigla.definirValor(sigla.texto().trimmed());
    // The record's own code is excluded, otherwise saving an existing operation again would clash
    // with itself.
    if (ExisteRegistro(QStringLiteral("select 1 from operacaogerimpr where opgerimprsigla = :0 and opgerimprcodigo <> :1"),
                       QVariantList{sigla.texto(), ds.campo(QStringLiteral("opgerimprcodigo")).inteiro()}))
        throw TExcecaoDataSet(QStringLiteral("A sigla \"%1\" já está cadastrada em outra operação.").arg(sigla.texto()), &sigla);
}

void TDMOpGerImpr::mudou()
{
    // The callback may be empty: the window sets it in FormCreate and clears it when destroyed.
    if (aoMudarOperacao) aoMudarOperacao();
}

void TDMOpGerImpr::QAfterScroll(TDataSet &ds)
{
    TDataModuleCadastro::QAfterScroll(ds);
    mudou();
}

void TDMOpGerImpr::QAfterPost(TDataSet &ds)
{
    TDataModuleCadastro::QAfterPost(ds);
    mudou();
}

void TDMOpGerImpr::QAfterDelete(TDataSet &ds)
{
    TDataModuleCadastro::QAfterDelete(ds);
    mudou();
}

void TDMOpGerImpr::QAfterCancel(TDataSet &ds)
{
    TDataModuleCadastro::QAfterCancel(ds);
    mudou();
}
