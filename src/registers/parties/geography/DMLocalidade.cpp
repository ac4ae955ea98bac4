/*
 * Prepares the locality query for editing: field labels and limits, the codes that must exist in
 * their parent tables, and the customer check that blocks a deletion. Validation runs the base
 * class's checks first and then VerificarSequencia, which asks the database whether another
 * locality of the same route holds the position. TFormLoc edits through this module and backs that
 * last check with the database's unique key.
 */
#include "registers/parties/geography/DMLocalidade.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/ExcecaoDataSet.h"

namespace {
const QStringList kColunasLocalidade{"loccod", "locdes", "locmuncod", "locpraccod", "locrotacod", "loclpcod", "locseq", "locdist"};
}

TDMLocalidade::TDMLocalidade(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("loc"), {QStringLiteral("loccod")}, kColunasLocalidade)
{
    Q.definirCampo(QStringLiteral("loccod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("locdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("locmuncod")).definirRotulo(QStringLiteral("Município")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("locpraccod")).definirRotulo(QStringLiteral("Praça")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("locrotacod")).definirRotulo(QStringLiteral("Rota")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("loclpcod")).definirRotulo(QStringLiteral("Livro de Preços")).definirObrigatorio(true);
    // Not required, unlike the codes above; VerificarSequencia accepts it empty, so several
    // localities of a route may have no position.
    Q.definirCampo(QStringLiteral("locseq")).definirRotulo(QStringLiteral("Sequência"));
    Q.definirCampo(QStringLiteral("locdist")).definirRotulo(QStringLiteral("Distância(km)"));
    CampoFocoNovoRegistro = QStringLiteral("locdes");
    ExigirCodigoExistente(QStringLiteral("locmuncod"), QStringLiteral("select muncod from mun where muncod = :0"));
    ExigirCodigoExistente(QStringLiteral("locpraccod"), QStringLiteral("select praccod from prac where praccod = :0"));
    ExigirCodigoExistente(QStringLiteral("locrotacod"), QStringLiteral("select rotacod from rota where rotacod = :0"));
    ExigirCodigoExistente(QStringLiteral("loclpcod"), QStringLiteral("select lpcod from lp where lpcod = :0"));
    // One customer is enough to refuse, hence limit 1.
    RecusarExclusaoSe(QStringLiteral("select cliparcod from cli where cliloccod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Localidade está sendo usada em Clientes!"));
}

void TDMLocalidade::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    VerificarSequencia(ds);
}

void TDMLocalidade::VerificarSequencia(TDataSet &ds) const
{
    TCampo &sequencia = ds.campo(QStringLiteral("locseq"));
    TCampo &rota = ds.campo(QStringLiteral("locrotacod"));
    if (sequencia.nulo()) return;
    // an edit that keeps both the position and the route keeps what it had
    if (ds.estado() == EstadoDataSet::Edicao && ValoresIguais(sequencia.valor(), sequencia.valorAntigo()) &&
        ValoresIguais(rota.valor(), rota.valorAntigo()))
        return;
    // With position 3 of route 5 held by locality 10, saving 12 there finds a row and is refused,
    // while saving 10 itself finds none because of loccod <> 10. The order here must follow :0, :1
    // and :2.
    const QVariantList argumentos{sequencia.valor(), rota.valor(), ds.campo(QStringLiteral("loccod")).inteiro()};
    if (ExisteRegistro(QStringLiteral("Select locseq from loc where locseq=:0 and locrotacod=:1 and loccod <> :2"), QVariant(argumentos)))
        throw TExcecaoDataSet(QStringLiteral("Sequência já existente."), &sequencia);
}
