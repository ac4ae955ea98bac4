/*
 * Sets up the register of table gtentr in the same way as the module for gt: the constructor gives
 * the base its columns, labels, existence checks and one deletion rule, and QNewRecord adds the
 * starting values.
 */
#include "registers/products/fiscal/DMGtEntr.h"

namespace {

const QStringList kColunasGtEntr{"gtentrcod",          "gtentr_des",          "gtentr_pauta",           "gtentr_aliqicms",
                                 "gtentr_percrbcicms", "gtentr_isento",       "gtentr_cfopcod",         "gtentr_cst",
                                 "gtentr_modbcicms",   "gtentr_aliqicmsret",  "gtentr_aliqiva",         "gtentr_percrbcicmsret",
                                 "gtentr_pautaret",    "gtentr_modbcicmsret", "gtentr_legenda",         "gtentr_perc_desconto_isencao",
                                 "gtentr_mens",        "gtentr_escrita",      "gtentr_aliqipi"};

} // namespace

TDMGtEntr::TDMGtEntr(QObject *dono) : TDataModuleCadastro(dono, QStringLiteral("gtentr"), {QStringLiteral("gtentrcod")}, kColunasGtEntr)
{
    Q.definirCampo(QStringLiteral("gtentrcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("gtentr_des")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(254);
    // Here the CST is the required field, while the description is only labelled and sized.
    Q.definirCampo(QStringLiteral("gtentr_cst")).definirRotulo(QStringLiteral("Sit.Tributária(CST)")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("gtentr_cfopcod")).definirRotulo(QStringLiteral("C.F.O.P."));
    Q.definirCampo(QStringLiteral("gtentr_mens")).definirTamanho(250);
    CampoFocoNovoRegistro = QStringLiteral("gtentr_des");
    // Accepts only CFOPs of nature 'E', so a code registered with nature 'S' returns no row even
    // though it exists.
    ExigirCodigoExistente(QStringLiteral("gtentr_cfopcod"), QStringLiteral("select cfopcod from cfop where cfopcod = :0 and cfopnat = 'E'"));
    ExigirCodigoExistente(QStringLiteral("gtentr_cst"), QStringLiteral("select cstcod from cst where cstcod = :0"));
    // One supplier row in fpt pointing to the group is enough to refuse the deletion.
    RecusarExclusaoSe(QStringLiteral("select fptgtentrcod from fpt where fptgtentrcod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Grupo de Tributação de Entrada está sendo utilizado em Fornecedores!"));
}

void TDMGtEntr::QNewRecord(TDataSet &ds)
{
    // Runs before the defaults below so that they have the last word: both modalities at 0 and the
    // exemption flag at "N".
    TDataModuleCadastro::QNewRecord(ds);
    for (const char *c : {"gtentr_modbcicms", "gtentr_modbcicmsret"}) ds.campo(QString::fromLatin1(c)).definirValor(0);
    ds.campo(QStringLiteral("gtentr_isento")).definirValor(QStringLiteral("N"));
}
