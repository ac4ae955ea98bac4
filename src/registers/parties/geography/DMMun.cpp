/*
 * Describes the municipality fields and guards their links both ways: the state must exist in uf,
 * and a municipality used by a partner or a locality cannot be deleted. All of it is set up in the
 * constructor and carried out by the base class.
 */
#include "registers/parties/geography/DMMun.h"

TDMMun::TDMMun(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("mun"), {QStringLiteral("muncod")},
                          {QStringLiteral("muncod"), QStringLiteral("mundes"), QStringLiteral("munufsigla"), QStringLiteral("muncodibge")})
{
    Q.definirCampo(QStringLiteral("muncod")).definirRotulo(QStringLiteral("Codigo"));
    Q.definirCampo(QStringLiteral("mundes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("munufsigla")).definirRotulo(QStringLiteral("UF")).definirTamanho(2).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("muncodibge")).definirRotulo(QStringLiteral("Cod IBGE"));
    CampoFocoNovoRegistro = QStringLiteral("mundes");
    ExigirCodigoExistente(QStringLiteral("munufsigla"), QStringLiteral("select ufsigla from uf where ufsigla = :0"));
    // Name and state are compared together, so SANTA LUZIA in MG and SANTA LUZIA in PB can
    // coexist, while a second one in MG is refused.
    RecusarDuplicidade(QStringLiteral("select mundes from mun where mundes = :0 and munufsigla = :1"),
                       {QStringLiteral("mundes"), QStringLiteral("munufsigla")},
                       QStringLiteral("Já existe um município cadastrado com essa descrição."));
    RecusarExclusaoSe(QStringLiteral("select parmuncod from par where parmuncod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Município está sendo utilizado em Parceiros!"));
    RecusarExclusaoSe(QStringLiteral("select locmuncod from loc where locmuncod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Município está sendo utilizado em Localidades!"));
}
