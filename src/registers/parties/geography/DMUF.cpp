/*
 * Describes the state fields and applies the rules of a key typed by the user: ufsigla is required
 * and may not repeat. The base class checks country and region against their tables, and a state
 * with municipalities cannot be deleted. ValidarRegistro adds one refusal of its own, for new
 * states of Brazil, ahead of the base checks.
 */
#include "registers/parties/geography/DMUF.h"

#include "framework/data/ExcecaoDataSet.h"
#include "registers/parties/geography/DMPais.h"

TDMUF::TDMUF(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("uf"), {QStringLiteral("ufsigla")},
                          {QStringLiteral("ufsigla"), QStringLiteral("ufdes"), QStringLiteral("ufcodibge"), QStringLiteral("ufie"),
                           QStringLiteral("ufconv"), QStringLiteral("ufpaiscod"), QStringLiteral("uftufregcod")})
{
    Q.definirCampo(QStringLiteral("ufsigla")).definirRotulo(QStringLiteral("UF")).definirTamanho(2).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("ufcodibge")).definirRotulo(QStringLiteral("Cód. I.B.G.E."));
    Q.definirCampo(QStringLiteral("ufdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("ufie")).definirRotulo(QStringLiteral("Inscrição Estadual"));
    Q.definirCampo(QStringLiteral("ufconv")).definirRotulo(QStringLiteral("Convênio"));
    // Neither the country nor the region is marked required; TFormUF accordingly reads their names
    // with left joins.
    Q.definirCampo(QStringLiteral("ufpaiscod")).definirRotulo(QStringLiteral("País"));
    Q.definirCampo(QStringLiteral("uftufregcod")).definirRotulo(QStringLiteral("Região"));
    CampoFocoNovoRegistro = QStringLiteral("ufcodibge");
    ExigirCodigoExistente(QStringLiteral("ufpaiscod"), QStringLiteral("select paiscod from pais where paiscod = :0"));
    ExigirCodigoExistente(QStringLiteral("uftufregcod"), QStringLiteral("select tufregcod from tufreg where tufregcod = :0"));
    RecusarDuplicidade(QStringLiteral("select ufsigla from uf where ufsigla = :0"), {QStringLiteral("ufsigla")},
                       QStringLiteral("Já existe um estado cadastrado com essa sigla."));
    RecusarExclusaoSe(QStringLiteral("select munufsigla from mun where munufsigla = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. UF está sendo utilizada em Municípios!"));
}

void TDMUF::ValidarRegistro(TDataSet &ds)
{
    TCampo &pais = ds.campo(QStringLiteral("ufpaiscod"));
    // Only an insertion is refused: a new state with ufpaiscod 1058 throws here, while an existing
    // Brazilian state can still be edited. The null test comes before inteiro(), so an empty
    // country goes on to the base checks.
    if (ds.estado() == EstadoDataSet::Insercao && !pais.nulo() && pais.inteiro() == PaisBrasil)
        throw TExcecaoDataSet(QStringLiteral("Estados referentes ao Brasil já cadastrados."), &pais, true);
    TDataModuleCadastro::ValidarRegistro(ds);
}
